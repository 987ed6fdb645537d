#pragma once

#include "platform/scene/SceneNode.h"

namespace tessel {

/// Something to tap. Its template binds its looks to `pressed` and `usable`.
class Button : public SceneNode {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Button(QQuickItem* parent = nullptr);
    ~Button() override;

    /// Does what a tap does; nothing while the button is not usable.
    void Click();

    Event<> OnClick;
    Event<> OnPointerDown;
    /// Whether the pointer was released over the button.
    Event<bool> OnPointerUp;
    /// Raised before the listeners of whichever button is clicked.
    static Event<Button*>& OnAnyClick();

    SCENE_STATE(bool, pressed, SetPressed, false);
    /// False for a button whose action has a sound of its own.
    SCENE_VALUE(bool, clickSound, true);
    /// True for a button that a screen reader calls by the words of the first text beneath it, hidden or not. The
    /// role and the words are given only while one listens: the screens keep a few thousand buttons.
    SCENE_VALUE(bool, namedByItsText, false);
    /// Where the drawn button is smaller than a finger's target, a touch beside it still takes it, over `touchWidth`
    /// by `touchHeight` about its middle. Zero keeps the touch to the button.
    SCENE_STATE(double, touchWidth, SetTouchWidth, 0);
    SCENE_STATE(double, touchHeight, SetTouchHeight, 0);

    bool contains(const QPointF& point) const override;

Q_SIGNALS:
    /// For looks only; what a tap means is decided by the listeners of OnClick.
    void clicked();

protected:
    /// Runs before the listeners of OnClick.
    virtual void OnClicked() {}
    /// A pointing hand while the button can be used.
    Qt::CursorShape CursorShape() const override;
    void OnUsableChanged() override;
    void componentComplete() override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    void Release(bool isOver);
    void NameForScreenReader();
    static void NameAllForScreenReader();

    bool isHeld = false;
    /// Whether its words are followed for a screen reader.
    bool followsItsWords = false;
};

}  // namespace tessel
