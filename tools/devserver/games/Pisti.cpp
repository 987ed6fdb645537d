/*
 * Runs a round of Pisti, where a card that matches the top of the pile, or a jack, takes the whole
 * pile. Offer is the hub that Play and Answer return to: it deals again when the hands are empty,
 * ends the round when the stock is too, and otherwise offers a turn. While `bluffer` is set, the
 * offered turn is an answer and not a card. Points and pistis belong to a side, which may be two
 * seats, while hands and collected cards are kept per seat.
 */
#include "devserver/games/Table.h"
#include "offline/rules/Card.h"
#include "platform/system/Error.h"
#include "platform/system/Random.h"

namespace tessel::devserver {
namespace {

namespace Card = offline::Card;

constexpr int handSize = 4;
constexpr int firstPileSize = 4;
constexpr int pistiPoints = 10;
constexpr int mostCardsPoints = 3;
constexpr int twoOfClubs = 1;
constexpr int tenOfDiamonds = 48;
constexpr float botBluffChance = 0.25f;

// One pack holds 13 points this way: 2 + 3, and 1 for each of four aces and four jacks.
int PointsOf(int card) {
    if (card == twoOfClubs) return 2;
    if (card == tenOfDiamonds) return 3;
    return Card::IsCardA(card) || Card::IsCardJ(card) ? 1 : 0;
}

/// The four Pisti games. A face-down card claims a pisti: believed, it is one; doubted, it counts twice when it is
/// true, and gives the doubter as much as a pisti when it is not.
class Pisti : public Game {
public:
    using Game::Game;

    void StartRound(int starter) override {
        const Deal deal = table.DealCards(Card::PackSize, handSize, firstPileSize);
        hands = deal.hands;
        pile = deal.ground;
        stock = deal.stock;
        // All but the top card of the first pile lie face down.
        closedCount = firstPileSize - 1;
        // If nobody takes a card all round, the starter gets the pile.
        lastTaker = starter;
        collected.assign(table.Kind().seats, 0);
        sides.resize(table.Kind().Sides());
        // The pistis of earlier rounds are carried over, and the rest starts from zero.
        for (Side& side : sides) side = {.pistisByRound = side.pistisByRound};
        SendHands(true);
        Offer(starter);
    }

    void OnMove(const QString& cmd, const SFSObject& params) override {
        if (cmd != (bluffer ? "bluffcall" : "playcard")) throw Error("Another move is awaited");
        bluffer ? Answer(params.Require<bool>("bluffCall"))
                : Play(params.Require<int>("cardId"), params.Get<bool>("isBluff"));
    }

    void PlayForSeat() override {
        if (bluffer) return Answer(table.Dice().Chance());
        const Cards& hand = hands[mover - 1];
        const auto taking = std::ranges::find_if(hand, [this](int card) { return Takes(card); });
        const int card = taking == hand.end() ? hand.front() : *taking;
        // A card that matches the lone card is always played as a claim, others in about a quarter
        // of the cases. `pile[0]` is read only after CanBluff has found one card.
        Play(card, CanBluff() && (Card::AreCardsSameValue(card, pile[0]) || table.Dice().Chance(botBluffChance)));
    }

    SFSObject Snapshot(int viewer) const override {
        SFSObject keys{
            {"stack", PileAsSeen()}, {"deckCardNumber", int(stock.size())}, {"isBluff", bluffer.has_value()}};
        if (viewer > 0) keys.Put("ownCards", hands[viewer - 1]);
        return keys;
    }

    SFSObject SeatSnapshot(int seat) const override {
        const Side& side = sides[table.Kind().SideOf(seat) - 1];
        return {{"collectedCardNumber", collected[seat - 1]},
                {"currentRoundScore", side.score},
                {"currentPistiCounter", side.pistis},
                {"pistiCounter", side.pistisByRound}};
    }

private:
    struct Side {
        int score = 0;
        int pistis = 0;
        int cards = 0;
        std::vector<int> pistisByRound;
    };

    Side& SideOf(int seat) { return sides[table.Kind().SideOf(seat) - 1]; }

    bool CanBluff() const {
        const GAME_TYPES type = table.Kind().type;
        return pile.size() == 1 && (type == GAME_TYPES::PISTI_SOLO_BLUFF || type == GAME_TYPES::PISTI_PAIRED_BLUFF);
    }

    bool Takes(int card) const {
        return !pile.empty() && (Card::IsCardJ(card) || Card::AreCardsSameValue(card, pile.back()));
    }

    Cards PileAsSeen() const {
        Cards seen = pile;
        std::fill_n(seen.begin(), closedCount, Card::None);
        // The claimed card is the last one laid, and stays hidden until it is answered.
        if (bluffer) seen.back() = Card::None;
        return seen;
    }

    void SendHands(bool isFirst) {
        const SFSObject deal{{"stack", isFirst ? PileAsSeen() : Cards()}, {"isFirstTime", isFirst}};
        for (int seat = 1; seat <= std::ssize(hands); ++seat) {
            table.Send(seat, "dealcards", SFSObject(deal).Put("cards", hands[seat - 1]));
        }
        table.Send(-1, "dealcards", SFSObject(deal).Put("cards", Cards()));
        table.Pause(isFirst ? 2.5 : 1.5);
    }

    void Offer(int seat) {
        mover = seat;
        // Comes before the look at the hand, as a claim made with the last card must be settled
        // before new cards or the end of the round.
        if (bluffer) return table.Offer({seat, {{"canResponseBluff", true}}});
        // Everybody plays one card a turn, so when the next seat has none, all hands are empty.
        if (hands[seat - 1].empty()) {
            if (stock.empty()) return FinishRound();
            DealAgain();
        }
        table.Offer({seat, {{"canPlayCard", true}, {"canMakeBluff", CanBluff()}}});
    }

    void DealAgain() {
        for (Cards& hand : hands) {
            // Comes out even: 52 - 4 leaves 48, which is six deals for two seats and three for
            // four, counting the first.
            hand.assign(stock.begin(), stock.begin() + handSize);
            stock.erase(stock.begin(), stock.begin() + handSize);
        }
        table.Pause(0.6);
        SendHands(false);
    }

    void Play(int card, bool isBluff) {
        if (isBluff && !CanBluff()) throw Error("There is nothing to bluff on");
        if (std::erase(hands[mover - 1], card) == 0) throw Error("That card is not in the hand");
        // Both are judged before the card joins the pile. A jack on a lone 7 takes it without
        // being a pisti; on a lone jack it is one.
        const bool takes = Takes(card);
        const bool isPisti = pile.size() == 1 && Card::AreCardsSameValue(card, pile[0]);
        pile.push_back(card);

        const int next = table.NextSeat(mover);
        const SFSObject played{
            {"cardId", card}, {"currentPlayerId", mover}, {"nextPlayerId", next}, {"isBluff", isBluff}};
        table.Send(mover, "playcard", played, SFSObject(played).Put("cardId", isBluff ? Card::None : card));
        if (isBluff) {
            // A claim takes nothing yet, even with a card that would; Answer decides.
            bluffer = mover;
            table.Pause(1);
        } else if (takes) {
            table.Pause(isPisti ? 1.3 : 0.7);
            // The closed cards are copied out before Collect empties the pile.
            Collect(mover, isPisti ? pistiPoints : 0, TakeClosedCards());
        }
        Offer(next);
    }

    void Answer(bool believes) {
        // Cleared first, so that the Offer below asks for a card from the seat that has just
        // answered.
        const int claimant = *std::exchange(bluffer, std::nullopt);
        const int card = pile.back();
        table.Broadcast("bluffcall", {{"bluffCall", believes}, {"currentPlayerId", mover}});
        table.Pause(1);
        if (believes) {
            Collect(claimant, pistiPoints, {});
        } else if (Card::AreCardsSameValue(card, pile[0])) {
            Collect(claimant, 2 * pistiPoints, {card});
        } else {
            // The doubter's side gets 10 points but no pisti, and the pile stays with both cards
            // in it.
            SideOf(mover).score += pistiPoints;
            table.Broadcast("cardcollected", Collection(mover, {}, {}).Put("bluffCardId", card));
            table.Pause(1);
        }
        Offer(mover);
    }

    Cards TakeClosedCards() { return Cards(pile.begin(), pile.begin() + std::exchange(closedCount, 0)); }

    SFSObject Collection(int seat, const Cards& open, const Cards& closed) {
        return {{"winnerPlayerId", seat},
                {"discardedCards", open},
                {"closedCards", closed},
                {"totalScore", SideOf(seat).score},
                {"totalPisti", SideOf(seat).pistis}};
    }

    void Collect(int seat, int bonus, const Cards& revealed) {
        Side& side = SideOf(seat);
        side.score += bonus;
        // Counts one pisti for 10 points and for 20 alike.
        side.pistis += bonus > 0;
        // The taking card lies in the pile already, so a lone card taken counts two.
        side.cards += int(pile.size());
        collected[seat - 1] += int(pile.size());
        for (const int card : pile) side.score += PointsOf(card);
        lastTaker = seat;

        Cards open = std::exchange(pile, {});
        // Each card is reported in one list, open or closed.
        for (const int card : revealed) std::erase(open, card);
        table.Broadcast("cardcollected", Collection(seat, open, revealed));
        table.NotePotProgress(seat, side.pistis);
        table.Pause(revealed.empty() ? 0.6 : 1.8);
    }

    void FinishRound() {
        if (!pile.empty()) {
            table.Pause(0.7);
            // The last taker gets the cards and their points, without a bonus.
            Collect(lastTaker, 0, TakeClosedCards());
        }
        RoundResult result;
        for (Side& side : sides) {
            // More than 26 of 52 cards, so an even split gives nobody the 3 points.
            if (side.cards > Card::PackSize / 2) side.score += mostCardsPoints;
            side.pistisByRound.push_back(side.pistis);
            result.sides.push_back({side.score, {{"pistiCounter", side.pistisByRound}}});
        }
        table.FinishRound(result);
    }

    std::vector<Cards> hands;
    Cards pile;
    Cards stock;
    /// How many cards at the bottom of the pile lie face down.
    int closedCount = 0;
    std::vector<Side> sides;
    std::vector<int> collected;
    int mover = 1;
    int lastTaker = 1;
    /// The seat whose face-down card waits for its answer.
    std::optional<int> bluffer;
};

const RegisterGame<Pisti> registration("pisti", {"playcard", "bluffcall"},
                                       {{.type = GAME_TYPES::PISTI_SOLO_CLASSIC, .seats = 2},
                                        {.type = GAME_TYPES::PISTI_SOLO_BLUFF, .seats = 2},
                                        {.type = GAME_TYPES::PISTI_PAIRED_CLASSIC, .isPaired = true},
                                        {.type = GAME_TYPES::PISTI_PAIRED_BLUFF, .isPaired = true}});

}  // namespace
}  // namespace tessel::devserver
