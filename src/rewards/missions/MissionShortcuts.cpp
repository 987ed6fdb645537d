// Where each kind of mission leads the player.

#include "app/GameManager.h"
#include "app/config/GameConfigs.h"
#include "app/vocabulary/AppIdentity.h"
#include "lobby/game_buttons/MainMenuMiniGameBtn.h"
#include "lobby/knockout/KnockoutMapMenu.h"
#include "lobby/room_selection/RoomSelectionArgs.h"
#include "net/RoomParser.h"
#include "net/actions/SFSActions.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/account/KnockOutUserVariables.h"
#include "protocol/missions/MissionKinds.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "protocol/settings/KnockoutConfigViewModel.h"
#include "protocol/teams/TeamConfigViewModel.h"
#include "rewards/fortune_wheel/FortuneWheelArgs.h"
#include "store/store_menu/StoreMenu.h"
#include "table/rooms/GameRoomController.h"
#include "teams/team_menu/TeamMenu.h"
#include "ui/navigation/MenuManager.h"

namespace tessel {
namespace {

using lobby::RoomSelectionArgs;

// For a player whose present table already counts for the mission; the other key is for a table
// that does not, or where it makes no difference.
constexpr char doingMissionKey[] = "MISSION.GAME_TABLE_NOTIFICATION.USER_DOING_MISSION";
constexpr char atTableKey[] = "MISSION.GAME_TABLE_NOTIFICATION";

bool IsAtTable() {
    return MenuManager::IsMenuShowing(Menus::GameTable);
}

/// The knockout's game while it runs, else the edition's own.
GAME_TYPES DefaultGameType() {
    const auto settings = GameManager::OnlineGameSettings();
    if (settings && settings->KnockoutConfig().IsActive()) return settings->KnockoutConfig().GameType();
    // Built on the first call that gets this far and kept afterwards. An edition without an entry
    // here ends in the error below.
    static const std::map<TESSEL_APP, GAME_TYPES> byEdition{
        {TESSEL_APP::BATAK, GAME_TYPES::PAIRED},      {TESSEL_APP::OKEY101, GAME_TYPES::OKEY_101},
        {TESSEL_APP::OKEY, GAME_TYPES::OKEY_CLASSIC}, {TESSEL_APP::PISTI, GAME_TYPES::PISTI_PAIRED_CLASSIC},
        {TESSEL_APP::TESSEL, GAME_TYPES::PAIRED},     {TESSEL_APP::SPADES, GAME_TYPES::SPADES},
    };
    const TESSEL_APP edition = GameConfigs::Instance().TesselApp();
    const auto found = byEdition.find(edition);
    if (found == byEdition.end()) throw Error(QString("Game type of %1 is not supported!").arg(int(edition)));
    return found->second;
}

void OpenRoomSelection(GAME_TYPES gameType, RoomSelectionArgs::SELECTION_TYPE page, std::optional<int> stake) {
    MenuManager::NavigateTo(Menus::RoomSelection, RoomSelectionArgs(gameType, page, true, stake), true);
}

void OpenWheel(rewards::FORTUNE_WHEEL_TYPE wheel) {
    MenuManager::NavigateTo(Menus::FortuneWheel, rewards::FortuneWheelArgs(wheel, STORE_PATHS::MISSIONS), true);
}

void GoToMiniGame(MiniGameTypes game) {
    lobby::MainMenuMiniGameBtn::GoMiniGames(game);
}

}  // namespace

// Asks and tells in one call: at a table the player gets the general notice, and the caller only
// has to return. Missions with a notice of their own ask IsAtTable instead, so that two notices do
// not show.
bool BaseMission::IsUserInGameTable() {
    const bool isAtTable = IsAtTable();
    if (isAtTable) ShowNotification(atTableKey);
    return isAtTable;
}

void InstallAppMission::GoToMission() const {
    if (IsUserInGameTable()) return;
    SFSActions::RedirectApp(TESSEL_APP(appId));
}

void PlayGameMission::GoToMission() const {
    if (IsAtTable()) {
        // Tells whether the table in front of the player already counts for this mission.
        std::vector<bool> checks{true};
        // The list already holds true, so a mission that sets no room type, game or stake counts
        // at whatever table the player is at.
        if (GameManager::RoomController()) {
            const RoomParser room = RoomParser::MyCurrentRoomParser();
            if (roomType) checks.push_back(GameManager::RoomController()->RoomType() == *roomType);
            if (gameType) checks.push_back(room.GameType() == *gameType);
            // Only conditions that the mission sets are checked. With the right game but a bet of
            // 200 where 500 is expected, the checks are true, true, false, and the player is told
            // that this table does not count.
            if (ExpectedProductItem()) checks.push_back(room.BetAmount() == ExpectedProductItem()->Value());
        }
        const bool counts = std::ranges::all_of(checks, std::identity{});
        return ShowNotification(counts ? doingMissionKey : atTableKey);
    }
    const GAME_TYPES game = gameType.value_or(DefaultGameType());
    std::optional<int> stake;
    // The same value that is compared with the bet at a table is handed to the room selection as
    // the stake. Without an expected product the stake stays empty.
    if (ExpectedProductItem()) stake = int(ExpectedProductItem()->Value());
    // A mission without a room type leads to the public rooms. The default branch is therefore
    // reached only with a room type set, which makes reading it there valid.
    switch (roomType.value_or(ROOM_TYPE::PUBLIC)) {
        case ROOM_TYPE::PUBLIC: return OpenRoomSelection(game, RoomSelectionArgs::SELECTION_TYPE::PUBLIC, stake);
        case ROOM_TYPE::PRIVATE: return OpenRoomSelection(game, RoomSelectionArgs::SELECTION_TYPE::PRIVATE, stake);
        // The knockout map takes the game alone; the stake is not passed on.
        case ROOM_TYPE::KNOCKOUT: return lobby::KnockoutMapMenu::Navigate(game);
        default: throw Error(QString("Room type %1 not supported!").arg(int(*roomType)));
    }
}

void PlayHorseRaceMission::GoToMission() const {
    // At a table the notice has already been shown by the check itself, so there is nothing left
    // to do. The other mini games and the wheels follow the same pattern.
    if (!IsUserInGameTable()) GoToMiniGame(MiniGameTypes::HORSE_RACE);
}

void PlaySlotMission::GoToMission() const {
    if (!IsUserInGameTable()) GoToMiniGame(MiniGameTypes::SLOT_MACHINE);
}

void PlayScratchMission::GoToMission() const {
    if (!IsUserInGameTable()) GoToMiniGame(MiniGameTypes::SCRATCH_AND_WIN);
}

void SendAidMission::GoToMission() const {
    const TeamConfigViewModel& teams = GameManager::Account()->TeamConfig();
    if (IsUserInGameTable()) return;
    // The order of the checks decides which notice shows, since the first one that fails ends the
    // call: a player below the level hears about the level even when teams are switched off too.
    // The minimum itself is enough, so with a minimum of 5, level 4 is turned away and level 5
    // goes on.
    if (GameManager::Account()->Level() < teams.minAvailableLevel) {
        return ShowNotification("TEAM.NOTIFICATIONS.JOIN_TEAM_RESULT.REQUIRED_LEVEL_FAIL");
    }
    if (!teams.isSendAidActive) return ShowNotification("TEAM.NOTIFICATIONS.CREATE_TEAM_AID_RESULT.NOT_ACTIVE");
    if (!teams.isTeamActive) return ShowNotification("TEAM.DISABLED.MESSAGE");
    teams::TeamMenu::OpenTeamMenu();
}

void SendGiftMission::GoToMission() const {
    // Has its own notice, so it asks IsAtTable and not IsUserInGameTable, which would show the
    // general one as well.
    if (IsAtTable()) return ShowNotification("MISSION.GAME_TABLE_NOTIFICATION.ALREADY_IN_GAME");
    // Gifts are sent at a table, so the shortcut leads to the usual one.
    OpenRoomSelection(DefaultGameType(), RoomSelectionArgs::SELECTION_TYPE::PUBLIC, {});
}

void SpinFortuneWheelMission::GoToMission() const {
    // Differs from the special wheel's shortcut only in the wheel it opens.
    if (!IsUserInGameTable()) OpenWheel(rewards::FORTUNE_WHEEL_TYPE::FREE);
}

void SpinSpecialWheelMission::GoToMission() const {
    if (!IsUserInGameTable()) OpenWheel(rewards::FORTUNE_WHEEL_TYPE::SPECIAL);
}

void PlayKnockoutMission::GoToMission() const {
    if (IsAtTable()) {
        // Starts empty, unlike the list in PlayGameMission, so that a table without a room
        // controller can be told apart below.
        std::vector<bool> checks;
        if (GameManager::RoomController()) {
            checks.push_back(GameManager::RoomController()->RoomType() == ROOM_TYPE::KNOCKOUT);
            if (ExpectedProductItem()) {
                const auto& knockout = GameManager::Account()->Knockout();
                // The knockout data may be missing, so it is tested before its bet is read. When
                // it is missing, the check is false and the table does not count.
                checks.push_back(knockout && ExpectedProductItem()->Value() == knockout->BetAmount());
            }
        }
        // all_of is true for an empty list, so the list must also hold something before the table
        // counts.
        const bool counts = !checks.empty() && std::ranges::all_of(checks, std::identity{});
        return ShowNotification(counts ? doingMissionKey : atTableKey);
    }
    // No game is passed here, while a knockout reached through PlayGameMission names its game.
    lobby::KnockoutMapMenu::Navigate();
}

void PurchaseMission::GoToMission() const {
    if (IsUserInGameTable()) return;
    // Opens the store on its chip tab, with the same STORE_PATHS::MISSIONS that the wheels are
    // given.
    MenuManager::NavigateTo(Menus::Store, store::StoreMenu::Args(STORE_PATHS::MISSIONS, store::StoreMenu::TABS::CHIP),
                            true);
}

}  // namespace tessel
