#pragma once

#include <QPointer>

#include "platform/scene/Templates.h"

namespace tessel {

/// Keeps copies of one template under a parent and hands them out again. A copy is free while it is inactive, so
/// giving one back is deactivating it. The copies belong to the parent, and outlive a pool that is not disposed.
class ObjectPool {
public:
    ObjectPool(QQmlComponent* obj, QQuickItem* poolingTarget, int initialPoolSize, int maxPoolSize, bool willGrow);
    ObjectPool(const QString& resourcePath, QQuickItem* poolingTarget, int initialPoolSize, int maxPoolSize,
               bool willGrow);

    /// A copy, activated. Null when none is free and the pool may not grow.
    template <class T = QQuickItem>
    T* GetObject() {
        return As<T>(Take());
    }

    /// An exhausted pool puts nulls in the list.
    template <class T = QQuickItem>
    QList<T*> GetObjects(int count) {
        QList<T*> taken;
        while (taken.size() < count) taken.append(GetObject<T>());
        return taken;
    }

    /// In the order in which they were made.
    template <class T = QQuickItem>
    QList<T*> PooledObjects() const {
        QList<T*> copies;
        for (QQuickItem* copy : pooledObjects) {
            if (copy) copies.append(As<T>(copy));
        }
        return copies;
    }

    template <class T = QQuickItem>
    QList<T*> ActiveObjects() const {
        QList<T*> copies = PooledObjects<T>();
        copies.removeIf(IsFree);
        return copies;
    }

    /// Frees every copy.
    void ResetObjects();
    /// Destroys the free copies beyond the initial size.
    void Shrink();
    void RemoveAllObjects();
    /// RemoveAllObjects, once.
    void Dispose();

private:
    template <class T>
    static T* As(QQuickItem* copy) {
        return copy ? Require(qobject_cast<T*>(copy), "A pooled copy of the expected type") : nullptr;
    }

    static bool IsFree(const QQuickItem* copy);
    QQuickItem* Take();
    QQuickItem* AddCopy();

    QPointer<QQmlComponent> pooledObj;
    QPointer<QQuickItem> poolingTarget;
    QList<QPointer<QQuickItem>> pooledObjects;
    int initialPoolSize;
    int maxPoolSize;
    bool willGrow;
    bool alreadyDisposed = false;
};

}  // namespace tessel
