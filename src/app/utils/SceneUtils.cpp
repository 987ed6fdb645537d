/*
 * Reads paths and bounds off the item tree, fills one of two news labels and runs a counter across
 * frames. The tree helpers change nothing, while the label helper switches visibility and the
 * counter reports through its callback. CountTo is a coroutine and gives control back after each
 * intermediate report.
 */
#include "app/utils/SceneUtils.h"

#include "app/utils/EngineUtils.h"
#include "platform/scene/Stage.h"
#include "platform/scene/widgets/Label.h"
#include "platform/system/Clock.h"

namespace tessel {

QString EngineUtils::GetObjectPathInScene(const QQuickItem* item, int maxDeep,
                                          const std::function<QString(const QQuickItem*)>& detailsFunc) {
    QStringList names;
    // The walk goes upward from the item, so reaching maxDeep cuts off the outermost parents and
    // keeps the nearest.
    for (; item && names.size() < maxDeep; item = item->parentItem()) {
        const QString name = item->objectName().isEmpty() ? item->metaObject()->className() : item->objectName();
        names.prepend(detailsFunc ? name + detailsFunc(item) : name);
    }
    return names.join('/');
}

QRectF EngineUtils::CalculateCombinedBound(QQuickItem* parent) {
    // The origin is the first corner, so the result includes it, and a subtree with nothing drawn
    // gives an empty rectangle there.
    QPolygonF corners{QPointF(0, 0)};
    for (QQuickItem* item : Scene::Subtree(parent)) {
        const bool isDrawn = item->flags().testFlag(QQuickItem::ItemHasContents) && Scene::IsActiveInScene(item);
        if (isDrawn) corners += QPolygonF(Scene::CanvasBounds(item));
    }
    return corners.boundingRect();
}

QSizeF EngineUtils::GetCanvasWidthHeightAfterScale(QSizeF canvasRefResolution) {
    const QVector2D screen = Stage::Current().ScreenSize();
    return GetCanvasWidthHeightAfterScale(canvasRefResolution, {screen.x(), screen.y()});
}

void StringUtils::SetTextNewsFeed(Label* textComp, Label* tmProComp, const QString& text) {
    if (text.isEmpty()) return;
    // The text is the server's, so it is shown literally in either label.
    Label* used = Require(tmProComp ? tmProComp : textComp, "A news label");
    used->SetText(text);
    used->SetActive(true);
    if (used != textComp) Scene::SetActive(textComp, false);
}

Routine EnumerableUtils::CountTo(qint64 current, qint64 changeAmount, std::function<void(qint64, qint64)> onValueUpdate,
                                 float targetTime) {
    for (float elapsed = 0; changeAmount != 0 && elapsed < targetTime; elapsed += Clock::DeltaSeconds()) {
        // Halfway through a change of 100 the part is 50, so the callback gets current + 50 and 50
        // to come.
        const auto part = qint64(elapsed / targetTime * float(changeAmount));
        onValueUpdate(current + part, changeAmount - part);
        co_await NextFrame();
    }
    // The loop ends before it reports the full amount, so this call lands on the exact total. It
    // is the only call when the change or the target time is 0.
    onValueUpdate(current + changeAmount, 0);
}

}  // namespace tessel
