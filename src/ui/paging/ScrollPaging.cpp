/*
 * The scroll view is kept resting on whole pages. Swipes, direct calls and changes in content size
 * all end in `changeCurrentPage`, which recounts the pages, clamps the number, moves the view and
 * notifies listeners. Swipe ends and size changes are noticed by polling once per late frame.
 */
#include "ui/paging/ScrollPaging.h"

#include "platform/scene/Pointer.h"
#include "platform/scene/Stage.h"
#include "platform/system/Log.h"

namespace tessel {
namespace {

constexpr float moveDuration = 0.5f;
/// The share of the screen's width that a swipe must exceed to turn the page.
constexpr float turningSwipe = 0.25f;

bool IsPage(const QQuickItem* child) {
    // A Repeater is itself a child item beside the pages it creates, so it must not be counted.
    return Scene::IsActiveSelf(child) && !child->inherits("QQuickRepeater");
}

}  // namespace

void ScrollPaging::OnCreated() {
    OnBeginDrag.AddListener(this, &ScrollPaging::BeginSwipe);
}

void ScrollPaging::OnActivated() {
    UpdatePageCount();
}

void ScrollPaging::OnDeactivated() {
    // With no current page, the first page set after reactivation counts as a change and is
    // announced even if it is the same one.
    currPageNumber = -1;
    isSwiping = false;
}

void ScrollPaging::OnLateFrame() {
    if (isSwiping && !IsDragging()) FinishSwipe();
    if (ContentSize() != lastContentSize) FollowContentSize();
}

void ScrollPaging::SetInteractable(bool interactable) {
    isSwipeable = interactable;
    SetScrollable(interactable);
}

void ScrollPaging::changeCurrentPage(int newPage, bool isQuick) {
    if (!IsActiveInScene() || !IsComponentEnabled()) return Log::Error("ScrollPaging is not enabled !");
    UpdatePageCount();
    // Clamps to the existing pages; with none at all the result is 0.
    const int oldPage = std::exchange(currPageNumber, std::max(0, std::min(newPage, pageCount - 1)));
    // Of 5 pages, page 2 rests at 2 / 4 = 0.5. A single page has no distance to scroll, and the
    // check avoids dividing by zero.
    targetNormalizedPos = pageCount > 1 ? float(currPageNumber) / float(pageCount - 1) : 0;

    glide.Kill();
    if (isQuick) {
        ScrollTo(targetNormalizedPos);
    } else if (pageCount > 1) {
        const float from = vertical ? VerticalPosition() : HorizontalPosition();
        glide = Tweens::Value(this, from, targetNormalizedPos, moveDuration, [this](float at) { ScrollTo(at); });
    }
    // Raised as the glide starts, not when it arrives.
    if (currPageNumber != oldPage) onPageChanged.Execute(currPageNumber, pageCount);
}

void ScrollPaging::Next(int direction) {
    const int page = currPageNumber + direction;
    // Wraps at both ends: with 4 pages, one step on from page 3 gives 0 and one step back from
    // page 0 gives 3.
    changeCurrentPage(page < 0 ? pageCount - 1 : page >= pageCount ? 0 : page, false);
}

void ScrollPaging::ScrollTo(float position) {
    vertical ? SetVerticalPosition(position) : SetHorizontalPosition(position);
}

void ScrollPaging::UpdatePageCount() {
    const int count = int(std::ranges::count_if(pageHolder->childItems(), IsPage));
    if (std::exchange(pageCount, count) != count) onPageCountChanged.Execute(currPageNumber, count);
}

void ScrollPaging::FollowContentSize() {
    lastContentSize = ContentSize();
    UpdatePageCount();
    if (currPageNumber >= pageCount) {
        // One past the end on purpose: the clamp turns it into the last page.
        changeCurrentPage(pageCount, false);
    } else if (pageCount > 0 && !isSwiping) {
        // This also keeps the current page square in the view when the pages are resized.
        changeCurrentPage(std::max(currPageNumber, 0), !glide);
    }
}

void ScrollPaging::BeginSwipe() {
    glide.Kill();
    isSwiping = true;
    _mouseDragPos = Pointer::Position();
}

void ScrollPaging::FinishSwipe() {
    isSwiping = false;
    StopMovement();
    // On a screen 1000 wide, a drag of -300 gives -0.3 and turns to the next page, while one of
    // 200 glides back to the same page without a page change. Unlike `Next`, a swipe past either
    // end is clamped.
    const float swipe = (Pointer::Position().x() - _mouseDragPos.x()) / Stage::Current().ScreenSize().x();
    const int turn = swipe > turningSwipe ? -1 : swipe < -turningSwipe ? 1 : 0;
    changeCurrentPage(currPageNumber + turn, false);
}

}  // namespace tessel
