#pragma once

#include "tutorials/scripts/batak/BatakMainTutorial.h"

namespace tessel::tutorials {

/// Solo Batak: the player bids 7, leads with hearts and takes the pot with spades, the solo table's trump.
class SoloTutorial : public BatakMainTutorial {
    Q_OBJECT
    QML_ELEMENT

public:
    TUTORIAL_TYPES TutorialType() const override { return TUTORIAL_TYPES::SOLO; }

protected:
    int PlayerCount() const override { return 4; }
    void SetSequences() override;
};

}  // namespace tessel::tutorials
