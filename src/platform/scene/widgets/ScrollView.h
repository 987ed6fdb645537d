#pragma once

#include "platform/scene/SceneNode.h"

namespace tessel {

/// Something that scrolls. Its template supplies the `flickable`.
/// Positions run from 0 to 1: left to right, and bottom to top.
class ScrollView : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, flickable);

public:
    explicit ScrollView(QQuickItem* parent = nullptr);

    float HorizontalPosition() const;
    void SetHorizontalPosition(float position);
    float VerticalPosition() const;
    void SetVerticalPosition(float position);

    /// How far the content is scrolled from its upper left corner, in canvas units.
    QPointF Offset() const;
    void SetOffset(QPointF offset);
    QSizeF ContentSize() const;
    void SetContentSize(QSizeF size);
    QSizeF ViewportSize() const { return flickable->size(); }
    QQuickItem* Content() const;

    bool IsDragging() const;
    void SetScrollable(bool isScrollable);
    void StopMovement();

    Event<> OnScrolled;
    Event<> OnBeginDrag;
    Event<> OnEndDrag;

protected:
    /// The content has moved, or the viewport was resized.
    virtual void OnViewportChanged() {}
    void componentComplete() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Q_SLOT void OnContentMoved();
    Q_SLOT void OnDraggingChanged();
    QSizeF Range() const;
};

}  // namespace tessel
