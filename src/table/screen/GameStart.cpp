/*
 * Drives the waiting screen before a game: who sits where, what the message says, who may start or
 * kick, and the countdown. Joining, entering and leaving lead to UpdateState, which counts the
 * players anew and takes the private or the public path. The starting event bypasses that and sets
 * STARTING itself, after which the timer's ticks fill in the seconds. The timer and the
 * subscriptions exist only between activation and deactivation.
 */
#include "table/screen/GameStart.h"

#include "app/toasts/InGameNotification.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "net/UserParser.h"
#include "platform/system/Error.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/table/TableMessages.h"
#include "protocol/table/TableRequests.h"
#include "table/game/GamePlayControl.h"
#include "table/game/TurnBasedGame.h"
#include "table/seats/PlayerActor.h"

namespace tessel {
namespace {

const TurnBasedGame& Game() {
    return *Require(GamePlayControl::CurrentGame(), "The table's game");
}

int PlayerCount() {
    return Game().PlayerCount();
}

/// Nobody is offered a button to kick themselves.
void AllowKicks(bool isAllowed) {
    // No game means nothing to do rather than an error, unlike Game(), so deactivation can call
    // this after the game is gone.
    const TurnBasedGame* game = GamePlayControl::CurrentGame();
    if (!game) return;
    for (PlayerActor* seat : game->Players())
        seat->SetCanKickable(isAllowed && seat->IsRealPlayer() && !seat->IsItMe());
}

}  // namespace

void GameStart::OnCreated() {
    startBtn->OnClick.AddListener(this, &GameStart::OnStartBtnClicked);
    for (const LocalizationKeyForGameStart* message : gameStartKeys) TemplateEnum<UI_STATES>(message, message->state);
}

// The room is read first, since the timer and the start button depend on it. The state is put back
// before UpdateState because UpdatePublicRoom leaves STARTING alone when the room is full, and a
// leftover one would block PUBLIC_ROOM_READY.
void GameStart::OnActivated() {
    currentRoomParser = RoomParser::MyCurrentRoomParser();
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(hub.OnStartingGame, this, &GameStart::OnStartingGame);
    listening.Add(hub.OnUserEnterRoom, this, &GameStart::OnUserEnterRoom);
    listening.Add(hub.OnUserExitRoom, this, &GameStart::OnUserExitRoom);
    listening.Add(hub.OnJoinRoom, this, &GameStart::OnJoinRoom);
    timer = std::make_unique<Timer>(currentRoomParser.InitialCountDown(), 0,
                                    std::bind_front(&GameStart::OnTimeElapsed, this));

    // The countdown to the game before is over.
    currentState = UI_STATES::WAITING_PUBLIC_ROOM;
    AllowKicks(false);
    // The button belongs to the creator of a private room; UpdatePrivateRoom later decides just
    // whether it can be pressed.
    startBtn->SetActive(currentRoomParser.IsPrivate() && IsUserRoomCreator());
    UpdateState();
}

void GameStart::OnDeactivated() {
    listening.Clear();
    InGameNotification::RemoveNotificationByUniqeId("GAME_START");
    AllowKicks(false);
    timer.reset();
}

// The first item shows player 1, as the number is raised before use. An item without a seat is
// hidden and its player cleared.
void GameStart::ShowLineUp() {
    int playerId = 0;
    for (GameStartScoreBoardProfileItem* item : profileItems) {
        PlayerActor* seat = Game().GetPlayerByPlayerId(++playerId);
        item->SetActive(seat != nullptr);
        item->SetPlayer(seat);
    }
}

void GameStart::UpdateState() {
    ShowLineUp();
    const int count = RoomParser::GetMyCurrentRoomPlayerListCount();
    currentRoomParser.IsPrivate() ? UpdatePrivateRoom(count) : UpdatePublicRoom(count);
}

void GameStart::UpdatePrivateRoom(int count) {
    AllowKicks(IsUserRoomCreator());
    Scene::SetActive(operationParent, true);
    startBtn->SetInteractable(count >= PlayerCount());
    // Other players get their message here and never reach the creator's two states.
    if (!IsUserRoomCreator()) return SetCurrentState(UI_STATES::NOT_ROOM_CREATOR_WAITING_TO_PLAYERS);
    SetCurrentState(count == PlayerCount() ? UI_STATES::PRIVATE_ROOM_READY
                                           : UI_STATES::ROOM_CREATOR_WAITING_TO_PLAYERS);
}

void GameStart::UpdatePublicRoom(int count) {
    // The operations show only while the player count is 1.
    Scene::SetActive(operationParent, count == 1);
    if (count != PlayerCount()) {
        SetCurrentState(UI_STATES::WAITING_PUBLIC_ROOM);
    } else if (currentState != UI_STATES::STARTING) {
        SetCurrentState(UI_STATES::PUBLIC_ROOM_READY);
    }
}

void GameStart::SetCurrentState(UI_STATES value) {
    currentState = value;
    const auto found = std::ranges::find(gameStartKeys, EnumName(value), &LocalizationKeyForGameStart::state);
    // The state is kept even if no message is listed for it; the text on screen then stays as it
    // was.
    if (found == gameStartKeys.end()) return;
    const LocalizationKeyForGameStart& message = **found;
    infoMessageText->SetKeyAndParams(message.LocalizationKey(),
                                     message.IncludePlayerCountParam() ? TextParams{PlayerCount()} : TextParams{});
}

void GameStart::OnTimeElapsed(const Timer& countdown) {
    // Ticks in other states must not touch the message, whose parameter may be the player count.
    // Seconds are rounded up, so 2.3 left shows 3, and 0 appears only when the time is up.
    if (currentState == UI_STATES::STARTING)
        infoMessageText->SetParams({int(std::ceil(countdown.CurrentTimeBySecond()))});
}

void GameStart::OnStartingGame(const StartingGameViewModel& e) {
    AllowKicks(false);
    Scene::SetActive(operationParent, false);
    // Set before the timer starts, because OnTimeElapsed ignores ticks in any other state.
    // Stopping first lets a repeated event restart the countdown from its own time.
    SetCurrentState(UI_STATES::STARTING);
    timer->Stop();
    timer->Start(e.timeLeft);
}

void GameStart::OnUserEnterRoom(const UserEnterExitRoomViewModel& e) {
    // Fills in the room from the event if the parser had none at activation.
    if (!currentRoomParser.RoomArg()) currentRoomParser.SetRoomArg(e.room);
    if (e.user && (e.user->IsItMe() || UserParser::IsPlayerInMyRoom(e.user))) UpdateState();
}

void GameStart::OnUserExitRoom(const UserEnterExitRoomViewModel& e) {
    // The player's own exit is left out, and so are people who were not playing, such as
    // onlookers: neither should stop the countdown.
    if (!e.user || e.user->IsItMe() || !UserParser::IsPlayerInMyRoom(e.user)) return;
    timer->Stop();
    UpdateState();
}

void GameStart::OnJoinRoom() {
    if (AccountViewModel::IsMyselfPlayer()) UpdateState();
}

void GameStart::OnStartBtnClicked() {
    StartGameRequest().Send();
}

}  // namespace tessel
