/*
 * Hands out copies of a template and reuses the inactive ones. Take looks for a free copy first
 * and makes a new one through AddCopy only when there is none and the limits allow it. The list
 * holds guarded pointers, since the parent owns the copies and may destroy them before the pool
 * does.
 */
#include "app/pools/ObjectPool.h"

#include "platform/scene/Scene.h"

namespace tessel {

ObjectPool::ObjectPool(QQmlComponent* obj, QQuickItem* poolingTarget, int initialPoolSize, int maxPoolSize,
                       bool willGrow)
    : pooledObj(obj),
      poolingTarget(poolingTarget),
      initialPoolSize(initialPoolSize),
      maxPoolSize(maxPoolSize),
      willGrow(willGrow) {
    while (pooledObjects.size() < initialPoolSize) AddCopy();
}

ObjectPool::ObjectPool(const QString& resourcePath, QQuickItem* poolingTarget, int initialPoolSize, int maxPoolSize,
                       bool willGrow)
    : ObjectPool(Templates::Find(resourcePath), poolingTarget, initialPoolSize, maxPoolSize, willGrow) {}

bool ObjectPool::IsFree(const QQuickItem* copy) {
    return !Scene::IsActiveSelf(copy);
}

QQuickItem* ObjectPool::AddCopy() {
    QQuickItem* copy = Instantiate(Require(pooledObj.data(), "A pool's template"), poolingTarget, false);
    pooledObjects.append(copy);
    return copy;
}

QQuickItem* ObjectPool::Take() {
    // Entries of destroyed copies are null: they must go before IsFree looks at them and before
    // the size is held against the maximum.
    pooledObjects.removeAll(nullptr);
    const auto free = std::ranges::find_if(pooledObjects, IsFree);
    const bool hasFree = free != pooledObjects.end();
    // The maximum binds only a pool that may not grow: with a maximum of 5, four busy copies still
    // allow a fifth, and the next request gets null.
    if (!hasFree && !willGrow && pooledObjects.size() >= maxPoolSize) return nullptr;
    QQuickItem* copy = hasFree ? free->data() : AddCopy();
    Scene::SetActive(copy, true);
    return copy;
}

void ObjectPool::ResetObjects() {
    for (QQuickItem* copy : PooledObjects()) Scene::SetActive(copy, false);
}

void ObjectPool::Shrink() {
    pooledObjects.removeAll(nullptr);
    // Runs backwards so that takeAt moves no entry still to be visited. With an initial size of 3
    // and six copies, it looks at indexes 5, 4 and 3; busy ones stay.
    for (qsizetype index = pooledObjects.size() - 1; index >= std::max(initialPoolSize, 0); --index) {
        if (IsFree(pooledObjects[index])) Scene::Destroy(pooledObjects.takeAt(index));
    }
}

void ObjectPool::RemoveAllObjects() {
    while (!pooledObjects.isEmpty()) Scene::Destroy(pooledObjects.takeLast());
}

void ObjectPool::Dispose() {
    if (!std::exchange(alreadyDisposed, true)) RemoveAllObjects();
}

}  // namespace tessel
