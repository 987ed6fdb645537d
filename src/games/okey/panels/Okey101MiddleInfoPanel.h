#pragma once

#include "app/localization/LocalizationText.h"

namespace tessel::okey {

/// Names the round, and the mode: every opening raises what the next one takes.
class Okey101MiddleInfoPanel : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(LocalizationText, roundText);
    SCENE_REF(LocalizationText, incrementalText);

public:
    void UpdatePanel(bool status, int roundIndex, int roundCount);
};

}  // namespace tessel::okey
