/*
 * Turns the server's draw, discard, indicator and pair messages into typed objects, and ties eight
 * of the commands to signals on the hub. Each Parse copies named keys into public fields, after
 * the base class has read its own where that base has a Parse to call. The value constructors
 * build some of the same messages without server data. Key names are part of the wire format and
 * differ in places from the field names, so a field can be renamed freely but a key cannot.
 */
#include "protocol/okey/OkeyMessages.h"

#include "net/CommandRegistry.h"
#include "net/SFSUtils.h"

namespace tessel::okey {
namespace {

using namespace ServerGameCmds;

// Pairs a command name with the hub signal for its message. The dealt hand, the discard and the
// available moves are parsed below but have no entry in this family.
const CommandFamily okeyCommands([](CommandRegistry& commands, SFSObserver& hub) {
    commands.AddResponse(TAKE_CARD_FROM_DECK, hub.OnTakeCardFromDeck);
    commands.AddResponse(TAKE_CARD_FROM_PLAYER, hub.OnTakeCardFromPlayer);
    commands.AddResponse(GIVE_BACK_CARD, hub.OnGiveBackCard);
    commands.AddResponse(PLAYER_TOOK_CARD, hub.OnPlayerTookCard);
    commands.AddResponse(STACK_JOINED_TO_DECK, hub.OnStackJoinedToDeck);
    commands.AddResponse(SHOW_INDICATOR, hub.OnShowIndicator);
    commands.AddResponse(GO_PAIR, hub.OnGoPair);
    commands.AddResponse(TRY_FINISH_GAME_FAILED, hub.OnTryFinishGameFailed);
});

// The calls to arg() with several values take strings only, and a bool given to arg() alone would
// print as 1 or 0.
QString Bool(bool value) {
    return value ? "True" : "False";
}

}  // namespace

// There is no parameter for canOpenHand: it is true when pairs or runs and sets may be opened, so
// false and true give true. The initialisers read the parameters, not the members of the same
// name, so it does not matter that canOpenHand is set before canOpenHandPair.
AvailableMovesViewModel::AvailableMovesViewModel(int currentPlayerId, bool canPlayCard, bool canTakeCard,
                                                 bool canShowIndicator, bool canTakeCardFromPlayer,
                                                 bool canCollectCards, bool canGiveBackCard, bool canAddCard,
                                                 std::optional<int> lastTookCardFromPlayer, bool canGoPair,
                                                 bool canOpenHandPair, bool canOpenHandRunSet, bool canMeld)
    : BaseOfAvailableMovesViewModel(currentPlayerId),
      canPlayCard(canPlayCard),
      canTakeCard(canTakeCard),
      canShowIndicator(canShowIndicator),
      canTakeCardFromPlayer(canTakeCardFromPlayer),
      canCollectCards(canCollectCards),
      canGiveBackCard(canGiveBackCard),
      canOpenHand(canOpenHandPair || canOpenHandRunSet),
      canAddCard(canAddCard),
      lastTookCardFromPlayer(lastTookCardFromPlayer),
      canGoPair(canGoPair),
      canOpenHandPair(canOpenHandPair),
      canOpenHandRunSet(canOpenHandRunSet),
      canMeld(canMeld) {}

QString AvailableMovesViewModel::ToString() const {
    // One arg() call fills all three places in a single pass, so a percent sign in the base text
    // is not taken for a placeholder.
    QString text = QString("%1\nCanPlayCard:%2\nCanTakeCard:%3\n")
                       .arg(BaseOfAvailableMovesViewModel::ToString(), Bool(canPlayCard), Bool(canTakeCard));
    text += QString("CanShowIndicator:%1\nCanTakeCardFromPlayer:%2\n")
                .arg(Bool(canShowIndicator), Bool(canTakeCardFromPlayer));
    text += QString("CanCollectCards:%1\nCanGiveBackCard:%2\nCanOpenHand:%3\n")
                .arg(Bool(canCollectCards), Bool(canGiveBackCard), Bool(canOpenHand));
    // The text ends here without a line break; lastTookCardFromPlayer and the four tutorial
    // switches are not printed.
    return text + QString("CanAddCard:%1").arg(Bool(canAddCard));
}

// The four tutorial switches are not read, so they keep their default of true on a parsed message.
// Here canOpenHand comes straight from the server instead of being derived as in the constructor.
void AvailableMovesViewModel::Parse(const SFSObject& data) {
    BaseOfAvailableMovesViewModel::Parse(data);
    canPlayCard = data.Get<bool>("canPlayCard");
    canTakeCard = data.Get<bool>("canTakeCard");
    canShowIndicator = data.Get<bool>("canShowIndicator");
    canTakeCardFromPlayer = data.Get<bool>("canTakeCardFromPlayer");
    canCollectCards = data.Get<bool>("canCollectCards");
    canGiveBackCard = data.Get<bool>("canGiveBackCard");
    canOpenHand = data.Get<bool>("canOpenHand");
    canAddCard = data.Get<bool>("canAddCard");
    // Find leaves the optional empty when there is no such tile, which a plain int could not tell
    // from a tile id.
    lastTookCardFromPlayer = data.Find<int>("lastTookCardFromPlayer");
}

DealCardsViewModel::DealCardsViewModel(std::vector<int> cards, int middleCardId, int deckSize,
                                       std::vector<int> specialCardIds)
    : BaseOfDealCardsViewModel(std::move(cards)),
      middleCardId(middleCardId),
      deckSize(deckSize),
      specialCardIds(std::move(specialCardIds)) {}

void DealCardsViewModel::Parse(const SFSObject& data) {
    BaseOfDealCardsViewModel::Parse(data);
    middleCardId = data.Get<int>("middleCardId");
    deckSize = data.Get<int>("deckSize");
    // The key is singular although it holds a list.
    specialCardIds = data.Require<std::vector<int>>("specialCardId");
}

void PlayCardViewModel::Parse(const SFSObject& data) {
    BaseOfPlayCardViewModel::Parse(data);
    penaltytPoint = data.Get<int>("penaltyPoint");
}

void TakeCardFromDeckViewModel::Parse(const SFSObject& data) {
    currentPlayerId = data.Get<int>("currentPlayerId");
    takeCardId = data.Get<int>("takeCardId");
    deckSize = data.Get<int>("deckSize");
}

// Shared by the messages for taking a discard, giving it back and showing the indicator, which add
// no fields; a change to these keys affects all three.
void SeatAndTileViewModel::Parse(const SFSObject& data) {
    currentPlayerId = data.Get<int>("currentPlayerId");
    cardId = data.Get<int>("cardId");
}

void PlayerTookCardViewModel::Parse(const SFSObject& data) {
    takeCardCount = data.Get<int>("takeCardCount");
    // This message names the stack size deckCardCount, where the others say deckSize.
    deckCardCount = data.Get<int>("deckCardCount");
    currentPlayerId = data.Get<int>("currentPlayerId");
}

void StackJoinedToDeckViewModel::Parse(const SFSObject& data) {
    // A message without the key gives 48, not the 0 that the field starts with.
    deckSize = ReadOr(data, "deckSize", 48);
}

void GoPairViewModel::Parse(const SFSObject& data) {
    playerId = data.Get<int>("playerId");
}

void TryFinishGameFailedViewModel::Parse(const SFSObject& data) {
    playerId = data.Get<int>("playerId");
}

}  // namespace tessel::okey
