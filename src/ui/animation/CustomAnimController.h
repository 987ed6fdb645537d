#pragma once

#include "app/pools/ObjectPool.h"
#include "platform/scene/SceneNode.h"

namespace tessel {

/// Sends pooled copies of an item along a path, one after another: chips flying to a counter.
class CustomAnimController : public SceneNode {
    Q_OBJECT
    QML_ELEMENT

public:
    NESTED_ENUM(CREATE_POOL, ON_CREATED, ON_ACTIVATED, ON_STARTED);

    void CreatePool();
    void ShowAnim();
    /// The items stay where they are.
    void KillTweens();
    void DestroyItems();

protected:
    void OnCreated() override { CreatePoolIf(CREATE_POOL::ON_CREATED); }
    void OnActivated() override { CreatePoolIf(CREATE_POOL::ON_ACTIVATED); }
    void OnStarted() override { CreatePoolIf(CREATE_POOL::ON_STARTED); }
    void OnDeactivated() override;

private:
    SCENE_TEMPLATE(itemTemplate);
    SCENE_REF(QQuickItem, loadTarget);
    SCENE_VALUE(int, poolSize, 0);
    SCENE_ENUM(CREATE_POOL, whenCreatePool, CREATE_POOL::ON_CREATED);
    SCENE_VALUE(int, itemCount, 0);
    /// Seconds between two items, and of one flight.
    SCENE_VALUE(float, timeFrequence, 0);
    SCENE_VALUE(float, moveDuration, 0);
    SCENE_LIST(QQuickItem, pathObjects);

    void CreatePoolIf(CREATE_POOL moment);
    Routine ShowMove();
    /// The path as positions of that item.
    QList<QVector2D> Paths(const QQuickItem* item) const;

    std::optional<ObjectPool> itemPool;
};

}  // namespace tessel
