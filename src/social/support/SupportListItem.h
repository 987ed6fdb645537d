#pragma once

#include "platform/scene/animation/Tween.h"
#include "social/news/BaseOfNewsFeed.h"
#include "ui/states/UIUpdaterByState.h"

namespace tessel {
class ReadNewsFeedsRequest;
}

namespace tessel::social {

/// One answer from support, which expands to its full text. It counts as read once it is collapsed or left again.
class SupportListItem : public BaseOfNewsFeed {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, moreDetailButton);
    SCENE_REF(Button, collapseButton);
    SCENE_REF(UIUpdaterByState, detailsBtnStates);
    /// Added to the message's height when expanded.
    SCENE_VALUE(float, messageTextOffset, 73);
    SCENE_VALUE(float, textMinSize, 62);
    SCENE_VALUE(float, itemMinSize, 135);
    SCENE_STATE(bool, didRead, SetDidRead, false);

public:
    void SetNewsFeed(const NewsEntry& entry) override;
    void OnCollapseBtnClicked();

    SCENE_STATE(bool, isDetailedItem, SetIsDetailedItem, false);
    Event<SupportListItem*> OnMoreDetails;

protected:
    void OnCreated() override;
    void OnDeactivated() override;
    void OnActionBtnClicked() override;

private:
    enum DetailsState { Collapsed = 1, Expanded = 2 };

    void OnMoreDetailBtnClicked();
    void StartResize(bool open);
    Routine ResizeItem(bool open);
    void OnReadNewsFeed(const ReadNewsFeedsRequest& request);

    Tween resize;
};

}  // namespace tessel::social
