#pragma once

#include "platform/scene/Routine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Templates.h"

// The helpers that need the scene, kept apart so that the plain ones can be used without it.

namespace tessel {

class Label;

namespace EngineUtils {

/// Makes `totalObjects` at least `itemCount` long, activates that many, lists them in `activeObjects` and deactivates
/// the rest.
template <class T>
void CreateObjects(int itemCount, QQmlComponent* source, QQuickItem* parent, QList<T*>& totalObjects,
                   QList<T*>& activeObjects, const std::type_identity_t<std::function<void(T*)>>& onInstantiate = {}) {
    while (totalObjects.size() < itemCount) {
        totalObjects.append(Instantiate<T>(source, parent));
        if (onInstantiate) onInstantiate(totalObjects.last());
    }
    activeObjects = totalObjects.first(std::max(itemCount, 0));
    for (int index = 0; index < totalObjects.size(); ++index) Scene::SetActive(totalObjects[index], index < itemCount);
}

/// The names of the item and its nearest parents, outermost first, joined with "/".
QString GetObjectPathInScene(const QQuickItem* item, int maxDeep = 15,
                             const std::function<QString(const QQuickItem*)>& detailsFunc = {});

/// The canvas rectangle around the origin and everything that is drawn under `parent`.
QRectF CalculateCombinedBound(QQuickItem* parent);

/// The canvas that this screen shows for that reference size.
QSizeF GetCanvasWidthHeightAfterScale(QSizeF canvasRefResolution);

}  // namespace EngineUtils

namespace StringUtils {

/// Writes a text that is not empty into the rich label, or without one into the plain one, and hides the other.
void SetTextNewsFeed(Label* textComp, Label* tmProComp, const QString& text);

}  // namespace StringUtils

namespace EnumerableUtils {

/// Counts an amount up or down. In each frame `onValueUpdate` gets the amount to show and what is still to come.
Routine CountTo(qint64 current, qint64 changeAmount, std::function<void(qint64, qint64)> onValueUpdate,
                float targetTime = 1.5f);

}  // namespace EnumerableUtils
}  // namespace tessel
