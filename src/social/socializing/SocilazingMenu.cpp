/*
 * Chooses the tab before the base class completes the showing: the requested one if the parameter
 * holds Args, otherwise the first whose badge is above zero, otherwise the remembered one.
 */
#include "social/socializing/SocilazingMenu.h"

#include "social/buddies/BuddyListMenu.h"

namespace tessel::social {

void SocilazingMenu::OnAfterShow(Callback onComplete, const std::any& param) {
    const Args* args = ParamAs<Args>(param);
    tabManager->SetCurrentTabIndex(args ? int(args->selectedTab) : GetTabIndex());
    BaseOfMenu::OnAfterShow(std::move(onComplete), param);
}

int SocilazingMenu::GetTabIndex() const {
    for (int index = 0; index < badges.size(); ++index) {
        if (badges[index] && badges[index]->Count() > 0) return index;
    }
    return tabManager->LastPlayerPrefIndex();
}

}  // namespace tessel::social
