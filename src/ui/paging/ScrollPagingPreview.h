#pragma once

#include "app/pools/ObjectPool.h"
#include "ui/paging/ScrollPaging.h"

namespace tessel {

/// The row of dots of a pager. A dot is a Button with a Picture inside.
class ScrollPagingPreview : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ScrollPaging, scrollPaging);
    SCENE_TEMPLATE(itemTemplate);
    SCENE_REF(QQuickItem, itemParent);
    SCENE_VALUE(QString, selected);
    SCENE_VALUE(QString, deselected);
    SCENE_VALUE(bool, isPreviewClickable, false);

protected:
    void OnCreated() override;

private:
    void UpdatePreview(int currentPage, int totalPage);
    void MakeDots(int count);

    std::optional<ObjectPool> itemPool;
    QList<QQuickItem*> items;
};

}  // namespace tessel
