#pragma once

#include "platform/scene/animation/Tween.h"
#include "platform/scene/widgets/ScrollView.h"

namespace tessel {

/// A scroll view that turns whole pages: each active child of `pageHolder` is one.
class ScrollPaging : public ScrollView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, pageHolder);
    SCENE_VALUE(bool, vertical, false);

public:
    /// The current page and the number of pages.
    using PageChangedDelegate = Event<int, int>;

    /// The page is clamped. An inactive pager refuses.
    void changeCurrentPage(int newPage, bool isQuick);
    /// 1 or -1; it wraps around.
    void Next(int direction);

    /// -1 from a deactivation until a page is chosen or the content changes its size.
    int CurrentPageNumber() const { return currPageNumber; }
    int PageCount() const { return pageCount; }
    /// Where pages made at run time go.
    QQuickItem* PageHolder() const { return pageHolder; }
    /// Whether the player may swipe. The controls on the pages work either way.
    bool Interactable() const { return isSwipeable; }
    void SetInteractable(bool interactable);

    PageChangedDelegate onPageChanged;
    PageChangedDelegate onPageCountChanged;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnLateFrame() override;

private:
    void UpdatePageCount();
    void FollowContentSize();
    void BeginSwipe();
    void FinishSwipe();
    void ScrollTo(float position);

    Tween glide;
    QSizeF lastContentSize{0, 0};
    QVector2D _mouseDragPos;
    float targetNormalizedPos = 0;
    int currPageNumber = -1;
    int pageCount = 0;
    bool isSwipeable = true;
    bool isSwiping = false;
};

}  // namespace tessel
