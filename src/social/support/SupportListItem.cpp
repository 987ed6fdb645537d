/*
 * Switches a support answer between a fixed collapsed height and one that fits its text, and
 * reports it as read. The buttons go through StartResize, which cancels a running change and
 * starts ResizeItem. The read mark itself is set when OnReadNewsFeed names this entry.
 */
#include "social/support/SupportListItem.h"

#include "net/SFSObserver.h"
#include "protocol/news/NewsFeedRequests.h"

namespace tessel::social {

void SupportListItem::OnCreated() {
    BaseOfNewsFeed::OnCreated();
    moreDetailButton->OnClick.AddListener(this, &SupportListItem::OnMoreDetailBtnClicked);
    collapseButton->OnClick.AddListener(this, &SupportListItem::OnCollapseBtnClicked);
    SFSObserver::Instance().OnReadNewsFeed.AddListener(this, &SupportListItem::OnReadNewsFeed);
}

void SupportListItem::SetNewsFeed(const NewsEntry& entry) {
    BaseOfNewsFeed::SetNewsFeed(entry);
    // A newly filled row starts collapsed at once, without an animation.
    SetIsDetailedItem(false);
    detailsBtnStates->SetState(Collapsed);
    setHeight(itemMinSize);
    SetDidRead(entry->DidRead());
}

void SupportListItem::OnDeactivated() {
    BaseOfNewsFeed::OnDeactivated();
    if (isDetailedItem) NewsFeeds::MarkRead(newsFeed);
}

void SupportListItem::OnReadNewsFeed(const ReadNewsFeedsRequest& request) {
    if (newsFeed && std::ranges::count(request.newsFeeds, newsFeed->Id(), &NewsFeedViewModel::Id) > 0) SetDidRead(true);
}

void SupportListItem::OnActionBtnClicked() {
    BaseOfNewsFeed::OnActionBtnClicked();
    NewsFeeds::MarkRead(newsFeed);
}

void SupportListItem::OnMoreDetailBtnClicked() {
    // Listeners hear of it before this row is marked as detailed, so they can collapse the others
    // first.
    OnMoreDetails.Execute(this);
    SetIsDetailedItem(true);
    StartResize(true);
}

void SupportListItem::OnCollapseBtnClicked() {
    StartResize(false);
}

void SupportListItem::StartResize(bool open) {
    // Both the tween and a coroutine still waiting for its frame must end, or two resizes would
    // pull at the height.
    resize.Kill();
    StopAllCoroutines();
    detailsBtnStates->SetState(open ? Expanded : Collapsed);
    StartCoroutine(ResizeItem(open));
}

Routine SupportListItem::ResizeItem(bool open) {
    constexpr float seconds = 0.3f;
    co_await EndOfFrame();
    // With the default sizes a message 200 high gives 273; one of 40 is raised to 62 and gives
    // 135, the collapsed height.
    const float target = open ? messageTextOffset + std::max(float(message->height()), textMinSize) : itemMinSize;
    resize = Tweens::Value(this, float(height()), target, seconds, [this](float value) { setHeight(value); });
    resize.OnComplete([this, open] {
        // When collapsing, the flag stays true until the tween ends, so a row left halfway is
        // still marked as read by OnDeactivated.
        SetIsDetailedItem(open);
        if (!open) NewsFeeds::MarkRead(newsFeed);
    });
}

}  // namespace tessel::social
