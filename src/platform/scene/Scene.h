#pragma once

#include <QQuickItem>
#include <QVector2D>
#include <QVector3D>

/// What can be done to any item, plain QML ones included. SceneNode has the same operations as members.
///
/// Positions are canvas units with y up, measured from the parent's anchor point (its centre unless set) to the
/// item's pivot (likewise). Angles are counter-clockwise degrees.
namespace tessel::Scene {

inline constexpr float canvasUnitsPerWorldUnit = 64;

/// Shows or hides the item and runs the hooks of the nodes in it before returning. Null is ignored.
void SetActive(QQuickItem* item, bool isActive);
/// The item's own flag, whatever its parents'.
bool IsActiveSelf(const QQuickItem* item);
bool IsActiveInScene(const QQuickItem* item);
/// Deactivates the item now and deletes it at the end of the frame. Null is ignored.
void Destroy(QQuickItem* item);

/// The item stays owned by the parent that it was made under.
void SetParent(QQuickItem* item, QQuickItem* parent, bool keepWorldPlace = false);
/// Later siblings are drawn on top. The index is clamped.
void SetSiblingIndex(QQuickItem* item, int index);
int SiblingIndex(const QQuickItem* item);
void SetAsLastSibling(QQuickItem* item);

/// Lays out the rows, columns and texts in the item now, not before the next drawing.
void ForceLayout(QQuickItem* item);

/// The item itself or its nearest ancestor of that type.
template <class T>
T* FindInParents(QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        if (T* found = dynamic_cast<T*>(item)) return found;
    }
    return nullptr;
}

/// The item and all below it, parents first.
QList<QQuickItem*> Subtree(QQuickItem* item);
/// The first item at or below `root` with that objectName, or null.
QQuickItem* FindByName(QQuickItem* root, const QString& name);

QVector2D Position(const QQuickItem* item);
/// The item keeps this position when it or its parent is resized. Not for items that QML anchors or lays out.
void SetPosition(QQuickItem* item, QVector2D position);
QVector2D Size(const QQuickItem* item);
void SetSize(QQuickItem* item, QVector2D size);
/// (0, 0) is the lower left corner and (1, 1) the upper right.
QVector2D AnchorPoint(const QQuickItem* item);
void SetAnchorPoint(QQuickItem* item, QVector2D point);
QVector2D Pivot(const QQuickItem* item);
void SetPivot(QQuickItem* item, QVector2D point);

/// A negative factor mirrors.
QVector2D Scale(const QQuickItem* item);
void SetScale(QQuickItem* item, QVector2D scale);
/// Euler angles: z turns in the plane, then x tilts, then y flips.
QVector3D Rotation(const QQuickItem* item);
void SetRotation(QQuickItem* item, QVector3D angles);
/// The item's angles added to those of its parents.
QVector3D WorldRotation(const QQuickItem* item);
void SetWorldRotation(QQuickItem* item, QVector3D angles);
/// Whether the item's own tilt and flip have turned it past its edge.
bool ShowsBack(const QQuickItem* item);

/// The pivot's place in canvas units from the middle of the screen.
QVector2D CanvasPosition(const QQuickItem* item);
void SetCanvasPosition(QQuickItem* item, QVector2D position);
/// The position that puts `item` on that canvas point.
QVector2D CanvasToPosition(const QQuickItem* item, QVector2D canvasPoint);
/// The item's upright bounds in canvas units; `top()` is the lower edge, since y is up.
QRectF CanvasBounds(const QQuickItem* item);
QVector2D WorldPosition(const QQuickItem* item);
void SetWorldPosition(QQuickItem* item, QVector2D position);

}  // namespace tessel::Scene
