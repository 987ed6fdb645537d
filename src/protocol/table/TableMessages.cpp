/*
 * Connects table commands to the hub's events and reads the messages that carry data. The two
 * CommandFamily objects pair each command with one event: the first holds events common to the
 * tables, the second those whose classes depend on the family. The Parse methods below then fill
 * the plain fields that listeners read. SendGiftViewModel can also be built from a request,
 * without a server message.
 */
#include "protocol/table/TableMessages.h"

#include "net/CommandRegistry.h"
#include "net/SFSUtils.h"
#include "protocol/table/BaseOfSyncGameStateViewModel.h"
#include "protocol/table/FinishMessages.h"
#include "protocol/table/TableRequests.h"
#include "protocol/table/TurnMessages.h"

namespace tessel {
namespace {

using namespace ServerGameCmds;

const CommandFamily tableEvents([](CommandRegistry& commands, SFSObserver& hub) {
    commands.AddResponse(PREPARE_GAME_ROOM, hub.OnPrepareGameRoom);
    commands.AddResponse(START_GAME, hub.OnStartingGame);
    commands.AddResponse(STARTING_NEW_GAME, hub.OnStartNewGame);
    commands.AddResponse(TURN_START, hub.OnTurnStart);
    commands.AddResponse(ADD_SLACK, hub.OnAddSlack);
    commands.AddResponse(TIMES_OVER_IN_GAME_ROOM, hub.OnSlackInGame);
    commands.AddResponse(BREAK_POT, hub.OnBreakPot);
    commands.AddResponse(SEND_GIFT, hub.OnSendGift);
    commands.AddResponse(UP_FROM_SIT, hub.OnUpFromSit);
    commands.AddResponse(SIT_BACK, hub.OnSitBack);
    // This command belongs to the zone, not the game, so the using directive above does not cover
    // it.
    commands.AddResponse(ServerZoneCmds::LEAVE_ROOM_FAILED, hub.OnLeaveRoomFailed);
});

/// Each table has the hub build these as its own family's classes.
const CommandFamily familyCommands([](CommandRegistry& commands, SFSObserver& hub) {
    // A command whose message differs between families belongs in this group, not in tableEvents.
    commands.AddResponse(STARTING_NEW_ROUND, hub.OnStartNewRound);
    commands.AddResponse(AVAILABLE_MOVES, hub.OnAvailableMoves);
    commands.AddResponse(DEAL_CARDS, hub.OnDealCards);
    commands.AddResponse(PLAY_CARD, hub.OnPlayCard);
    commands.AddResponse(SYNC_GAME_STATE, hub.OnSyncGameState);
    commands.AddResponse(FINISH_ROUND, hub.OnFinishRound);
    commands.AddResponse(FINISH_GAME, hub.OnFinishGame);
});

}  // namespace

// A missing countdown counts as 5, while an object that was never parsed holds 0.
void StartingGameViewModel::Parse(const SFSObject& data) {
    timeLeft = ReadOr(data, "timeLeft", 5);
}

// RemainingSlackCount subtracts these two counts: a maximum of 3 with 1 missed leaves 2, and with
// both keys missing it gives 0.
void AddSlackViewModel::Parse(const SFSObject& data) {
    canSitBack = ReadOr(data, "canSitBack", false);
    slackCount = ReadOr(data, "slackCount", 0);
    maxSlack = ReadOr(data, "maxSlack", 0);
}

void BreakPotViewModel::Parse(const SFSObject& data) {
    playerId = data.Get<int>("playerId");
}

void CustomLeaveRoomFailedViewModel::Parse(const SFSObject& data) {
    // The number is cast directly, so 2 becomes IS_PLAYING_NOT_MATCH; the enum values must keep
    // matching the server's codes.
    reason = LeaveRoomFailedReasons(data.Get<int>("errorCode"));
}

// Copies the same three fields that Parse reads, so listeners get the same content from either
// source.
SendGiftViewModel::SendGiftViewModel(const SendGiftRequest& request)
    : senderPlayerId(request.senderPlayerId), toPlayers(request.toPlayers), giftId(request.giftId) {}

void SendGiftViewModel::Parse(const SFSObject& data) {
    senderPlayerId = data.Get<int>("senderPlayerId");
    toPlayers = data.Get<std::vector<int>>("toPlayers");
    giftId = data.Get<int>("giftId");
}

}  // namespace tessel
