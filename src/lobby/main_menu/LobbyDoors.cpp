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
    Lead(newsFeedBtn, Menus::NewsFeed);
    Lead(settingsBtn, Menus::Settings);
    LeadToRewardsAndStore();
    LeadToPeople();
}

void LobbyDoors::Lead(Button* door, Menus menu, std::any param) {
    door->OnClick.AddListener(this, [menu, param = std::move(param)] { MenuManager::NavigateTo(menu, param); });
}

void LobbyDoors::LeadToRewardsAndStore() {
    using HubArgs = rewards::GroupedRewardArgs;
    for (Button* door : storeBtns) Lead(door, Menus::Store, store::StoreMenu::Args(STORE_PATHS::MAIN_MENU_UI));
    Lead(profilePlusBtn, Menus::Store, store::StoreMenu::Args(STORE_PATHS::MINI_PROFILE_MAIN_LOBBY));
    Lead(rewardsBtn, Menus::GroupedReward, HubArgs(HubArgs::TABS::COLLECT_REWARD));
    Lead(referringBtn, Menus::GroupedReward, HubArgs(HubArgs::TABS::INVITE_CODE));
    Lead(missionsBtn, Menus::Missions);
}

void LobbyDoors::LeadToPeople() {
    using SocialArgs = social::SocilazingArgs;
    Lead(socialBtn, Menus::Socilazing, SocialArgs(SocialArgs::TABS::BUDDIES));
    Lead(whoViewBtn, Menus::Socilazing, SocialArgs(SocialArgs::TABS::WHOVIEW));
    Lead(discoveryBtn, Menus::Socilazing, SocialArgs(SocialArgs::TABS::DISCOVERY));
    Lead(recentPlayedBtn, Menus::Socilazing, SocialArgs(SocialArgs::TABS::RECENT_PLAYED));
    Lead(teamBattleBtn, Menus::TeamEvents, teams::TeamEventType::Battle);
    Lead(teamChestBtn, Menus::TeamEvents, teams::TeamEventType::Chest);
    teamsBtn->OnClick.AddListener(this, [] { teams::TeamMenu::OpenTeamMenu(); });
    leaderboardBtn->OnClick.AddListener(this, &LobbyDoors::OnLeaderboardBtnClicked);
}

void LobbyDoors::OnLeaderboardBtnClicked() {
    MenuManager::NavigateTo(Menus::Leaderboard,
                            HasSpecialLeaderboard() ? LEADERBOARD_TYPES::SPECIAL : LEADERBOARD_TYPES::DAILY);
}

}  // namespace tessel::lobby
