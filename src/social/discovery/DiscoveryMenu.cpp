/*
 * Switches the stack of people on when the tab is shown, after the base menu, and can turn the
 * discovery setting on.
 */
#include "social/discovery/DiscoveryMenu.h"

#include "app/GameManager.h"
#include "app/settings/UserAppSettings.h"

namespace tessel::social {

void DiscoveryMenu::OnShow() {
    BaseNotificationMenu::OnShow();
    displayPage->SetStatus(true);
}

void DiscoveryMenu::OnActivateSettingBtnClicked() {
    GameManager::UserAppSettings().SetAppSettings(USER_APP_SETTINGS::discoverySetting, true, true, "none");
}

}  // namespace tessel::social
