#pragma once

#include "tutorials/scripts/batak/BatakMainTutorial.h"

namespace tessel::tutorials {

/// Discard Batak: three seats, an auction won with 11, diamonds as trump and a dig-in of four cards.
class DiscardTutorial : public BatakMainTutorial {
    Q_OBJECT
    QML_ELEMENT

public:
    TUTORIAL_TYPES TutorialType() const override { return TUTORIAL_TYPES::DISCARD; }

protected:
    int PlayerCount() const override { return 3; }
    void SetSequences() override;
};

}  // namespace tessel::tutorials
