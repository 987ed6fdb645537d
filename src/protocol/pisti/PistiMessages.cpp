/*
 * Fills the Pisti table's view models from server data and ties two commands to the hub members
 * that publish them. Where a message extends a shared table message, the base class parses first
 * and the Pisti fields follow. Pisti counts arrive as a list of their own beside the round scores,
 * so one helper merges them into score entries that already exist, both for a synced player and
 * for the score lines of a finished round or game.
 */
#include "protocol/pisti/PistiMessages.h"

#include "net/CommandRegistry.h"
#include "net/SFSUtils.h"
#include "protocol/table/CardLists.h"

namespace tessel::pisti {
namespace {

const CommandFamily pistiCommands([](CommandRegistry& commands, SFSObserver& hub) {
    commands.AddResponse(ServerGameCmds::BLUFF_CALL, hub.OnBluffCall);
    commands.AddResponse(ServerGameCmds::COLLECT_CARDS, hub.OnCollectCards);
});

// Writes only into the entries that `rounds` already holds, so the scores must be in place before
// this call; an empty list stays empty. The list's size goes to the reader because the loop
// indexes `counts` once per round and relies on it being at least that long.
void ReadPistiCounts(const SFSObject& data, std::vector<RoundScore>& rounds) {
    const std::vector<int> counts = CardLists::ReadParallel(data, "pistiCounter", rounds.size());
    for (size_t round = 0; round < rounds.size(); ++round) rounds[round].pistiCounter = counts[round];
}

}  // namespace

void AvailableMovesViewModel::Parse(const SFSObject& data) {
    BaseOfAvailableMovesViewModel::Parse(data);
    // All three flags fall back to false, so a message that names none of them makes `IsMyTurn()`
    // false.
    canMakeBluff = ReadOr(data, "canMakeBluff", false);
    canPlayCard = ReadOr(data, "canPlayCard", false);
    canResponseBluff = ReadOr(data, "canResponseBluff", false);
}

void PlayCardViewModel::Parse(const SFSObject& data) {
    BaseOfPlayCardViewModel::Parse(data);
    isBluff = data.Get<bool>("isBluff");
}

void BluffCallViewModel::Parse(const SFSObject& data) {
    isBluff = data.Get<bool>("bluffCall");
    playerId = data.Get<int>("currentPlayerId");
}

void CollectCardsViewModel::Parse(const SFSObject& data) {
    discardedCards = ReadOr<std::vector<int>>(data, "discardedCards");
    closedCards = ReadOr<std::vector<int>>(data, "closedCards");
    winnerPlayerId = data.Get<int>("winnerPlayerId");
    // The fallback equals the field's initial value, so a message without the key still reads as
    // no bluffed card.
    bluffCardId = ReadOr(data, "bluffCardId", -1);
    totalScore = ReadOr(data, "totalScore", 0);
    totalPisti = ReadOr(data, "totalPisti", 0);
}

void DealCardsViewModel::Parse(const SFSObject& data) {
    BaseOfDealCardsViewModel::Parse(data);
    groundCards = data.Require<std::vector<int>>("stack");
    isFirstTime = data.Get<bool>("isFirstTime");
}

void SyncGameStateViewModel::PlayerState::Parse(const SFSObject& data) {
    BasePlayerState::Parse(data);
    collectedCardCount = data.Get<int>("collectedCardNumber");
    currentRoundScore.score = data.Get<int>("currentRoundScore");
    currentRoundScore.pistiCounter = data.Get<int>("currentPistiCounter");
    // Has to follow the base Parse, which sees to the inherited `scores`. The round in progress is
    // kept apart, in `currentRoundScore`.
    ReadPistiCounts(data, scores);
}

void SyncGameStateViewModel::Parse(const SFSObject& data) {
    BaseOfSyncGameStateViewModel::Parse(data);
    groundCards = data.Require<std::vector<int>>("stack");
    deckCardCount = data.Get<int>("deckCardNumber");
    isBluff = data.Get<bool>("isBluff");
    // The type given here must be the one `PlayerStates()` asks for, since that method hands the
    // states out as this PlayerState.
    ParsePlayerStates<PlayerState>(data);
}

PistiPlayerScore::PistiPlayerScore(const SFSObject& data) : PlayerScore(data) {
    ReadPistiCounts(data, scores);
}

// The counts land in the inherited `scores`, so a caller that holds the line as a plain
// PlayerScore loses nothing.
std::shared_ptr<PlayerScore> FinishRoundViewModel::GetPlayerScore(const SFSObject& line) const {
    return std::make_shared<PistiPlayerScore>(line);
}

std::shared_ptr<PlayerScore> FinishGameViewModel::GetPlayerScore(const SFSObject& line) const {
    return std::make_shared<PistiPlayerScore>(line);
}

}  // namespace tessel::pisti
