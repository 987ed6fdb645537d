#pragma once

#include "ui/toggles/UIToggleGroupControl.h"

namespace tessel {

/// The page of one toggle.
class BaseOfTogglePage : public SceneNode {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Calls OnShow even when the page shows already.
    void Show();
    void Hide();

protected:
    virtual void OnShow() {}
    virtual void OnHide() {}
};

/// Shows the page of the chosen toggle and hides the others.
class UIToggleGroupPageController : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(UIToggleGroupControl, toggleGroupControl);
    SCENE_LIST(BaseOfTogglePage, pages);

protected:
    void OnCreated() override;
    void OnDeactivated() override { OnValueChange(-1); }

private:
    void OnValueChange(int currentPage);
};

}  // namespace tessel
