/*
 * Ties the table's commands to the hub's events and reads the messages of play from server
 * objects. A message can come about in two ways: Parse fills it from the server's data, or, for
 * some types, a constructor builds it from local values. Both ways keep the same rules, such as
 * hands sorted for display and a bid map that is never left empty, so readers need not know where
 * a message came from.
 */
#include "protocol/batak/BatakMessages.h"

#include "net/CommandRegistry.h"
#include "net/SFSUtils.h"
#include "protocol/table/CardLists.h"

namespace tessel::batak {
namespace {

using namespace ServerGameCmds;
using CardLists::Join;
using CardLists::Sorted;

// Nothing in this file uses the object by name; it exists to hand over the lambda that pairs
// commands with events. Several of these commands, such as SELECT_BID, are also sent by the
// requests, so one name serves both directions.
const CommandFamily batakCommands([](CommandRegistry& commands, SFSObserver& hub) {
    commands.AddResponse(SELECT_BID, hub.OnSelectBid);
    commands.AddResponse(SELECT_BLIND_NIL, hub.OnSelectBidBlindNill);
    commands.AddResponse(SELECT_TRUMP_SUIT, hub.OnSelectTrumpSuit);
    commands.AddResponse(TURN_FINISH, hub.OnTurnFinish);
    commands.AddResponse(FIRST_SPADE, hub.OnFirstSpade);
    commands.AddResponse(OPEN_HAND, hub.OnOpenHand);
    commands.AddResponse(OPEN_PAIR_HAND, hub.OnPairHand);
    commands.AddResponse(DIG_IN_CARDS, hub.OnDigInCards);
    commands.AddResponse(SWAP_CARDS, hub.OnSwapCards);
});

/// A seat that is named twice keeps its place and takes the later count.
VictimCounts ReadVictims(const SFSArray& entries) {
    VictimCounts victims;
    for (const sfs::SFSValue& entry : entries) {
        const int seat = entry.As<SFSObject>().Get<int>("playerId");
        const int count = entry.As<SFSObject>().Get<int>("cardNumber");
        // Searching a list keeps the seats in the order they arrived, which a map sorted by seat
        // would lose. The entries (2, 1), (0, 3), (2, 4) give (2, 4), (0, 3).
        const auto known = std::ranges::find(victims, seat, &VictimCounts::value_type::first);
        if (known == victims.end()) {
            victims.emplace_back(seat, count);
        } else {
            known->second = count;
        }
    }
    return victims;
}

}  // namespace

// The flags canSelectSuit and canDigInCard are derived from their lists. They read the members
// through this->, because the parameters of the same name have already been moved from. That works
// only while each list is declared before its flag in the class, since members are initialised in
// declaration order.
AvailableMovesViewModel::AvailableMovesViewModel(int currentPlayerId, std::vector<int> cards,
                                                 std::vector<int> availableBids, std::vector<Suits> availableSuits,
                                                 std::optional<std::vector<int>> diggableCards, bool canSwap,
                                                 VictimCounts victimsCardCount, bool isPassableBid)
    : BaseOfAvailableMovesViewModel(currentPlayerId),
      cards(std::move(cards)),
      availableBids(std::move(availableBids)),
      availableSuits(std::move(availableSuits)),
      canSelectSuit(!this->availableSuits.empty()),
      diggableCards(std::move(diggableCards)),
      canDigInCard(this->diggableCards.has_value()),
      canSwap(canSwap),
      victimsCardCount(std::move(victimsCardCount)),
      isPassableBid(isPassableBid) {}

bool AvailableMovesViewModel::CanSelectForDigIn(int cardId) const {
    // An absent list admits any card, but a present and empty one admits none. With the list 5, 9,
    // card 9 passes and card 7 does not.
    return !diggableCards || std::ranges::count(*diggableCards, cardId) > 0;
}

QString AvailableMovesViewModel::ToString() const {
    const QString choices = QString("\nCanSelectSuit: %1\nCanDigInCard: %2\nCanSwap: %3");
    // Each arg call fills the lowest-numbered placeholder left, so the calls must keep the order
    // of the labels.
    return BaseOfAvailableMovesViewModel::ToString() + "\nCards : " + Join(cards) + "\nBids: " + Join(availableBids) +
           choices.arg(canSelectSuit).arg(canDigInCard).arg(canSwap);
}

void AvailableMovesViewModel::Parse(const SFSObject& data) {
    BaseOfAvailableMovesViewModel::Parse(data);
    cards = data.Get<std::vector<int>>("playableCards");
    availableBids = data.Get<std::vector<int>>("availableBids");
    canSelectSuit = data.Get<bool>("canSelectSuit");
    canSelectBidBlindNil = data.Get<bool>("canSelectBidBlindNil");
    // Taken from the server's flag, not derived from a list as in the constructor. This method
    // does not touch diggableCards, so in a default-built message it stays absent and
    // CanSelectForDigIn accepts any card.
    canDigInCard = data.Get<bool>("digInCard");
    canSwap = data.Get<bool>("swapCard");
    victimsCardCount = ReadVictims(data.Get<SFSArray>("victimCards"));

    // Only tutorials narrow these two choices.
    if (canSelectSuit) availableSuits = {Suits::CLUBS, Suits::DIAMONDS, Suits::HEARTS, Suits::SPADES};
    isPassableBid = true;
}

SelectBidViewModel::SelectBidViewModel(int currentPlayerId, int nextPlayerId, std::map<int, int> bids,
                                       int currentPlayerBid, int nextStateTimer, bool isSabotage, bool isPassable)
    : nextPlayerId(nextPlayerId),
      currentPlayerId(currentPlayerId),
      playerBids(std::move(bids)),
      currentPlayerBid(currentPlayerBid),
      nextStateTimer(nextStateTimer),
      isSabotage(isSabotage),
      isPassable(isPassable) {
    // The parameter is called bids, so playerBids is the member, already filled. With no bids
    // given, seat 2 bidding 5 yields a map holding just 2 and 5; a filled map is left as it is.
    if (playerBids.empty()) playerBids[currentPlayerId] = currentPlayerBid;
}

void SelectBidViewModel::Parse(const SFSObject& data) {
    currentPlayerId = data.Get<int>("currentPlayerId");
    nextPlayerId = data.Get<int>("nextPlayerId");
    currentPlayerBid = ReadOr(data, "bid", 0);
    nextStateTimer = ReadOr(data, "nextStateTimer", 0);
    for (const sfs::SFSValue& entry : ReadOr<SFSArray>(data, "playersBids")) {
        const SFSObject& seat = entry.As<SFSObject>();
        // Assignment by key means that a seat listed twice keeps its last bid.
        playerBids[seat.Get<int>("playerId")] = seat.Get<int>("bid");
    }
    // Has to follow the loop and the reading of the bid: only then is it known whether the list
    // brought any seat, and the single bid is ready to stand in.
    if (playerBids.empty()) playerBids[currentPlayerId] = currentPlayerBid;
    isSabotage = ReadOr(data, "isSabotage", false);
}

void SelectBidBlindNilViewModel::Parse(const SFSObject& data) {
    // A missing flag counts as a refusal of blind nil.
    isBidBlindNil = ReadOr(data, "bidBlindNil", false);
    playerId = data.Get<int>("playerId");
}

void SelectTrumpSuitViewModel::Parse(const SFSObject& data) {
    // Kept as the plain number, the form the constructor also produces by casting a Suits value.
    suitId = data.Get<int>("suitId");
    currentPlayerId = data.Get<int>("currentPlayerId");
    nextPlayerId = data.Get<int>("nextPlayerId");
}

void TurnFinishViewModel::Parse(const SFSObject& data) {
    turnWinner = data.Get<int>("turnWinner");
}

// Sorts just as Parse does, so a hand built locally shows in the same order as one from the
// server.
OpenHandViewModel::OpenHandViewModel(int playerId, std::vector<int> cards)
    : cards(Sorted(std::move(cards))), playerId(playerId) {}

void OpenHandViewModel::Parse(const SFSObject& data) {
    cards = Sorted(data.Require<std::vector<int>>("cards"));
    playerId = data.Get<int>("playerId");
}

PairHandViewModel::PairHandViewModel(std::vector<int> cards) : cards(Sorted(std::move(cards))) {}

void PairHandViewModel::Parse(const SFSObject& data) {
    cards = Sorted(data.Require<std::vector<int>>("cards"));
}

QString DigInCardsViewModel::ToString() const {
    // One filled list is enough for the full text; only when both are empty is the player left
    // out.
    if (newCards.empty() && oldCards.empty()) return "Empty";
    return "PlayerId: " + QString::number(playerId) + "\nNewCards: " + Join(newCards) + "\nOldCards: " + Join(oldCards);
}

void DigInCardsViewModel::Parse(const SFSObject& data) {
    newCards = data.Get<std::vector<int>>("newCards");
    oldCards = data.Get<std::vector<int>>("oldCards");
    playerId = data.Get<int>("playerId");
}

SwapCardsViewModel::SwapCard SwapCardsViewModel::SwapCard::From(const SFSObject& data) {
    // Designated initialisers must follow the order in which the struct declares its fields, so a
    // new field needs the same place in both.
    return {
        .perpetratorId = data.Get<int>("perpetratorId"),
        .victimId = data.Get<int>("victimId"),
        .takenCards = data.Get<std::vector<int>>("takenCards"),
        .givenCards = data.Get<std::vector<int>>("givenCards"),
    };
}

QString SwapCardsViewModel::ToString() const {
    QStringList lines;
    for (const SwapCard& swap : swapCards) {
        const QString seats = QString("Perpetrator: %1 Victim: %2").arg(swap.perpetratorId).arg(swap.victimId);
        lines.append(seats + " Given: " + Join(swap.givenCards) + " Taken: " + Join(swap.takenCards));
    }
    return lines.isEmpty() ? "Empty" : lines.join('\n');
}

void SwapCardsViewModel::Parse(const SFSObject& data) {
    nextStateTimer = ReadOr(data, "nextStateTimer", 0);
    // The key here is nextPlayer, while the bid and trump messages use nextPlayerId.
    nextPlayerId = data.Get<int>("nextPlayer");
    // From is passed as the reader for a single entry of the list.
    swapCards = SFSUtils::GetArray(data.Require<SFSArray>("swapCardList"), SwapCard::From);
}

}  // namespace tessel::batak
