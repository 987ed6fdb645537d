/*
 * Turns server events and the player's wish to leave into changes of screen. Offline and tutorial
 * tables close directly, while an online table normally sends a request and waits. When the
 * subscription to the lobby's group arrives, CloseGame picks the next screen and ExplainLeaving
 * tells the reason. That reason is shared state: events such as a kick only store it in
 * leaveGameReason, and joining the next game room sets it back to MANUAL.
 */
#include "table/rooms/GameRoomController.h"

#include "app/GameManager.h"
#include "app/localization/Localization.h"
#include "app/toasts/InGameNotification.h"
#include "net/ClientEvents.h"
#include "net/EngineSmartFoxManager.h"
#include "net/RoomParser.h"
#include "net/SFSError.h"
#include "net/SFSObserver.h"
#include "offline/controller/OfflineGameController.h"
#include "platform/sfs/Requests.h"
#include "platform/sfs/SmartFox.h"
#include "platform/system/Log.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/settings/GameTableSettingsViewModel.h"
#include "protocol/table/TableMessages.h"
#include "protocol/table/TableRequests.h"
#include "store/store_menu/StoreMenu.h"
#include "table/config/OnlineGameConfig.h"
#include "table/game/GamePlayControl.h"
#include "table/screen/GameHUD.h"
#include "table/seats/PlayerBase.h"
#include "ui/navigation/MenuManager.h"

namespace tessel {
namespace {

const QString lobbyGroup = "default";

const GameTableSettingsViewModel& TableSettings() {
    return OnlineTurnBasedGameConfig::TableSettings();
}

void Ask(const QString& titleKey, const QString& question, Callback onOk) {
    MenuManager::ShowInfoBox(InfoBoxArgs(Localization::GetText(titleKey), question, true, std::move(onOk)));
}

void Tell(const QString& titleKey, const QString& message, InfoBoxArgs::PANEL_TYPE size) {
    InfoBoxArgs notice(Localization::GetText(titleKey), message);
    notice.panelType = size;
    MenuManager::ShowInfoBox(notice);
}

}  // namespace

// The Remember handlers open nothing themselves, as the table is still up when they run. A closed
// room and a game that has already started share one handler, and so one notice. The subscriptions
// last until Dispose clears them.
GameRoomController::GameRoomController() {
    using enum LEAVE_GAME_REASONS;
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(hub.OnJoinRoom, this, &GameRoomController::OnJoinRoom);
    listening.Add(hub.OnJoinRoomError, this, &GameRoomController::OnJoinRoomError);
    listening.Add(hub.OnRoomGroupSubscribe, this, &GameRoomController::OnRoomGroupSubscribed);
    listening.Add(hub.OnSlackInGame, this, &GameRoomController::Remember<SLACK>);
    listening.Add(hub.OnKickUserFromGameRoom, this, &GameRoomController::Remember<KICK>);
    listening.Add(hub.OnGameAlreadyStarted, this, &GameRoomController::OnGameAlreadyStarted);
    listening.Add(hub.OnCreatorLeavedRoom, this, &GameRoomController::Remember<CREATOR_LEAVED_ROOM>);
    listening.Add(hub.OnPlayerNotFoundInRoom, this, &GameRoomController::Remember<PLAYER_NOT_FOUND_IN_ROOM>);
    listening.Add(hub.OnNotEnoughCoin, this, &GameRoomController::OnNotEnoughCoin);
    listening.Add(hub.OnGameRoomClosed, this, &GameRoomController::OnGameAlreadyStarted);
    listening.Add(hub.OnCreateRoomError, this, &GameRoomController::OnCreateRoomError);
    listening.Add(hub.OnLeaveRoomFailed, this, &GameRoomController::OnLeaveRoomFailed);
}

void GameRoomController::OnJoinRoom(const RoomChangeViewModel& e) {
    // Rooms that are not games must stop here, or joining a lobby room could wipe the stored
    // reason before ExplainLeaving reads it.
    if (!e.room || !e.room->IsGame()) return;
    const RoomParser room(e.room);
    roomType = room.RoomType();
    leaveGameReason = LEAVE_GAME_REASONS::MANUAL;
    if (roomType == ROOM_TYPE::HORSE_RACE) {
        MenuManager::CloseAllMenus(Menus::HorseRace, {Menus::HorseRace}, GAME_STATUSES::ONLINE);
    } else {
        MenuManager::CloseAllMenus(Menus::GameTable, {Menus::GameTable},
                                   GameHUD::Args{room.GameType(), GAME_STATUSES::ONLINE});
    }
    // Kept for CloseGame, which needs it after the room has been left. It is false for a spectator
    // of a knockout game, who therefore goes to the main lobby and not to the knockout map.
    isKnockoutPlayer = roomType == ROOM_TYPE::KNOCKOUT && AccountViewModel::IsMyselfPlayer();
    if (AccountViewModel::IsMySelfSpectator()) InGameNotification::AddWithLocalization("GAME_START.YOU_SPECTATOR");
}

// The dialogs' actions ask for the controller anew, since a settings push may replace this one meanwhile.
void GameRoomController::LeaveGame(bool displaySurePopup, bool checkIsPlaying) {
    if (GameManager::GameStatus() == GAME_STATUSES::TUTORIAL) return CloseGame();
    if (GameManager::GameStatus() == GAME_STATUSES::OFFLINE) {
        return Ask("OFFLINE_GAME_EXIT_TITLE", Localization::GetText("OFFLINE_GAME_EXIT"),
                   [] { GameManager::RoomController()->LeaveGameOkBtnClicked(); });
    }

    const GameHUD* hud = GameManager::GameHud();
    // Only a player in a running game with a joined room is asked to confirm; a spectator, or
    // someone at a table still waiting to start, leaves at once.
    const bool hasStake = hud && hud->CurrentGameStatus() == GAME_STATES::IN_GAME &&
                          AccountViewModel::IsMyselfPlayer() && EngineSmartFoxManager::LastJoinedRoom();
    if (!displaySurePopup || !hasStake) return LeaveOnlineGameOkBtnClicked(checkIsPlaying);
    Ask("LEAVE_GAME_TITLE", LeaveQuestion(),
        [checkIsPlaying] { GameManager::RoomController()->LeaveOnlineGameOkBtnClicked(checkIsPlaying); });
}

void GameRoomController::PlayOnline() {
    const auto goOnline = [] { MenuManager::CloseAllMenus(Menus::Login); };
    const auto* bots = GameManager::OfflineGameController();
    const bool isHandOn = GameManager::GameStatus() == GAME_STATUSES::OFFLINE && bots && bots->IsPlaying();
    // A finished or absent game against the bots has nothing to lose, so the question is skipped.
    if (!isHandOn) return goOnline();
    Ask("GAMETABLE.PLAY_ONLINE", Localization::GetText("GAMETABLE.PLAY_ONLINE_QUESTION"), goOnline);
}

// The knockout text comes first and ignores both bet and punishment. Otherwise the punishment is
// named only when it is above zero and the count of real players is not 1. With a punishment of
// 500, two real players bring up the text with that amount, while a single one gets the text that
// quotes the bet.
QString GameRoomController::LeaveQuestion() const {
    if (roomType == ROOM_TYPE::KNOCKOUT) return Localization::GetText("LEAVE_GAME_KNOCKOUT");
    const RoomParser room = RoomParser::MyCurrentRoomParser();
    const auto realPlayers =
        std::ranges::count_if(GameManager::GamePlayControl()->PlayerBases(), &PlayerBase::IsRealPlayer);
    if (realPlayers == 1 || room.PunishmentAmount() <= 0) {
        return Localization::GetText("LEAVE_GAME_NO_PUNISMENT", {room.BetAmountFormatted()});
    }
    return Localization::GetText("LEAVE_GAME_CHIP_PUNISHMENT", {room.PunishmentAmountFormatted()});
}

void GameRoomController::LeaveOnlineGameOkBtnClicked(bool checkIsPlaying) {
    // The loading screen stays up until an answer arrives: OnLeaveRoomFailed takes it down on a
    // refusal.
    MenuManager::Loading(true);
    const sfs::RoomPtr room = EngineSmartFoxManager::LastJoinedRoom();
    // With no joined room there is nothing to ask the server to leave, so the table is closed
    // locally.
    if (!room) return CloseGame();
    if (TableSettings().IsCustomLeaveRoomActive()) {
        // The flag tells the server whether the player believes a game is on. With checkIsPlaying
        // true it follows the room, so a waiting room sends false. With checkIsPlaying false it is
        // true whatever the room says, which is how the second try after a mismatch goes out.
        CustomLeaveGameRequest(!checkIsPlaying || RoomParser(room).IsPlaying()).Send();
    } else {
        EngineSmartFoxManager::SmartFoxInstance()->Send(sfs::LeaveRoomRequest(room));
    }
}

void GameRoomController::OnLeaveRoomFailed(const CustomLeaveRoomFailedViewModel& e) {
    MenuManager::Loading(false);
    // The room's state and the server's differ, so the player is taken through LeaveGame again,
    // with the question if there is a stake, and without relying on the room's state.
    if (e.reason == LeaveRoomFailedReasons::IS_PLAYING_NOT_MATCH) LeaveGame(true, false);
    // The server has already let the player go, so the table is closed here without waiting for
    // the lobby's group.
    if (e.reason == LeaveRoomFailedReasons::ALREADY_LEAVED) CloseGame();
}

void GameRoomController::OnRoomGroupSubscribed(const RoomGroupSubscriptionViewModel& e) {
    if (e.GroupId() != lobbyGroup) return;
    // The screen changes first, so that the notice or the store opens after CloseAllMenus has run
    // and not before it.
    CloseGame();
    ExplainLeaving();
}

// Offline play ends at the sign-in screen and an online knockout player returns to the map.
// Everything else, the tutorial included, ends in the main lobby.
void GameRoomController::CloseGame() {
    const GAME_STATUSES status = GameManager::GameStatus();
    if (status == GAME_STATUSES::OFFLINE) {
        MenuManager::CloseAllMenus(Menus::Login);
    } else if (status == GAME_STATUSES::ONLINE && isKnockoutPlayer) {
        MenuManager::CloseAllMenus(Menus::KnockOutMap, {Menus::InfoBox}, Menus::GameTable);
    } else {
        MenuManager::CloseAllMenus(Menus::MainLobby, {Menus::InfoBox});
    }
}

void GameRoomController::ExplainLeaving() {
    using enum InfoBoxArgs::PANEL_TYPE;
    using Localization::GetCountText;
    using Localization::GetText;
    switch (leaveGameReason) {
        case LEAVE_GAME_REASONS::SLACK:
            return Tell("TIMES_OVER_ALERT_TITLE",
                        GetCountText("TIMES_OVER_ALERT", TableSettings().MaxSlackAllowed(),
                                     {TableSettings().MaxSlackAllowed()}),
                        SMALL);
        case LEAVE_GAME_REASONS::KICK: return Tell("KICK_USER_FROM_GAME_TITLE", GetText("KICK_USER_FROM_GAME"), SMALL);
        case LEAVE_GAME_REASONS::CREATOR_LEAVED_ROOM:
            return Tell("CREATOR_LEAVED_ROOM_TITLE", GetText("CREATOR_LEAVED_ROOM"), NORMAL);
        case LEAVE_GAME_REASONS::PLAYER_NOT_FOUND_IN_ROOM:
            // Shares its title with the case above and differs only in the message.
            return Tell("CREATOR_LEAVED_ROOM_TITLE", GetText("SPECTATOR_GAME_CLOSE"), NORMAL);
        case LEAVE_GAME_REASONS::INSUFFICIENT_CHIP: return NotEnoughChip();
        // The player left by choice, so there is nothing to explain.
        case LEAVE_GAME_REASONS::MANUAL: return;
    }
}

void GameRoomController::OnNotEnoughCoin() {
    leaveGameReason = LEAVE_GAME_REASONS::INSUFFICIENT_CHIP;
    // While the table is showing, the reason is only stored and the store opens later through
    // ExplainLeaving. Away from a table no such step follows, so it opens now.
    if (!MenuManager::IsMenuShowing(Menus::GameTable)) NotEnoughChip();
}

void GameRoomController::NotEnoughChip() {
    MenuManager::Loading(false);
    MenuManager::NavigateTo(Menus::Store, store::StoreMenu::Args(STORE_PATHS::INSUFFIENCT_CHIP_AFTER_GAMEPLAY,
                                                                 Localization::GetText("INSUFFICIENT_CHIP")));
}

void GameRoomController::OnJoinRoomError(const SFSError& e) {
    // Only a full room gets a notice of its own; other errors just end the loading screen.
    const bool isFull = e.ErrorData().errorCode == short(SFS_ERROR_CODES::ROOM_FULL);
    if (isFull) InGameNotification::AddWithLocalization("ROOM_IS_FULL");
    MenuManager::Loading(false);
}

void GameRoomController::OnCreateRoomError(const CreateRoomErrorViewModel& e) {
    Log::Error("OnCreateRoomError : " + e.Error());
    MenuManager::Loading(false);
}

void GameRoomController::OnGameAlreadyStarted() {
    MenuManager::Loading(false);
    InGameNotification::AddWithLocalization("CHALLENGE_GAME_ALREADY_STARTED");
}

}  // namespace tessel
