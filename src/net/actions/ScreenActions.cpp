/*
 * Maps action names to screens and opens them. Screens() builds one table on first use; OpenScreen
 * looks the name up, runs the entry with the JSON object and tells whether there was one. Open and
 * OpenMiniGame make entries with a fixed target that ignore the JSON, while the plain functions
 * serve screens that need the JSON, the current state or a call of their own. Entries do not
 * refuse to run at a table: SFSActions.cpp settles that before it calls OpenScreen.
 */
#include "net/actions/ScreenActions.h"

#include "app/utils/JsonUtils.h"
#include "app/vocabulary/Games.h"
#include "lobby/game_buttons/MainMenuMiniGameBtn.h"
#include "lobby/knockout/KnockoutMapMenu.h"
#include "lobby/room_selection/RoomSelectionArgs.h"
#include "protocol/common/SignedIn.h"
#include "rewards/hub/GroupedRewardArgs.h"
#include "social/account_linking/AccountLinkingArgs.h"
#include "social/mini_profile/MiniProfile.h"
#include "social/socializing/SocilazingArgs.h"
#include "social/support/SupportMenu.h"
#include "store/store_menu/StoreMenu.h"
#include "teams/events/TeamEventType.h"
#include "teams/team_menu/TeamMenu.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::SFSActions {
namespace {

using Action = std::function<void(const QJsonObject& root)>;

/// A number that names no member gives the default, as a missing one does.
template <class Enum>
Enum ReadEnum(const QJsonObject& root, const QString& key, Enum defaultValue) {
    // The JSON carries the number of an enum member, not its name, so renumbering an enum that is
    // read here changes what existing messages open.
    return EnumFromInt<Enum>(JsonUtils::TryToGetOrDefault(root, key, int(defaultValue))).value_or(defaultValue);
}

// The parameter is stored once and used for each run of the action. The lambda is not mutable, so
// NavigateTo sees it as const and cannot move it away. std::any keeps the exact type, so an enum
// must be passed as that enum and not as an int.
Action Open(Menus menu, std::any param = {}) {
    return [menu, param = std::move(param)](const QJsonObject&) { MenuManager::NavigateTo(menu, param); };
}

store::StoreMenu::Args StoreArgs(const QJsonObject& root) {
    using TABS = store::StoreMenu::TABS;
    constexpr STORE_PATHS path = STORE_PATHS::SFS_ACTION;
    // "tab" wins when both keys are present. A tab number without a member gives CHIP, while an
    // object with neither key ends at EXCLUSIVE_OFFER, so the two defaults differ on purpose of
    // the branch taken.
    if (root.contains("tab")) return {path, ReadEnum(root, "tab", TABS::CHIP)};
    // PRODUCT_TYPES{} is the value zero, used when the number names no product type.
    if (root.contains("open_premium_feature")) return {path, ReadEnum(root, "open_premium_feature", PRODUCT_TYPES{})};
    return {path, TABS::EXCLUSIVE_OFFER};
}

void OpenStore(const QJsonObject& root) {
    MenuManager::NavigateTo(Menus::Store, StoreArgs(root));
}

void OpenRoomSelection(const QJsonObject& root) {
    using Args = lobby::RoomSelectionArgs;
    // Both values are optional: an action with nothing but its name opens the public selection for
    // SOLO.
    const GAME_TYPES game = ReadEnum(root, "game_type", GAME_TYPES::SOLO);
    MenuManager::NavigateTo(Menus::RoomSelection,
                            Args(game, ReadEnum(root, "selection_type", Args::SELECTION_TYPE::PUBLIC), true));
}

void OpenMiniGamesTab(const QJsonObject&) {
    MenuManager::CloseAllMenus(Menus::MainLobby, {Menus::InfoBox}, MainLobbyTabType::MINI);
}

void OpenKnockout(const QJsonObject&) {
    lobby::KnockoutMapMenu::Navigate();
}

// Captures the game by value, since the entry outlives this call in the static table.
Action OpenMiniGame(MiniGameTypes game) {
    return [game](const QJsonObject&) { lobby::MainMenuMiniGameBtn::GoMiniGames(game); };
}

// Reads the player's id when the action runs. An id stored through Open would stay that of whoever
// was signed in when the table was built.
void OpenOwnAvatars(const QJsonObject&) {
    social::MiniProfile::Open(SignedIn::DbId(), social::MiniProfile::TABS::AVATAR);
}

void OpenTeams(const QJsonObject&) {
    teams::TeamMenu::OpenTeamMenu();
}

/// Over a table, which keeps playing, as the table's own missions button opens them: a screen that replaced the table
/// would no longer count as at a table, and the missions' shortcuts would then lead away from a table never left.
void OpenMissions(const QJsonObject&) {
    // Asks which menu is showing, not whether a room is joined, as IsInGameTable does. Away from
    // the table the last argument stays unset instead of being true.
    const bool isAtTable = MenuManager::IsMenuShowing(Menus::GameTable);
    MenuManager::NavigateTo(Menus::Missions, {}, isAtTable ? std::optional(false) : std::nullopt);
}

// Serves both promo_code and invite_code. A code that is missing or is not a JSON string becomes
// empty text, so the number 42 is not read as "42".
void OpenCashOut(const QJsonObject& root) {
    MenuManager::NavigateTo(Menus::GroupedReward, rewards::GroupedRewardArgs(rewards::GroupedRewardArgs::TABS::CASH_OUT,
                                                                             root.value("code").toString()));
}

// Built once, on the first call, and then shared, so the parameters given to Open here must not
// depend on the player or on the moment. Names match exactly, including case and the spelling
// "socilazing".
const std::map<QString, Action>& Screens() {
    static const std::map<QString, Action> screens{
        {"settings", Open(Menus::Settings)},
        {"missions", OpenMissions},
        {"socilazing.newsfeed", Open(Menus::NewsFeed)},
        {"socilazing.buddy", Open(Menus::Socilazing, social::SocilazingArgs(social::SocilazingArgs::TABS::BUDDIES))},
        {"discovery", Open(Menus::Socilazing, social::SocilazingArgs(social::SocilazingArgs::TABS::DISCOVERY))},
        {"contact_us", Open(Menus::Support, social::SupportMenu::TABS::CONTACT_US)},
        {"support_messages", Open(Menus::Support, social::SupportMenu::TABS::SUPPORT)},
        {"avatar", OpenOwnAvatars},
        {"leaderboard", Open(Menus::Leaderboard, LEADERBOARD_TYPES::DAILY)},
        {"special_leaderboard", Open(Menus::Leaderboard, LEADERBOARD_TYPES::SPECIAL)},
        {"team_battle", Open(Menus::TeamEvents, teams::TeamEventType::Battle)},
        {"team_chest", Open(Menus::TeamEvents, teams::TeamEventType::Chest)},
        {"team_feature", OpenTeams},
        {"reward_claim",
         Open(Menus::GroupedReward, rewards::GroupedRewardArgs(rewards::GroupedRewardArgs::TABS::COLLECT_REWARD))},
        {"share_ref",
         Open(Menus::GroupedReward, rewards::GroupedRewardArgs(rewards::GroupedRewardArgs::TABS::INVITE_CODE))},
        {"promo_code", OpenCashOut},
        {"invite_code", OpenCashOut},
        {"store", OpenStore},
        {"room_selection", OpenRoomSelection},
        {"knockout", OpenKnockout},
        {"mini_games", OpenMiniGamesTab},
        {"horse_race", OpenMiniGame(MiniGameTypes::HORSE_RACE)},
        {"slot_machine", OpenMiniGame(MiniGameTypes::SLOT_MACHINE)},
        {"scratch_and_win", OpenMiniGame(MiniGameTypes::SCRATCH_AND_WIN)},
        {"football_bets", OpenMiniGame(MiniGameTypes::FOOTBALL_BETS)},
    };
    return screens;
}

}  // namespace

// True means that an entry was found and run, not that a screen came up, since the entries return
// nothing.
bool OpenScreen(const QString& evt, const QJsonObject& root) {
    const auto screen = Screens().find(evt);
    if (screen == Screens().end()) return false;
    screen->second(root);
    return true;
}

void OpenMessagesOf(int buddyDbId) {
    social::MiniProfile::Open(buddyDbId, social::MiniProfile::TABS::MESSAGE);
}

void OpenAccountLinking() {
    MenuManager::NavigateTo(Menus::AccountLinking, social::AccountLinkingArgs());
}

}  // namespace tessel::SFSActions
