#pragma once

#include "ui/paging/ScrollPaging.h"

namespace tessel {

class PageController;

/// One page of a pager. It stays visible for the swipe, and is enabled only while it is the current one.
class BaseOfPage : public SceneNode {
    Q_OBJECT
    QML_ELEMENT

public:
    // It is a page that is not current, and gets no hooks, until its controller says otherwise.
    BaseOfPage() { SetComponentEnabled(false); }

    void Show();
    void Hide();
    /// Glides to the first page.
    virtual void ReturnPreviousPage();
    PageController* Controller() const { return controller; }

protected:
    virtual void OnShow() {}
    virtual void OnHide() {}

private:
    friend class PageController;
    PageController* controller = nullptr;
};

/// Tells the pages of a pager when they come and go.
class PageController : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ScrollPaging, scrollPaging);
    SCENE_LIST(BaseOfPage, pages);

public:
    /// The current page's back action.
    void ReturnPreviousPage();
    /// Throws for an index out of range.
    void SwapPages(int index1, int index2, bool updatePageSiblingIndex);
    /// -1 for a page that is not one of these.
    int GetPageNumber(const BaseOfPage* page) const { return int(pages.indexOf(page)); }
    const QList<BaseOfPage*>& Pages() const { return pages; }
    ScrollPaging* GetScrollPaging() const { return scrollPaging; }

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnPageChanged(int currentPage, int totalPage);
};

}  // namespace tessel
