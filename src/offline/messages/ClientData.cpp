/*
 * Turns the engine's models into messages and reads a player's moves back out of requests. Each
 * public ClientData constructor delegates to the private one with a model name for logs, a command
 * and a parameter object, so building a message copies what it needs from the model. The row
 * helpers flatten maps and lists of seats into arrays of objects for those constructors. The Read
 * functions go the other way: they pick named parameters from a request and leave the model's
 * other fields at their defaults. The string keys are the message format, so renaming a model
 * field must not change them.
 */
#include "offline/messages/ClientData.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "net/ServerGameCmds.h"
#include "platform/system/Error.h"

namespace tessel::offline {
namespace {

using namespace ServerGameCmds;

// Flattens a map from seat to number into one object per seat. std::map iterates by ascending key,
// so the rows come out by player id: {2: 0, 1: 3} with the key "bid" becomes playerId 1 with bid
// 3, then playerId 2 with bid 0. An empty map gives an empty array.
SFSArray RowsBySeat(const std::map<int, int>& values, const QString& key) {
    SFSArray rows;
    for (const auto& [playerId, value] : values) rows.Add(SFSObject{{"playerId", playerId}, {key, value}});
    return rows;
}

// Serves both the end of a round and the end of the game, so a changed key here alters both
// messages. The rows keep the order of `scores`.
SFSArray ScoreRows(const std::vector<FinishGameScore>& scores) {
    SFSArray rows;
    for (const FinishGameScore& score : scores) {
        // The name, experience and coin are constants and not read from the score; they keep the
        // row's set of keys complete.
        rows.Add(SFSObject{{"playerId", score.playerId},
                           {"place", score.place},
                           {"hasPot", score.hasPot},
                           {"roundScores", score.roundScores},
                           {"totalScore", score.totalScore},
                           {"isKing", score.isKing},
                           {"name", ""},
                           {"experience", 0},
                           {"coin", 0},
                           {"jackpotBreakRound", score.jackpotBreakRound},
                           {"bids", score.bids},
                           {"takenHandsOnRounds", score.takenHandsOnRounds}});
    }
    return rows;
}

// One row per seat in the order of the list. The "playerId" in the row, not its position, tells
// whose it is.
SFSArray SeatRows(const std::vector<PlayerGameStateModel>& seats) {
    SFSArray rows;
    for (const PlayerGameStateModel& seat : seats) {
        rows.Add(SFSObject{{"scores", seat.scores},
                           {"gift", seat.gift},
                           {"playerId", seat.playerId},
                           {"stackCardId", seat.stackCardId},
                           {"bid", seat.bid},
                           {"wonTurn", seat.wonTurn},
                           {"hasPot", seat.hasPot}});
    }
    return rows;
}

// Renders one parameter for the log. Cards is a plain vector of int, so the type alone cannot tell
// cards from other numbers, and the key decides: "stack", "cards" and "ownCards" get card names,
// while a list of bids stays numeric.
QString ValueText(const QString& key, const sfs::SFSValue& value) {
    const bool namesCards = key == "stack" || key.endsWith("cards", Qt::CaseInsensitive);
    if (const Cards* cards = value.If<Cards>(); cards && namesCards) return Card::getCardListString(*cards);
    // A QJsonDocument holds an array or an object at its top, not a bare value. The value is
    // therefore wrapped in an array and the two brackets are cut off again: 3 becomes [3], then 3.
    // This needs the compact format, since the indented one adds line breaks around the brackets.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value.ToJsonValue()}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(wrapped.sliced(1).chopped(1));
}

}  // namespace

ClientData::ClientData(const StartGameModel&) : ClientData("StartGameModel", STARTING_NEW_GAME, {}) {}

ClientData::ClientData(const StartNewRoundModel& model)
    : ClientData("StartNewRoundModel", STARTING_NEW_ROUND,
                 {{"starterPlayerId", model.starterPlayerId}, {"extraRoundNumber", model.extraRoundNumber}}) {}

ClientData::ClientData(const PlayerHand& model)
    : ClientData("PlayerHand", DEAL_CARDS, {{"cards", model.cards}, {"playerId", model.playerId}}) {}

// Some keys differ from the model's names: `availableCards` goes out as "playableCards" and
// `selectTrumpSuit` as "canSelectSuit". The map of victims becomes rows that hold a "cardNumber"
// for each seat.
ClientData::ClientData(const AvailableMovesModel& model)
    : ClientData("AvailableMovesModel", AVAILABLE_MOVES,
                 {{"playableCards", model.availableCards},
                  {"availableBids", model.availableBids},
                  {"canSelectSuit", model.selectTrumpSuit},
                  {"currentPlayerId", model.currentPlayerId},
                  {"digInCard", model.digInCard},
                  {"swapCard", model.swapCard},
                  {"victimCards", RowsBySeat(model.victimPlayerAndCardCount, "cardNumber")}}) {}

// The bids of all seats in the map travel with the new one. "nextStateTimer" is a constant 0 and
// does not come from the model.
ClientData::ClientData(const SelectBidModel& model)
    : ClientData("SelectBidModel", SELECT_BID,
                 {{"bid", model.bid},
                  {"currentPlayerId", model.currentPlayerId},
                  {"nextPlayerId", model.nextPlayerId},
                  {"playersBids", RowsBySeat(model.playersBids, "bid")},
                  {"nextStateTimer", 0}}) {}

ClientData::ClientData(const SelectTrumpSuitModel& model)
    : ClientData("SelectTrumpSuitModel", SELECT_TRUMP_SUIT,
                 {{"suitId", model.suitId},
                  {"currentPlayerId", model.currentPlayerId},
                  {"nextPlayerId", model.nextPlayerId}}) {}

ClientData::ClientData(const OpenHandModel& model)
    : ClientData("OpenHandModel", OPEN_HAND, {{"playerId", model.playerId}, {"cards", model.cards}}) {}

ClientData::ClientData(const PairHandModel& model)
    : ClientData("PairHandModel", OPEN_PAIR_HAND, {{"cards", model.cards}}) {}

ClientData::ClientData(const DigInCardsModel& model)
    : ClientData("DigInCardsModel", DIG_IN_CARDS,
                 {{"newCards", model.newCards}, {"oldCards", model.oldCards}, {"playerId", model.playerId}}) {}

// Writes other fields than ReadSwapCardData fills: the two have just `perpetratorId` in common, so
// a swap read from a request does not yet hold the victim, taken and given cards sent here.
ClientData::ClientData(const SwapCardDataModel& model)
    : ClientData("SwapCardDataModel", SWAP_CARDS,
                 {{"perpetratorId", model.perpetratorId},
                  {"victimId", model.victimId},
                  {"takenCards", model.takenCards},
                  {"givenCards", model.givenCards}}) {}

ClientData::ClientData(const PlayCardModel& model)
    : ClientData("PlayCardModel", PLAY_CARD,
                 {{"cardId", model.cardId},
                  {"currentPlayerId", model.currentPlayerId},
                  {"nextPlayerId", model.nextPlayerId}}) {}

ClientData::ClientData(const FirstSpadeModel&) : ClientData("FirstSpadeModel", FIRST_SPADE, {}) {}

ClientData::ClientData(const TurnFinishModel& model)
    : ClientData("TurnFinishModel", TURN_FINISH,
                 {{"turnWinner", model.turnWinner}, {"turnWinnerPoints", model.turnWinnerPoints}}) {}

// The keys are short here: "igf" carries whether the game has finished and "rr" the score rows.
ClientData::ClientData(const FinishRoundModel& model)
    : ClientData("FinishRoundModel", FINISH_ROUND,
                 {{"extraRoundNumber", model.extraRoundNumber},
                  {"igf", model.gameFinished},
                  {"rr", ScoreRows(model.playerScores)}}) {}

ClientData::ClientData(const FinishGameModel& model)
    : ClientData("FinishGameModel", FINISH_GAME, {{"scores", ScoreRows(model.scores)}}) {}

// The values in the list are sent in every sync. The optional hands follow in the body, which runs
// once the delegated constructor has filled `params`.
ClientData::ClientData(const SyncGameStateModel& model)
    : ClientData("SyncGameStateModel", SYNC_GAME_STATE,
                 {{"stack", model.stack},
                  {"currentPlayerId", model.currentPlayerId},
                  {"openHandPlayerId", model.openHandPlayerId},
                  {"cardDealerPlayerId", model.cardDealerPlayerId},
                  {"trumperPlayerId", model.trumperPlayerId},
                  {"trumpSuitId", model.trumpSuitId},
                  {"currentRound", model.currentRound}}) {
    // A hand that the model does not have leaves its key out altogether, which a receiver can tell
    // apart from a key with an empty list.
    if (model.ownCards) params.Put("ownCards", *model.ownCards);
    if (model.openedCards) params.Put("openedCards", *model.openedCards);
    if (model.pairCards) params.Put("pairCards", *model.pairCards);
    params.Put("playerGameStates", SeatRows(model.playerGameStates)).Put("firstTrump", model.firstTrump);
}

// The fields appear in the iteration order of `params`. A message without parameters gives just
// the name and braces, as in FirstSpadeModel{}.
QString ClientData::ToString() const {
    QStringList fields;
    for (const auto& [key, value] : params) fields.append(key + '=' + ValueText(key, value));
    return modelName + '{' + fields.join(", ") + '}';
}

SFSObject getPlayerHandAsSFSObject(const DealCardsModel& deal, int playerId) {
    // The ClientData is a temporary and toSFSObject() returns a reference into it. Returning by
    // value copies the parameters before the temporary dies at the end of the statement; a
    // reference as the return type would dangle.
    return ClientData(*Require(deal.getPlayerHandByPlayerId(playerId), "The seat's hand")).toSFSObject();
}

// Only the card comes from the request. The current and next player keep the model's defaults, so
// the caller has to know whose move it is.
PlayCardModel ReadPlayCard(const SFSObject& request) {
    return {.cardId = request.Require<int>("cardId")};
}

SelectBidModel ReadSelectBid(const SFSObject& request) {
    return {.bid = request.Require<int>("bid")};
}

SelectTrumpSuitModel ReadSelectTrumpSuit(const SFSObject& request) {
    return {.suitId = request.Require<int>("suitId")};
}

// Gathers the chosen cards by seat in `playerCardMap`. An empty "perpetratorsCards" leaves the map
// empty.
SwapCardDataModel ReadSwapCardData(const SFSObject& request) {
    SwapCardDataModel swap{.perpetratorId = request.Require<int>("perpetratorId")};
    for (const sfs::SFSValue& entry : request.Require<SFSArray>("perpetratorsCards")) {
        const SFSObject& row = entry.As<SFSObject>();
        // Assigning through the index means that a second row for the same seat replaces the first
        // instead of adding to it.
        swap.playerCardMap[row.Require<int>("playerId")] = row.Require<Cards>("cards");
    }
    return swap;
}

}  // namespace tessel::offline
