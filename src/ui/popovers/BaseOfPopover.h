#pragma once

#include "platform/scene/SceneNode.h"

namespace tessel {

class Button;

/// A panel inside a screen, which the screen opens and closes itself. Its template starts it with `visible: false`.
class BaseOfPopover : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("platform/scene/widgets/Button.h")
    /// Each of these hides the popover.
    SCENE_LIST(Button, closeButtons);

public:
    virtual void Show();
    virtual void Hide();
    bool IsOnScreen() const { return IsActiveSelf(); }
    void SetIsOnScreen(bool isOnScreen) { isOnScreen ? Show() : Hide(); }
    void Toggle() { SetIsOnScreen(!IsOnScreen()); }

    Event<BaseOfPopover*> OnPopoverShowEvent;
    Event<BaseOfPopover*> OnPopoverHideEvent;
    /// Any popover's showing, for what is drawn above the screens and may cover one.
    static Event<BaseOfPopover*>& OnAnyPopoverShow();

protected:
    /// Whether it closes for good when a parent is deactivated.
    virtual bool AutoHide() const { return false; }
    virtual void OnShow() {}
    virtual void OnHide() {}

    void OnDeactivated() override;
    void componentComplete() override;

private:
    bool isShowed = false;
};

/// Keeps at most one of its popovers open.
class PopoverGroup : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(BaseOfPopover, popovers);

protected:
    void OnActivated() override;
    void OnDeactivated() override { listening.Clear(); }

private:
    void HideOtherPopovers(const BaseOfPopover* sender);

    Subscriptions listening;
};

}  // namespace tessel
