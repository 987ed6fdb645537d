#pragma once

#include "platform/scene/widgets/Button.h"
#include "table/choices/BaseOfGamePopover.h"

namespace tessel {

/// Asks a Spades player whether to bid nil before seeing the cards.
class BidBlindNilSelection : public BaseOfGamePopover {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, blindNilBtn);
    SCENE_REF(Button, seeCardsBtn);

public:
    void OnBlindNillBtnClicked();
    void OnSeeCardsBtnClicked();

protected:
    void OnCreated() override;
};

}  // namespace tessel
