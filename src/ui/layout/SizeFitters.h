#pragma once

#include <QPointF>

#include "platform/scene/SceneNode.h"

namespace tessel {

/// Takes its size from another item's, scaled and offset.
class UIContentSizeFitter : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL(QQuickItem, parentOfContent);
    SCENE_VALUE(QPointF, multiplier, 1, 1);
    SCENE_VALUE(QPointF, offset);

public:
    void UpdateSize();

protected:
    void OnStarted() override { UpdateSize(); }
};

/// Sizes a bubble around itself and its children, usually a text.
class UITextImageFitter : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL(QQuickItem, imageComp);
    SCENE_VALUE(QSizeF, offset, 0, 0);
    SCENE_VALUE(QSizeF, minSize, 0, 0);

public:
    void UpdateImageSize();

protected:
    void OnCreated() override;
};

/// Copies another item's width, height or both.
class FitRect : public SceneNode {
    Q_OBJECT
    QML_ELEMENT

public:
    NESTED_ENUM(FitTime, Manual, OnActivated);

    SCENE_OPTIONAL(QQuickItem, fit);
    SCENE_ENUM(FitTime, fitTime, FitTime::Manual);
    SCENE_VALUE(bool, fitWidth, true);
    SCENE_VALUE(bool, fitHeigt, false);

    /// These throw without `fit`.
    void SetWidth() { setWidth(FitSize().width()); }
    void SetHeight() { setHeight(FitSize().height()); }

protected:
    void OnActivated() override;

private:
    QSizeF FitSize() const;
};

/// Gives the cells of a grid (anything with `cellWidth` and `cellHeight`) its own size plus a padding.
class DynamicGridLayoutGroup : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL(QObject, layoutGroup);
    SCENE_VALUE(QPointF, padding);
    SCENE_VALUE(bool, fitWidth, true);
    SCENE_VALUE(bool, fitHeight, false);

public:
    void UpdateCellSize();

protected:
    void OnStarted() override { UpdateCellSize(); }
    void geometryChange(const QRectF& now, const QRectF& before) override;
};

}  // namespace tessel
