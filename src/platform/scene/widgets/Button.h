#pragma once

#include "platform/scene/SceneNode.h"

namespace tessel {

/// Something to tap. Its template binds its looks to `pressed` and `usable`.
class Button : public SceneNode {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Button(QQuickItem* parent = nullptr);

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

Q_SIGNALS:
    /// For looks only; what a tap means is decided by the listeners of OnClick.
    void clicked();

protected:
    /// Runs before the listeners of OnClick.
    virtual void OnClicked() {}
    /// A pointing hand while the button can be used.
    Qt::CursorShape CursorShape() const override;
    void OnUsableChanged() override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    void Release(bool isOver);

    bool isHeld = false;
};

}  // namespace tessel
