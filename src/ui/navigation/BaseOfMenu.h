#pragma once

#include <any>

#include "app/vocabulary/Menus.h"
#include "platform/scene/SceneNode.h"
#include "platform/system/Error.h"

namespace tessel {

class Button;

using Answer = std::function<void(bool)>;

/// The base of every full screen and popup. It fills its parent. A hook may complete later than it returns.
class BaseOfMenu : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("platform/scene/widgets/Button.h")

public:
    /// Where the back action of a full screen goes.
    SCENE_ENUM(Menus, backMenu, Menus::MainLobby);
    /// Navigation replaces `backMenu` with the full screen that it came from.
    SCENE_VALUE(bool, isBackMenuSetable, false);
    /// Opens over the current screen instead of replacing it.
    SCENE_VALUE(bool, isPopup, false);
    /// A popup that hides the whole window while it shows, so that what lies beneath need not be drawn.
    SCENE_VALUE(bool, coversWindow, false);
    /// The opaque panel of a popup that leaves the window's edges in view, so that what lies wholly beneath it need not
    /// be drawn; its `radius` rounds its corners.
    SCENE_OPTIONAL(QQuickItem, coverPanel);
    /// A popup that asks for the player's whole attention: what lies beneath its dimmer stands still while it shows,
    /// as beneath a popup that hides the whole window.
    SCENE_VALUE(bool, holdsWhatLiesBeneath, false);
    /// Lives inside `parentMenu` and is closed with it.
    SCENE_VALUE(bool, isChildMenu, false);
    SCENE_ENUM(Menus, parentMenu, Menus::Login);
    /// Set by navigation; a template gives it only for a screen that is placed in the game scene.
    SCENE_ENUM(Menus, menu, Menus::Login);
    /// Each of these runs the back action.
    SCENE_LIST(Button, backButtons);

    Menus Menu() const { return menu; }
    bool IsMenuOnScreen() const { return IsActiveSelf(); }

    /// Each completes exactly once, with whether it happened.
    void Show(Answer onShowComplete, const std::any& param = {});
    void Hide(Answer onHideComplete = {});

    /// The back action.
    virtual void ReturnPreviousMenu();

protected:
    virtual void OnBeforeShow(Answer onComplete, const std::any& param) { onComplete(true); }
    virtual void OnAfterShow(Callback onComplete, const std::any& param) { onComplete(); }
    virtual void OnBeforeHide(Answer onComplete) { onComplete(true); }
    virtual void OnAfterHide(Callback onComplete) { onComplete(); }

    /// The opening argument, or null when it is of another type.
    template <class Args>
    static const Args* ParamAs(const std::any& param) {
        return std::any_cast<Args>(&param);
    }

    /// The opening argument; another type is an error, which keeps the screen from showing.
    template <class Args>
    static const Args& RequireParam(const std::any& param, const char* complaint = "param must be Args") {
        if (!ParamAs<Args>(param)) throw Error(complaint);
        return *ParamAs<Args>(param);
    }

    void componentComplete() override;

private:
    void Appear(const Answer& finish, const std::any& param);
    void Disappear(const Answer& finish);
    void FillParent();

    /// Those who wait for the running hide; null while none runs.
    std::shared_ptr<std::vector<Answer>> hideWaiters;
    std::array<QMetaObject::Connection, 2> parentResizes;
};

}  // namespace tessel
