#pragma once

#include "social/socializing/SocilazingArgs.h"
#include "ui/badges/UIBadge.h"
#include "ui/navigation/BaseOfMenu.h"
#include "ui/tabs/UITabManager.h"

namespace tessel::social {

class BuddyListMenu;

/// The social screen: buddies, who viewed the player, discovery and the players lately met.
class SocilazingMenu : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("social/buddies/BuddyListMenu.h")
    /// One for each tab, in the order of TABS.
    SCENE_LIST(UIBadge, badges);
    SCENE_REF(UITabManager, tabManager);
    SCENE_REF(tessel::social::BuddyListMenu, buddyListMenu);

public:
    using Args = SocilazingArgs;
    using TABS = Args::TABS;

    tessel::social::BuddyListMenu* BuddyListMenu() const { return buddyListMenu; }
    UITabManager* TabManager() const { return tabManager; }

protected:
    void OnAfterShow(Callback onComplete, const std::any& param) override;

private:
    /// The first tab with news, else the one of the last visit.
    int GetTabIndex() const;
};

}  // namespace tessel::social
