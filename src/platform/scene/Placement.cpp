// The one place where the app's y-up, counter-clockwise space meets Qt's.

#include <QMatrix4x4>
#include <QtMath>

#include "platform/scene/SceneNode.h"
#include "platform/scene/Stage.h"
#include "platform/scene/animation/Tween.h"

namespace tessel::Scene {
namespace {

const QVector2D middle(0.5f, 0.5f);

/// What an item needs beyond Qt's position, scale and rotation. Made when code first places the item.
class Placement : public QQuickTransform {
public:
    // Never creates an entry, so merely reading an item leaves it without one. Null means that the
    // defaults apply.
    static const Placement* Find(const QQuickItem* item) { return All().value(item); }

    static Placement& Of(QQuickItem* item) {
        Placement*& placement = All()[item];
        if (!placement) placement = new Placement(item);
        return *placement;
    }

    // The item owns this object, so it is being destroyed itself here and serves only as a key.
    // Without the removal, a later item at the same address would find a dangling pointer.
    ~Placement() override { All().remove(item); }

    void Pin(QVector2D position) {
        pinned = position;
        Apply();
    }

    // Derives Qt's top-left position from the pinned one, again after each resize. In a 200 x 100
    // parent with anchor point and pivot in the middle, a 40 x 20 item pinned at (30, 10) goes to
    // (100 + 30 - 20, 50 - 10 - 10) = (110, 30). An item that was never pinned keeps its position.
    void Apply() {
        if (pinned) item->setPosition(AnchorInParent(item) + QPointF(pinned->x(), -pinned->y()) - PivotInItem(item));
        Reshape();
    }

    void Reshape() {
        const bool isFlat = tilt.isNull() && stretch == QVector2D(1, 1);
        // Flat items carry no extra transform. Once attached it stays, so that a return to flat
        // still reaches update() and clears the old shape.
        if (isFlat && !isAttached) return;
        if (!std::exchange(isAttached, true)) appendToItem(item);
        update();
    }

    /// Qt has already scaled and turned the item; this adds the stretch beneath that turn and the tilt above it.
    void applyTo(QMatrix4x4* matrix) const override {
        const QPointF origin = item->transformOriginPoint();
        const double tiltX = qDegreesToRadians(tilt.x());
        const double tiltY = qDegreesToRadians(tilt.y());
        // The flat projection of the tilted item, x tilt first and then y, without perspective: y
        // = 60 halves the width, y = 180 mirrors it.
        QTransform shape(NonZero(std::cos(tiltY)), 0, -std::sin(tiltX) * std::sin(tiltY), NonZero(std::cos(tiltX)), 0,
                         0);
        // QTransform applies the last call first: the item's turn is undone, the stretch acts
        // along the item's own axes, and the turn is put back before the tilt.
        shape.rotate(item->rotation()).scale(NonZero(stretch.x()), NonZero(stretch.y())).rotate(-item->rotation());
        matrix->translate(float(origin.x()), float(origin.y()));
        *matrix *= QMatrix4x4(shape);
        matrix->translate(float(-origin.x()), float(-origin.y()));
    }

    static QPointF AnchorInParent(const QQuickItem* item) {
        return item->parentItem() ? PointIn(item->parentItem(), AnchorPoint(item)) : QPointF();
    }

    static QPointF PivotInItem(const QQuickItem* item) { return PointIn(item, Pivot(item)); }

    QVector2D anchorPoint = middle;
    QVector2D pivot = middle;
    QVector2D stretch{1, 1};
    QVector2D tilt;

private:
    explicit Placement(QQuickItem* item) : QQuickTransform(item), item(item) {
        connect(item, &QQuickItem::widthChanged, this, &Placement::Apply);
        connect(item, &QQuickItem::heightChanged, this, &Placement::Apply);
        connect(item, &QQuickItem::parentChanged, this, &Placement::FollowParent);
        FollowParent();
    }

    static QHash<const QQuickItem*, Placement*>& All() {
        static QHash<const QQuickItem*, Placement*> placements;
        return placements;
    }

    // Turns a share with y up into a point with y down: (0, 0) gives (0, height), the lower left
    // corner.
    static QPointF PointIn(const QQuickItem* item, QVector2D share) {
        return {item->width() * share.x(), item->height() * (1 - share.y())};
    }

    /// An edge-on card must stay invertible, or hit tests on it would succeed everywhere.
    static double NonZero(double factor) { return std::abs(factor) < 1e-3 ? std::copysign(1e-3, factor) : factor; }

    // Without a parent the item stays where it is. A new parent places a pinned item anew, from
    // its own anchor point and size.
    void FollowParent() {
        for (const auto& connection : parentResizes) disconnect(connection);
        const QQuickItem* parent = item->parentItem();
        if (!parent) return;
        parentResizes = {connect(parent, &QQuickItem::widthChanged, this, &Placement::Apply),
                         connect(parent, &QQuickItem::heightChanged, this, &Placement::Apply)};
        Apply();
    }

    QQuickItem* item;
    std::optional<QVector2D> pinned;
    std::array<QMetaObject::Connection, 2> parentResizes;
    bool isAttached = false;
};

QVector2D FromAnchor(const QQuickItem* item, QPointF pointInParent) {
    const QPointF offset = pointInParent - Placement::AnchorInParent(item);
    return {float(offset.x()), float(-offset.y())};
}

// Qt turns and scales about one of nine points, numbered row by row from the top left. Pivot (1,
// 0.5) gives 1 * 3 + 2 = 5, the middle of the right edge. Pivot (0.3, 0) rounds to 7, the bottom
// middle, while placing still uses the exact 0.3.
QQuickItem::TransformOrigin NearestOrigin(QVector2D pivot) {
    const auto third = [](float share) { return std::clamp(int(std::lround(share * 2)), 0, 2); };
    return QQuickItem::TransformOrigin(third(1 - pivot.y()) * 3 + third(pivot.x()));
}

QVector3D ParentRotation(const QQuickItem* item) {
    return item->parentItem() ? WorldRotation(item->parentItem()) : QVector3D();
}

}  // namespace

QVector2D Position(const QQuickItem* item) {
    Tweens::ShowHeld(item);
    return FromAnchor(item, item->position() + Placement::PivotInItem(item));
}

void SetPosition(QQuickItem* item, QVector2D position) {
    Placement::Of(item).Pin(position);
}

QVector2D Size(const QQuickItem* item) {
    return {float(item->width()), float(item->height())};
}

void SetSize(QQuickItem* item, QVector2D size) {
    item->setSize({size.x(), size.y()});
}

QVector2D AnchorPoint(const QQuickItem* item) {
    const Placement* placement = Placement::Find(item);
    return placement ? placement->anchorPoint : middle;
}

// A pinned item moves along with its anchor point. One that was never pinned stays put, and
// Position reports a new value instead.
void SetAnchorPoint(QQuickItem* item, QVector2D point) {
    Placement& placement = Placement::Of(item);
    placement.anchorPoint = point;
    placement.Apply();
}

QVector2D Pivot(const QQuickItem* item) {
    const Placement* placement = Placement::Find(item);
    return placement ? placement->pivot : middle;
}

void SetPivot(QQuickItem* item, QVector2D point) {
    item->setTransformOrigin(NearestOrigin(point));
    Placement& placement = Placement::Of(item);
    placement.pivot = point;
    placement.Apply();
}

QVector2D Scale(const QQuickItem* item) {
    Tweens::ShowHeld(item);
    const Placement* placement = Placement::Find(item);
    return float(item->scale()) * (placement ? placement->stretch : QVector2D(1, 1));
}

// Qt has one factor for both axes, so (2, 2) goes there alone, while (-1, 1) leaves it at 1 and is
// held as stretch.
void SetScale(QQuickItem* item, QVector2D scale) {
    const bool isUniform = scale.x() == scale.y();
    item->setScale(isUniform ? scale.x() : 1);
    if (isUniform && !Placement::Find(item)) return;
    Placement& placement = Placement::Of(item);
    // Clears an earlier stretch, which would otherwise multiply the new uniform scale.
    placement.stretch = isUniform ? QVector2D(1, 1) : scale;
    placement.Reshape();
}

QVector3D Rotation(const QQuickItem* item) {
    Tweens::ShowHeld(item);
    const Placement* placement = Placement::Find(item);
    return {placement ? placement->tilt : QVector2D(), float(-item->rotation())};
}

void SetRotation(QQuickItem* item, QVector3D angles) {
    item->setRotation(-angles.z());
    // A turn in the plane alone needs no Placement and emits no tilted(). Once a node has one,
    // each call emits it, even if the tilt is unchanged.
    if (angles.toVector2D().isNull() && !Placement::Find(item)) return;
    Placement& placement = Placement::Of(item);
    placement.tilt = angles.toVector2D();
    placement.Reshape();
    if (auto* node = qobject_cast<SceneNode*>(item)) Q_EMIT node->tilted();
}

// Climbs to the root through ParentRotation and adds up the angles: 30 at the parent and 15 here
// make 45.
QVector3D WorldRotation(const QQuickItem* item) {
    return ParentRotation(item) + Rotation(item);
}

void SetWorldRotation(QQuickItem* item, QVector3D angles) {
    SetRotation(item, angles - ParentRotation(item));
}

bool ShowsBack(const QQuickItem* item) {
    const QVector3D angles = Rotation(item);
    return std::cos(qDegreesToRadians(angles.x())) * std::cos(qDegreesToRadians(angles.y())) < 0;
}

QVector2D CanvasPosition(const QQuickItem* item) {
    Tweens::ShowHeld(item);
    const QPointF inParent = item->position() + Placement::PivotInItem(item);
    // Mapped from the parent, so the item's own turn, scale and tilt play no part.
    return Stage::Current().WindowToCanvas(item->parentItem() ? item->parentItem()->mapToScene(inParent) : inParent);
}

QVector2D CanvasToPosition(const QQuickItem* item, QVector2D canvasPoint) {
    const QPointF inWindow = Stage::Current().CanvasToWindow(canvasPoint);
    return FromAnchor(item, item->parentItem() ? item->parentItem()->mapFromScene(inWindow) : inWindow);
}

void SetCanvasPosition(QQuickItem* item, QVector2D position) {
    SetPosition(item, CanvasToPosition(item, position));
}

QRectF CanvasBounds(const QQuickItem* item) {
    const QRectF inWindow = item->mapRectToScene({0, 0, item->width(), item->height()});
    const Stage& stage = Stage::Current();
    // Window y runs down, so the bottom left corner there has the least canvas x and y, and the
    // height stays positive.
    return {stage.WindowToCanvas(inWindow.bottomLeft()).toPointF(),
            stage.WindowToCanvas(inWindow.topRight()).toPointF()};
}

QVector2D WorldPosition(const QQuickItem* item) {
    return CanvasPosition(item) / canvasUnitsPerWorldUnit;
}

void SetWorldPosition(QQuickItem* item, QVector2D position) {
    SetCanvasPosition(item, position * canvasUnitsPerWorldUnit);
}

}  // namespace tessel::Scene
