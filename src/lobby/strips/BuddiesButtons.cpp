/*
 * Tints an icon by the account's count of online buddies, and opens the invite code tab of the
 * grouped rewards from a button. The icon reads the count afresh on activation and on each buddy
 * event it listens to.
 */
#include "lobby/strips/BuddiesButtons.h"

#include "app/GameManager.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"
#include "rewards/hub/GroupedRewardArgs.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::lobby {

void BuddiesIconSetter::OnActivated() {
    // Changes that came while the icon was inactive raised no call here, so the tint may be stale.
    SetIconColor();
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(hub.OnBuddyVariablesUpdate, this, &BuddiesIconSetter::SetIconColor);
    listening.Add(hub.OnBuddyOnlineStateChanged, this, &BuddiesIconSetter::SetIconColor);
    listening.Add(hub.OnBuddyListInit, this, &BuddiesIconSetter::SetIconColor);
}

bool BuddiesIconSetter::OnlineBuddyExists() {
    return GameManager::Account()->OnlineBuddyCount() > 0;
}

void BuddiesIconSetter::SetIconColor() {
    SetColor(OnlineBuddyExists() ? onlineExistsColor : onlineDoesntExistColor);
}

void BuddiesShareBtn::OnCreated() {
    btn->OnClick.AddListener(this, [] { OnShareClicked(); });
}

// Static, so that a buddy row without a player can open the same page.
void BuddiesShareBtn::OnShareClicked() {
    using HubArgs = rewards::GroupedRewardArgs;
    MenuManager::NavigateTo(Menus::GroupedReward, HubArgs(HubArgs::TABS::INVITE_CODE));
}

}  // namespace tessel::lobby
