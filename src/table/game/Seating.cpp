// The seats of a TurnBasedGame.
#include "app/logging/Logger.h"
#include "net/UserParser.h"
#include "table/game/GamePlayControl.h"
#include "table/game/TurnBasedGame.h"
#include "table/layouts/GameInspectorElements.h"
#include "table/screen/GameHUD.h"
#include "table/vocabulary/GameUtils.h"

namespace tessel {

int TurnBasedGame::PlayerCount() const {
    return GameUtils::PlayerCountByGame(GameMode());
}

bool TurnBasedGame::IsPaired() const {
    return GameUtils::IsGamePaired(GameMode());
}

bool TurnBasedGame::IsMyTurn() const {
    // Between rounds nobody's id is -1, which is also a spectator's.
    return !IsSpectator() && currentPlayerId == Config().MyPlayerId();
}

PlayerActor* TurnBasedGame::GetPlayerByPlayerId(int playerId) const {
    const auto seat = std::ranges::find(players, playerId, &PlayerActor::PlayerId);
    return seat != players.end() ? *seat : nullptr;
}

// For ids that come in a server message: a missing seat is logged with the message's name, but
// still returned as null for the caller to handle.
PlayerActor* TurnBasedGame::SeatNamedBy(const QString& message, int playerId) const {
    PlayerActor* seat = GetPlayerByPlayerId(playerId);
    if (!seat)
        Logger::LogError(QString("%1 names player %2, who has no seat").arg(message).arg(playerId), LOG_TAGS::GAME);
    return seat;
}

PlayerActor* TurnBasedGame::GetPlayerByDbId(int dbId) const {
    for (PlayerActor* seat : players) {
        // The real-player test comes first, so bots and empty seats are never handed to
        // UserParser.
        if (seat->IsRealPlayer() && UserParser(seat->PlayerProp()).DbId() == dbId) return seat;
    }
    return nullptr;
}

// Wraps round below 1: with four players, 3 gives 2 and 1 gives 4. Ids under 1, such as a
// spectator's, give null.
PlayerActor* TurnBasedGame::GetPreviousPlayer(int playerId) const {
    if (playerId < 1) return nullptr;
    return GetPlayerByPlayerId(playerId == 1 ? PlayerCount() : playerId - 1);
}

PlayerActor* TurnBasedGame::GetNextPlayer(int playerId) const {
    // The remainder wraps the last player round to the first: with four players, 3 % 4 + 1 = 4 and
    // 4 % 4 + 1 = 1.
    return GetPlayerByPlayerId(playerId % PlayerCount() + 1);
}

PlayerActor* TurnBasedGame::GetOppositePlayer(const PlayerActor* player) const {
    if (!player || player->PlayerId() <= 0 || PlayerCount() % 2 != 0) return nullptr;
    // Half the table away: with four players, 1 + 2 = 3 and 4 - 2 = 2. An odd number of players
    // has no opposites, so the test above gives null.
    const int half = PlayerCount() / 2;
    return GetPlayerByPlayerId(player->PlayerId() + (player->PlayerId() <= half ? half : -half));
}

QList<PlayerActor*> TurnBasedGame::GetWinnersByPlayerId(int playerId) const {
    PlayerActor* winner = GetPlayerByPlayerId(playerId);
    // Either entry may be null, so the nulls are taken out next. The list ends with no seat, one,
    // or a pair.
    QList<PlayerActor*> winners{winner, IsPaired() ? GetOppositePlayer(winner) : nullptr};
    winners.removeAll(nullptr);
    return winners;
}

QList<int> TurnBasedGame::GetPlayersByCount() const {
    return GamePlayControl::GetPlayersByGame(GameMode());
}

PlayerColor* TurnBasedGame::GetColor(int index) const {
    return inspectorElements->seatColors.value(index);
}

// An id without a seat falls back to the first seat in use, so SetPlayers must have filled players
// before.
GamePlacement* TurnBasedGame::GetGroundPlacement(int playerId) const {
    const PlayerActor* seat = GetPlayerByPlayerId(playerId);
    return (seat ? seat : players.first())->groundPlacement;
}

// The seats are gathered in the order of allPlayers, not of used, since UpdatePlayerList numbers
// them in the order they stand in players.
void TurnBasedGame::SetPlayers() {
    const QList<int> used = GetPlayersByCount();
    const QList<PlayerActor*>& allPlayers = inspectorElements->allPlayers;
    players.clear();
    for (int index = 0; index < allPlayers.size(); ++index) {
        PlayerActor* seat = allPlayers[index];
        seat->SetActive(used.contains(index));
        if (!used.contains(index)) continue;
        players.append(seat);
        // A seat that stayed on screen from the last game is not activated again.
        seat->UpdateUI();
    }
    UpdatePlayerList();
}

// Numbers the seats from my own onwards: with four players and my id 3 they get 3, 4, 1, 2, which
// keeps me in the first seat. A spectator sees player 1 there. The colours are found by player id,
// so they follow the numbering, and listeners are told last.
void TurnBasedGame::UpdatePlayerList() {
    int playerId = IsSpectator() ? 1 : Config().MyPlayerId();
    for (PlayerActor* seat : players) {
        BindSeat(seat, playerId);
        playerId = playerId % PlayerCount() + 1;
    }
    SetColors();
    OnPlayersUpdate.Execute();
}

void TurnBasedGame::BindSeat(PlayerActor* seat, int playerId) const {
    seat->SetPlayerId(playerId);
    seat->SetPlayerProp(Config().GetUser(playerId));
    const sfs::UserPtr user = seat->PlayerProp();
    seat->SetHideProfile(Config().BlurredOnMatching() && user && !seat->IsItMe() &&
                         GameHud()->IsBlurActiveOnMatching());
    // The user's name is compared with the creator's database id written as text: creator 42 marks
    // the user named "42". A seat without a user gets no mark.
    seat->SetRoomCreator(user && user->Name() == QString::number(Config().RoomCreatorId()));
}

void TurnBasedGame::SetColors() {
    // Partners share a colour: with four players in pairs, side 0 colours seats 1 and 3 and side 1
    // seats 2 and 4. Without pairs each seat is a side of its own.
    const int sides = IsPaired() ? PlayerCount() / 2 : PlayerCount();
    for (int side = 0; side < sides; ++side) {
        for (PlayerActor* seat : GetWinnersByPlayerId(side + 1)) {
            seat->SetColor(GetColor(side), inspectorElements->emptySeatColor);
        }
    }
}

// Visits every seat so that the previous dealer loses the mark. A null dealer, or a game that uses
// none, clears it everywhere.
void TurnBasedGame::SetDealer(const PlayerActor* dealer) {
    for (PlayerActor* seat : players) seat->SetDealerStatus(UseDealerPlayer() && seat == dealer);
}

void TurnBasedGame::StopPlayerTimers() {
    for (PlayerActor* seat : players) seat->StopTime();
}

}  // namespace tessel
