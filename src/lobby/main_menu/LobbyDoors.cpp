/*
 * Connects the lobby's buttons to handlers once, when the node is created, and each handler then
 * opens one screen. The handlers keep no state: they differ in the menu they name and in the
 * argument that picks a tab, an event or a store path there. Several buttons lead to the same menu
 * and are told apart by that argument alone.
 */
#include "lobby/main_menu/LobbyDoors.h"

#include "app/vocabulary/Games.h"
#include "rewards/hub/GroupedRewardArgs.h"
#include "social/socializing/SocilazingArgs.h"
#include "store/store_menu/StoreMenu.h"
#include "teams/events/TeamEventType.h"
#include "teams/team_menu/TeamMenu.h"
#include "ui/leaderboards/SpecialLeaderboard.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::lobby {

void LobbyDoors::OnCreated() {
    newsFeedBtn->OnClick.AddListener(this, &LobbyDoors::OnNewsFeedBtnClicked);
    rewardsBtn->OnClick.AddListener(this, &LobbyDoors::OnRewardsBtnClicked);
    referringBtn->OnClick.AddListener(this, &LobbyDoors::OnReferringBtnClicked);
    socialBtn->OnClick.AddListener(this, &LobbyDoors::OnSocialBtnClicked);
    whoViewBtn->OnClick.AddListener(this, &LobbyDoors::OnWhoViewBtnClicked);
    discoveryBtn->OnClick.AddListener(this, &LobbyDoors::OnDiscoveryBtnClicked);
    recentPlayedBtn->OnClick.AddListener(this, &LobbyDoors::OnRecentPlayedBtnClicked);
    // The store buttons share one handler, so another button in the scene's list needs no change
    // here.
    for (Button* door : storeBtns) door->OnClick.AddListener(this, &LobbyDoors::OnIAP_BtnClicked);
    profilePlusBtn->OnClick.AddListener(this, &LobbyDoors::OnProfilePlusBtnClicked);
    leaderboardBtn->OnClick.AddListener(this, &LobbyDoors::OnLeaderboardBtnClicked);
    teamsBtn->OnClick.AddListener(this, &LobbyDoors::OnTeamsButtonClicked);
    teamBattleBtn->OnClick.AddListener(this, &LobbyDoors::OnTeamBattleButtonClicked);
    teamChestBtn->OnClick.AddListener(this, &LobbyDoors::OnTeamChestButtonClicked);
    missionsBtn->OnClick.AddListener(this, &LobbyDoors::OnMissionsButtonClicked);
    settingsBtn->OnClick.AddListener(this, &LobbyDoors::OnSettingsBtnClicked);
}

void LobbyDoors::OnNewsFeedBtnClicked() {
    MenuManager::NavigateTo(Menus::NewsFeed);
}

void LobbyDoors::OnRewardsBtnClicked() {
    using HubArgs = rewards::GroupedRewardArgs;
    // The invite-code button opens this same hub; the tab is what separates the two.
    MenuManager::NavigateTo(Menus::GroupedReward, HubArgs(HubArgs::TABS::COLLECT_REWARD));
}

void LobbyDoors::OnReferringBtnClicked() {
    using HubArgs = rewards::GroupedRewardArgs;
    MenuManager::NavigateTo(Menus::GroupedReward, HubArgs(HubArgs::TABS::INVITE_CODE));
}

void LobbyDoors::OnSocialBtnClicked() {
    using SocialArgs = social::SocilazingArgs;
    // Four buttons open this menu, each with its own tab, so a change to its arguments touches all
    // four handlers.
    MenuManager::NavigateTo(Menus::Socilazing, SocialArgs(SocialArgs::TABS::BUDDIES));
}

void LobbyDoors::OnWhoViewBtnClicked() {
    using SocialArgs = social::SocilazingArgs;
    MenuManager::NavigateTo(Menus::Socilazing, SocialArgs(SocialArgs::TABS::WHOVIEW));
}

void LobbyDoors::OnDiscoveryBtnClicked() {
    using SocialArgs = social::SocilazingArgs;
    MenuManager::NavigateTo(Menus::Socilazing, SocialArgs(SocialArgs::TABS::DISCOVERY));
}

void LobbyDoors::OnRecentPlayedBtnClicked() {
    using SocialArgs = social::SocilazingArgs;
    MenuManager::NavigateTo(Menus::Socilazing, SocialArgs(SocialArgs::TABS::RECENT_PLAYED));
}

void LobbyDoors::OnIAP_BtnClicked() {
    // The profile's plus button opens the store as well. The path differs, so that the store can
    // tell which door the player came through.
    MenuManager::NavigateTo(Menus::Store, store::StoreMenu::Args(STORE_PATHS::MAIN_MENU_UI));
}

void LobbyDoors::OnProfilePlusBtnClicked() {
    MenuManager::NavigateTo(Menus::Store, store::StoreMenu::Args(STORE_PATHS::MINI_PROFILE_MAIN_LOBBY));
}

void LobbyDoors::OnLeaderboardBtnClicked() {
    // Decided at the moment of the click, so a special leaderboard that starts or ends while the
    // lobby is open is taken into account. Without one the player gets the daily board.
    MenuManager::NavigateTo(Menus::Leaderboard,
                            HasSpecialLeaderboard() ? LEADERBOARD_TYPES::SPECIAL : LEADERBOARD_TYPES::DAILY);
}

void LobbyDoors::OnTeamsButtonClicked() {
    // Unlike the other doors this one leaves the navigation to TeamMenu, so a change to what opens
    // belongs there.
    teams::TeamMenu::OpenTeamMenu();
}

void LobbyDoors::OnTeamBattleButtonClicked() {
    // Battle and chest share one menu, and the event type passed along selects between them.
    MenuManager::NavigateTo(Menus::TeamEvents, teams::TeamEventType::Battle);
}

void LobbyDoors::OnTeamChestButtonClicked() {
    MenuManager::NavigateTo(Menus::TeamEvents, teams::TeamEventType::Chest);
}

void LobbyDoors::OnMissionsButtonClicked() {
    MenuManager::NavigateTo(Menus::Missions);
}

void LobbyDoors::OnSettingsBtnClicked() {
    MenuManager::NavigateTo(Menus::Settings);
}

}  // namespace tessel::lobby
