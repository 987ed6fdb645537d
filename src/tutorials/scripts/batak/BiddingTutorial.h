#pragma once

#include "tutorials/scripts/batak/BatakMainTutorial.h"

namespace tessel::tutorials {

/// Bidding Batak: the player is outbid, raises to 7, names clubs and takes the pot.
class BiddingTutorial : public BatakMainTutorial {
    Q_OBJECT
    QML_ELEMENT

public:
    TUTORIAL_TYPES TutorialType() const override { return TUTORIAL_TYPES::BIDDING; }

protected:
    int PlayerCount() const override { return 4; }
    void SetSequences() override;
};

}  // namespace tessel::tutorials
