/*
 * Runs a Batak table on the offline engine. Moves enter through OnMove and go straight to the
 * engine, which answers through the listener callbacks below; these turn its events into messages,
 * pauses and, in onAvailableMoves, the next offered turn. Cards come from the table through
 * TableDealer, and a finished round goes back to it through FinishRound. Swaps are the one event
 * kept for later: they are collected first and shown just before the next offer.
 */
#include "devserver/games/TrickMessages.h"
#include "offline/rules/CreateBatakGame.h"
#include "offline/rules/variants/ThreeFiveEight.h"
#include "platform/system/Error.h"

namespace tessel::devserver {
namespace {

using namespace offline;

/// The engine's bid for a pass.
constexpr int pass = 0;

/// Deals what the table deals, so that a test can stack the pack.
class TableDealer : public AbstractDealer {
public:
    explicit TableDealer(Table& table) : AbstractDealer(table.Dice()), table(table) {}

private:
    void deal() override {
        // Integer division drops a remainder: 52 cards over 3 seats would give 17 each.
        const int handSize = int(deck.size()) / table.Kind().seats;
        // The number of ground cards is read from the pile already in dealCards, so this call has
        // to come before the next line replaces that pile.
        const Deal cards = table.DealCards(Card::PackSize, handSize, int(dealCards.groundCards.size()));
        dealCards.groundCards = cards.ground;
        // Player ids start at 1 and the dealt hands at index 0.
        for (PlayerHand& hand : dealCards.playerHands) hand.cards = cards.hands[hand.playerId - 1];
    }

    Table& table;
};

/// The five Batak variants, on the app's own engine.
class Batak : public Game, private IBatakGame {
public:
    explicit Batak(Table& table) : Game(table) {
        // The table decides when the game is over.
        const BatakSettings endless{.finishAtScoreMax = INT_MAX, .finishAtScoreMin = INT_MIN};
        engine = CreateBatakGame(table.Kind().type, endless, table.Dice(), std::make_unique<TableDealer>(table));
        // Everything the table tells its players about play starts in these callbacks, so the
        // engine must have this listener before StartRound.
        engine->addListener(this);
    }

    void StartRound(int starter) override {
        // The starter is used for the first round only; startRound takes none, which leaves later
        // openings to the engine.
        engine->getCurrentRound() == 0 ? engine->startGame(starter) : engine->startRound();
    }

    void OnMove(const QString& cmd, const SFSObject& params) override {
        if (cmd == "playcard") return engine->playCard({params.Require<int>("cardId")});
        if (cmd == "selectbid") return engine->selectBid(params.Require<int>("bid"));
        if (cmd == "selecttrumpsuit") return SelectTrump(params.Require<int>("suitId"));
        // This move and the swap exist on one engine type each, hence the detour through Variant.
        if (cmd == "dig_in_cards") return Variant<DiscardGame>().digInCards(params.Require<Cards>("digInCards"));
        if (cmd == "swap_cards") return Swap(params.Require<SFSArray>("swapCardList"));
        throw Error("No such move in Batak");
    }

    void PlayForSeat() override { engine->autoPlay(); }

    // He passes, as the pass button would, rather than take on a contract. Solo has no pass: the hall bids for him.
    void PlayForAbsentPlayer() override {
        // A turn whose bids lack 0, or that has no bids at all, such as one for playing a card,
        // falls through to the engine's own choice.
        if (std::ranges::count(engine->getCurrentAvailableMoves().availableBids, pass) == 0) return PlayForSeat();
        engine->selectBid(pass);
    }

    SFSObject Snapshot(int viewer) const override {
        const SyncGameStateModel state = engine->getGameState(viewer);
        // Until a trump is chosen both trump keys are sent as -1, whatever the engine's state
        // holds in those fields.
        const bool hasTrump = engine->isTrumpSuitSelected();
        SFSObject keys{{"trumpSuitId", hasTrump ? state.trumpSuitId : -1},
                       {"trumperPlayerId", hasTrump ? state.trumperPlayerId : -1},
                       {"openHandPlayerId", state.openHandPlayerId},
                       {"firstTrump", state.firstTrump}};
        if (state.ownCards) keys.Put("ownCards", *state.ownCards);
        if (state.openedCards) keys.Put("openedCards", *state.openedCards);
        if (state.pairCards) keys.Put("pairCards", *state.pairCards);
        // Covers a viewer who asks between the swap announcement and the opening of the turn; once
        // that turn is open the swaps are left out.
        if (!shownSwaps.empty() && !table.OpenTurn()) {
            keys.Put("swap_cards", SwapsSeenBy(viewer)).Put("swapCardRemainingTime", 1500);
        }
        return keys;
    }

    SFSObject SeatSnapshot(int seat) const override {
        const BatakPlayer& player = engine->getPlayerById(seat);
        return {{"stackCardId", player.stackCard}, {"bid", player.bid}, {"wonTurn", engine->getWonCount(seat)}};
    }

private:
    template <class T>
    T& Variant() {
        // The cast gives null when the table runs another variant, so the pointer passes through
        // Require before it is dereferenced.
        return *Require(dynamic_cast<T*>(engine.get()), "A variant with this move");
    }

    void SelectTrump(int suit) {
        if (suit < 0 || suit >= Card::SuitCount) throw Error("No such suit");
        engine->selectTrumpSuit({suit});
    }

    void Swap(const SFSArray& rows) {
        std::map<int, Cards> given;
        for (const sfs::SFSValue& row : rows) {
            // Rows are keyed by victim, so a second row for the same victim replaces the first.
            given[row.As<SFSObject>().Get<int>("victimId")] = row.As<SFSObject>().Get<Cards>("givenCards");
        }
        // The giver is taken from the engine's current player, not from the message.
        Variant<ThreeFiveEight>().selectCardForSwap(engine->getCurrentPlayer().playerId, given);
    }

    /// A seat sees the cards of its own swaps only.
    SFSObject SwapsSeenBy(int seat) const {
        SFSArray rows;
        for (const SwapCardDataModel& swap : shownSwaps) {
            // For a swap between seats 1 and 3, those two get it in full, while seat 2 and any
            // number that is not a seat get observerData().
            const auto seen = seat == swap.perpetratorId || seat == swap.victimId ? swap : swap.observerData();
            rows.Add(SFSObject{{"perpetratorId", seen.perpetratorId},
                               {"victimId", seen.victimId},
                               {"givenCards", seen.givenCards},
                               {"takenCards", seen.takenCards}});
        }
        return {{"swapCardList", rows}, {"nextPlayer", engine->getCurrentPlayer().playerId}, {"nextStateTimer", 0}};
    }

    void AnnounceSwaps() {
        int cardCount = 0;
        for (const SwapCardDataModel& swap : shownSwaps) cardCount += int(swap.givenCards.size());
        // Seats are numbered from 1, so -1 and 0 match no side of a swap and receive the
        // observer's form.
        for (int seat = -1; seat <= table.Kind().seats; ++seat) table.Send(seat, "swap_cards", SwapsSeenBy(seat));
        // The pause grows with the cards given: a delay setting of 500 and 3 cards make 500 * 4 /
        // 1000.0 = 2.0.
        table.Pause(table.FamilySettings().Get<int>("swapCardDelayTime") * (1 + cardCount) / 1000.0);
    }

    void onAvailableMoves(const AvailableMovesModel& moves) override {
        const int seat = moves.currentPlayerId;
        // Moving the collected swaps over empties the list for the next turn, and also clears the
        // swaps shown for the previous one. The announcement and its pause must precede Offer.
        shownSwaps = std::exchange(swaps, {});
        if (!shownSwaps.empty()) AnnounceSwaps();
        SFSArray victims;
        // With an empty victim list the loop body never runs, so the cast to ThreeFiveEight is not
        // reached in other variants. A shortfall of 3 against a last score of 2 offers 2 cards.
        for (const auto& [victim, shortfall] : moves.victimPlayerAndCardCount) {
            // Two seats may share one victim's shortfall.
            const int count = std::min(shortfall, Variant<ThreeFiveEight>().getPlayerLastScore(seat));
            victims.Add(SFSObject{{"playerId", victim}, {"cardNumber", count}});
        }
        // The turn belongs to the seat, but when that seat is the hand opener the trumper answers
        // for it.
        table.Offer({.seat = seat,
                     .moves = {{"playableCards", moves.availableCards},
                               {"availableBids", moves.availableBids},
                               {"canSelectSuit", moves.selectTrumpSuit},
                               {"digInCard", moves.digInCard},
                               {"swapCard", moves.swapCard},
                               {"victimCards", victims}},
                     .answeredBy = seat == engine->getHandOpener() ? engine->getTrumper() : seat});
    }

    void onDealCards(const DealCardsModel& deal) override {
        std::vector<Cards> hands;
        // Index 0 of the list holds the hand of seat 1.
        for (int seat = 1; seat <= table.Kind().seats; ++seat) hands.push_back(deal.getCardsByPlayerId(seat));
        TrickMessages::Deal(table, hands);
    }

    void onSelectBid(const SelectBidModel& bid) override {
        // In 3-5-8 a bid of -1 marks a seat still without a target: 5, -1, 8 sends nothing, and
        // the message goes out once no -1 is left.
        const bool givesTargets = table.Kind().type == GAME_TYPES::GAME358;
        // The targets of 3-5-8 are given one by one, and told once.
        if (givesTargets && std::ranges::any_of(bid.playersBids, [](auto each) { return each.second == -1; })) return;
        TrickMessages::Bid(table, bid.currentPlayerId, bid.bid, bid.nextPlayerId, bid.playersBids);
        if (givesTargets) table.Pause(4);
    }

    void onSelectTrumpSuit(const SelectTrumpSuitModel& trump) override {
        table.Broadcast("selecttrumpsuit", {{"suitId", trump.suitId},
                                            {"currentPlayerId", trump.currentPlayerId},
                                            {"nextPlayerId", trump.nextPlayerId}});
        table.Pause(0.8);
    }

    void onOpenHand(const OpenHandModel& hand) override {
        table.Broadcast("openhand", {{"playerId", hand.playerId}, {"cards", hand.cards}});
    }

    // Goes to the hand's owner alone, unlike onOpenHand, which shows the cards to the whole table.
    void onPairHand(const PairHandModel& hand) override {
        table.Send(hand.playerId, "openpairhand", {{"cards", hand.cards}});
    }

    void onDigInCard(const DigInCardsModel& dig) override {
        const SFSObject shown{{"playerId", dig.playerId}, {"newCards", dig.newCards}};
        // Put works on a copy, so oldCards reaches only the digging player's version and the plain
        // one stays without them.
        table.Send(dig.playerId, "dig_in_cards", SFSObject(shown).Put("oldCards", dig.oldCards), shown);
        table.Pause(table.FamilySettings().Get<int>("digInDelayTime") / 1000.0);
    }

    void onSwapCard(const SwapCardDataModel& swap) override { swaps.push_back(swap); }

    void onPlayCardSuccess(const PlayCardModel& card) override {
        TrickMessages::Card(table, card.currentPlayerId, card.cardId, card.nextPlayerId);
    }

    void onFirstSpade(const FirstSpadeModel&) override { table.Broadcast("firstspade"); }

    void onTurnFinish(const TurnFinishModel& trick) override {
        TrickMessages::TrickTaken(table, trick.turnWinner, trick.turnWinnerPoints);
    }

    void onFinishRound(const FinishRoundModel& round) override {
        RoundResult result;
        result.sides.resize(table.Kind().Sides());
        // Relies on each playerId lying between 1 and Sides(), and on roundScores not being empty;
        // its last entry is the round just played.
        for (const FinishGameScore& row : round.playerScores) result.sides[row.playerId - 1] = {row.roundScores.back()};
        table.FinishRound(result);
    }

    std::unique_ptr<BatakBase> engine;
    /// Held back until the engine names the next seat.
    std::vector<SwapCardDataModel> swaps;
    /// Those that led to the offered turn.
    std::vector<SwapCardDataModel> shownSwaps;
};

// The commands named here are the ones OnMove tells apart, so a new move needs both places.
// Variants that give no seats keep the default of the kind.
const RegisterGame<Batak> registration("batak",
                                       {"playcard", "selectbid", "selecttrumpsuit", "dig_in_cards", "swap_cards"},
                                       {{.type = GAME_TYPES::SOLO},
                                        {.type = GAME_TYPES::BIDDING},
                                        {.type = GAME_TYPES::PAIRED, .isPaired = true},
                                        {.type = GAME_TYPES::DISCARD, .seats = 3},
                                        {.type = GAME_TYPES::GAME358, .seats = 3}});

}  // namespace
}  // namespace tessel::devserver
