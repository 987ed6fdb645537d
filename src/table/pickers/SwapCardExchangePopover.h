#pragma once

#include "platform/scene/widgets/Picture.h"
#include "protocol/batak/BatakMessages.h"
#include "table/scores/ScoreBoardProfileItems.h"
#include "ui/paging/ScrollPaging.h"
#include "ui/popovers/BaseOfPopover.h"

namespace tessel {

/// One side of a swap: a seat and the cards that it handed over.
class SwapCardExchangePageItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(BaseOfScoreBoardProfileItem, playerColor);
    SCENE_LIST(Picture, cardImgs);

public:
    void Load(PlayerActor* seat, const std::vector<int>& cards);
};

/// Both sides of one swap.
class SwapCardExchangePage : public SceneNode {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(SwapCardExchangePageItem, firstItem);
    SCENE_REF(SwapCardExchangePageItem, secondItem);
};

/// Shows who gave which cards to whom before a round of 3-5-8, one swap on each page.
class SwapCardExchangePopover : public BaseOfPopover {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ScrollPaging, scrollPaging);
    SCENE_LIST(SwapCardExchangePage, pages);

public:
    /// `showTime` is the seconds for which the table will leave it open.
    void Show(const batak::SwapCardsViewModel& e, float showTime);
    using BaseOfPopover::Show;

protected:
    void OnCreated() override;

private:
    Routine SlideAfter(float seconds);
    void StopSliding() { autoSlide.Stop(); }

    RoutineHandle autoSlide;
};

}  // namespace tessel
