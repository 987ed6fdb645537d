/*
 * Launches pooled copies at a fixed interval, each tweened from the first path point through the
 * rest and deactivated on arrival. The pool is built at the one moment that the scene chose, and
 * ShowAnim does nothing without a pool or a path.
 */
#include "ui/animation/CustomAnimController.h"

#include "platform/scene/animation/Tween.h"

namespace tessel {

void CustomAnimController::CreatePoolIf(CREATE_POOL moment) {
    if (moment == whenCreatePool) CreatePool();
}

void CustomAnimController::CreatePool() {
    // With ON_ACTIVATED this runs at each activation, so the old pool's items go before `emplace`
    // replaces the pool that lists them.
    DestroyItems();
    itemPool.emplace(itemTemplate, loadTarget, poolSize, poolSize, true);
}

void CustomAnimController::OnDeactivated() {
    KillTweens();
    if (itemPool) itemPool->ResetObjects();
}

void CustomAnimController::ShowAnim() {
    if (itemPool && !pathObjects.isEmpty()) StartCoroutine(ShowMove());
}

Routine CustomAnimController::ShowMove() {
    for (int launched = 0; launched < itemCount; ++launched) {
        QQuickItem* item = itemPool->GetObject();
        const QList<QVector2D> path = Paths(item);
        Scene::SetScale(item, {1, 1});
        Scene::SetPosition(item, path.first());
        // Flights overlap: at 0.1 s between items and 0.5 s per flight, about five items are in
        // the air at once.
        Tweens::MoveAlong(item, path.sliced(1), moveDuration).OnComplete([item] { Scene::SetActive(item, false); });
        co_await WaitSeconds(timeFrequence);
    }
}

QList<QVector2D> CustomAnimController::Paths(const QQuickItem* item) const {
    QList<QVector2D> path;
    for (const QQuickItem* point : pathObjects)
        path.append(Scene::CanvasToPosition(item, Scene::CanvasPosition(point)));
    return path;
}

void CustomAnimController::KillTweens() {
    // The launching coroutine stops too, or it would send out further items after the tweens were
    // killed.
    StopAllCoroutines();
    if (!itemPool) return;
    for (const QQuickItem* item : itemPool->PooledObjects()) Tweens::KillAll(item);
}

void CustomAnimController::DestroyItems() {
    KillTweens();
    if (itemPool) itemPool->RemoveAllObjects();
}

}  // namespace tessel
