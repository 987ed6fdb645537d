#pragma once

#include "tutorials/scripts/batak/BatakMainTutorial.h"

namespace tessel::tutorials {

/// Paired Batak: the player and the partner opposite against the other two; the player plays both hands of the side.
class PairedTutorial : public BatakMainTutorial {
    Q_OBJECT
    QML_ELEMENT

public:
    TUTORIAL_TYPES TutorialType() const override { return TUTORIAL_TYPES::PAIRED; }

protected:
    int PlayerCount() const override { return 4; }
    void SetSequences() override;
};

}  // namespace tessel::tutorials
