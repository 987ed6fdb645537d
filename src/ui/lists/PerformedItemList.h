#pragma once

#include "platform/scene/widgets/ScrollView.h"

namespace tessel {

/// The owner of a PerformedItemList.
class IItemListHandler {
public:
    virtual ~IItemListHandler() = default;

    virtual int ItemCount() const = 0;
    /// The same row for the same entry each time; hold rows by QPointer, since the list destroys them.
    virtual QQuickItem* GetItem(int index) = 0;
    /// Everything is shown: ask for more, if there is any.
    virtual void LoadItem() = 0;
};

/// Rows of any height, added a page at a time as the player scrolls towards the end.
class PerformedItemList : public SceneNode {
    Q_OBJECT
    QML_ELEMENT

public:
    NESTED_ENUM(MOVE_WAY, TOP_TO_BOTTOM, BOTTOM_TO_TOP, LEFT_TO_RIGHT, RIGHT_TO_LEFT);

    /// Adds the next page if the scroll position asks for one.
    void Show();
    /// Starts again from the first page.
    void Refresh();
    void Add(QQuickItem* item);
    void AddRange(const QList<QQuickItem*>& objects);
    /// These two destroy the rows.
    void Remove(QQuickItem* item);
    void Clear();
    void ActivateAndShow();
    void DeactivateAndClear();

    /// Unless one is set, the nearest parent that is a handler. It must outlive the list.
    IItemListHandler* Handler();
    void SetHandler(IItemListHandler* owner) { handler = owner; }
    int Page() const { return page; }
    const QList<QPointer<QQuickItem>>& Items() const { return items; }
    /// The parent for new rows.
    QQuickItem* Content() const { return contentRectTransform; }
    ScrollView* ScrollRect() const { return scrollRect; }

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnLateFrame() override;

private:
    SCENE_REF(ScrollView, scrollRect);
    SCENE_REF(QQuickItem, contentRectTransform);
    /// The scroll positions past which the next page is wanted.
    SCENE_VALUE(QPointF, refreshTreshold);
    SCENE_VALUE(int, pageItemCount, 5);
    /// Real seconds that a page may take before the rest of it is spread over frames.
    SCENE_VALUE(float, addItemCoroutineMaxWaitTime, 0.1f);
    SCENE_ENUM(MOVE_WAY, moveWay, MOVE_WAY::TOP_TO_BOTTOM);

    bool IsPastThreshold() const;
    Routine GetItemCoroutine();
    void ClearArgs();

    IItemListHandler* handler = nullptr;
    QList<QPointer<QQuickItem>> items;
    RoutineHandle filling;
    QSizeF lastContentSize;
    int page = 0;
};

}  // namespace tessel
