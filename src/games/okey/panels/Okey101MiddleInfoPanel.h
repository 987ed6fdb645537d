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
    void UpdatePanel(bool status, int roundIndex, int roundCount) {
        SetActive(status);
        if (!status) return;
        incrementalText->SetProperties("OKEY101.MIDDLE_INFO_PANEL.MODE_INCREMENTAL");
        if (roundIndex > roundCount) return roundText->SetKeyAndParams("OKEY101_MIDDLE_PANEL.EXTRA_ROUND", {});
        roundText->SetKeyAndParams("OKEY101_MIDDLE_PANEL.ROUND_INFO", {roundIndex, roundCount});
    }
};

}  // namespace tessel::okey
