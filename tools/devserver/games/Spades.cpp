/*
 * Runs a four-seat round of spades as a chain of offers. StartRound deals and makes the first
 * offer; answers arrive through OnMove or PlayForSeat and lead to ChooseBlindNil, Bid or Play,
 * which change the state and offer the next move. The step a seat has reached is not stored but
 * read from its Player by AwaitedCommand. When the hands are empty, FinishRound scores both sides
 * and passes the result to the table. The records of bags and bonuses carry over from round to
 * round.
 */
#include <numeric>

#include "devserver/games/TrickMessages.h"
#include "offline/rules/engine/Trick.h"
#include "platform/system/Error.h"

namespace tessel::devserver {
namespace {

namespace Card = offline::Card;

constexpr int seatCount = 4;
constexpr int trump = int(Suits::SPADES);
constexpr int pointsPerTrick = 10;
constexpr int nilBonus = 50;
constexpr int blindNilBonus = 100;
constexpr int bagsPerPenalty = 10;
// Negative because it is added to the total.
constexpr int bagPenalty = -100;

/// Spades in pairs. Each seat in turn chooses whether to look at its cards, then bids.
class Spades : public Game {
public:
    using Game::Game;

    void StartRound(int starter) override {
        const Deal deal = table.DealCards(Card::PackSize, Card::SuitSize, 0);
        // A fresh Player also clears the choice, bid and tricks of the round before. The side
        // records stay, as bags add up over the game.
        for (int seat = 1; seat <= seatCount; ++seat) players[seat] = {.hand = deal.hands[seat - 1]};
        isTrumpBroken = false;
        TrickMessages::Deal(table, deal.hands);
        Offer(starter);
    }

    void OnMove(const QString& cmd, const SFSObject& params) override {
        if (cmd != AwaitedCommand()) throw Error("Another move is awaited");
        if (cmd == "bidblindnil") return ChooseBlindNil(params.Require<bool>("bidBlindNil"));
        if (cmd == "selectbid") return Bid(params.Require<int>("bid"));
        Play(params.Require<int>("cardId"));
    }

    void PlayForSeat() override {
        if (AwaitedCommand() == "bidblindnil") return ChooseBlindNil(false);
        if (AwaitedCommand() == "playcard") return Play(Playable().front());
        const auto isKingOrAce = [](int card) { return Card::getCardValue(card) >= 3; };
        // The count starts from 1, so a seat that is played for never bids nil and never risks its
        // stake.
        Bid(1 + int(std::ranges::count_if(Mover().hand, isKingOrAce)));
    }

    SFSObject Snapshot(int viewer) const override {
        SFSObject keys{{"trumpSuitId", trump}, {"trumperPlayerId", -1}, {"firstTrump", isTrumpBroken}};
        // A viewer without a seat has no entry here, and at() would throw for it.
        if (players.contains(viewer)) keys.Put("ownCards", players.at(viewer).hand);
        return keys;
    }

    SFSObject SeatSnapshot(int seat) const override {
        const Player& player = players.at(seat);
        return {{"stackCardId", player.cardOnPile},
                {"bid", player.bid},
                {"wonTurn", player.tricks},
                {"seeCard", player.hasLooked},
                {"bidBlindNil", player.isBlind}};
    }

private:
    struct Player {
        Cards hand;
        // True once the seat has answered the blind nil question, whichever way it chose.
        bool hasLooked = false;
        bool isBlind = false;
        // -1 until the seat has bid, since 0 is a real bid.
        int bid = -1;
        int tricks = 0;
        int cardOnPile = Card::None;
    };

    /// By round.
    struct SideRecord {
        std::vector<int> bags;
        std::vector<int> bonuses;
    };

    Player& Mover() { return players[mover]; }

    QString AwaitedCommand() {
        if (!Mover().hasLooked) return "bidblindnil";
        return Mover().bid == -1 ? "selectbid" : "playcard";
    }

    // A leader must avoid spades until they are broken, and a follower must keep to the suit led.
    // When no card fits, the whole hand is allowed.
    Cards Playable() {
        const Cards& hand = Mover().hand;
        if (pile.empty() && isTrumpBroken) return hand;
        const Cards fitting = pile.empty() ? Card::getSuitCardsWithout(trump, hand)
                                           : Card::getSuitCards(offline::Trick::LeadSuit(pile), hand);
        return fitting.empty() ? hand : fitting;
    }

    void Offer(int seat) {
        mover = seat;
        if (AwaitedCommand() == "bidblindnil") return table.Offer({seat, {{"canSelectBidBlindNil", true}}});
        if (AwaitedCommand() == "playcard") return table.Offer({seat, {{"playableCards", Playable()}}});
        std::vector<int> bids(Card::SuitSize + 1);
        std::iota(bids.begin(), bids.end(), 0);
        table.Offer({seat, {{"availableBids", bids}}});
    }

    void ChooseBlindNil(bool isBlind) {
        Mover().hasLooked = true;
        Mover().isBlind = isBlind;
        table.Broadcast("bidblindnil", {{"playerId", mover}, {"bidBlindNil", isBlind}});
        // Blind nil fixes the bid at 0. Otherwise the same seat gets a second offer, which now
        // asks for its bid.
        isBlind ? Bid(0) : Offer(mover);
    }

    void Bid(int bid) {
        if (bid < 0 || bid > Card::SuitSize) throw Error("No such bid");
        Mover().bid = bid;
        std::map<int, int> bids;
        for (const auto& [seat, player] : players) bids[seat] = player.bid;
        TrickMessages::Bid(table, mover, bid, table.NextSeat(mover), bids);
        // After the fourth bid this comes back to the starter. Its bid is set, so the offer asks
        // for a card and the starter leads.
        Offer(table.NextSeat(mover));
    }

    void Play(int card) {
        if (std::ranges::count(Playable(), card) == 0) throw Error("That card cannot be played");
        std::erase(Mover().hand, card);
        Mover().cardOnPile = card;
        pile.push_back(card);

        const bool isComplete = pile.size() == seatCount;
        // The mover played last, so the leader sits one seat further on and the index counts from
        // there. With mover 2 the leader was 3, and index 1 gives (2 + 1) % 4 + 1 = 4.
        const int next =
            isComplete ? (mover + offline::Trick::WinningIndex(pile, trump)) % seatCount + 1 : table.NextSeat(mover);
        TrickMessages::Card(table, mover, card, next);
        // The exchange runs only for a spade and returns false just the first time, so the message
        // goes out once a round.
        if (Card::IsCardTrump(card, trump) && !std::exchange(isTrumpBroken, true)) table.Broadcast("firstspade");
        // The pile must be empty before the next offer, or the winner would be held to the old
        // lead suit.
        if (isComplete) TakeTrick(next);
        // Within a trick the next seat still holds a card, so its hand is empty only after the
        // last trick.
        players[next].hand.empty() ? FinishRound() : Offer(next);
    }

    void TakeTrick(int winner) {
        pile.clear();
        for (auto& [seat, player] : players) player.cardOnPile = Card::None;
        TrickMessages::TrickTaken(table, winner, ++players[winner].tricks);
    }

    // Call it once per side and round, since it appends to the record. Partners are seats side and
    // side + 2. Bids of 4 and 3 with 9 tricks score 70 + 2 = 72; with 6 tricks they score -70.
    RoundResult::Side Score(int side) {
        int bid = 0;
        int tricks = 0;
        int bonus = 0;
        for (const Player& player : {players[side], players[side + 2]}) {
            bid += player.bid;
            tricks += player.tricks;
            const int stake = player.isBlind ? blindNilBonus : nilBonus;
            // A nil is won or lost by each player alone, yet the tricks of a failed one still
            // count towards the pair's contract.
            if (player.bid == 0) bonus += player.tricks == 0 ? stake : -stake;
        }
        SideRecord& record = records[side];
        record.bags.push_back(std::max(0, tricks - bid));
        record.bonuses.push_back(bonus);
        // Covers the bags of all rounds so far, so it takes the place of the earlier penalty
        // instead of adding to it. The integer division comes first: 23 bags give 2, and so -200.
        const int penalty = std::reduce(record.bags.begin(), record.bags.end()) / bagsPerPenalty * bagPenalty;
        const int contract = tricks >= bid ? bid * pointsPerTrick : -bid * pointsPerTrick;
        return {.score = contract + record.bags.back() + bonus,
                .keys = {{"bagPenalty", penalty}, {"roundBags", record.bags}, {"extraScores", record.bonuses}},
                .penalty = penalty};
    }

    void FinishRound() {
        SFSArray made;
        for (const auto& [seat, player] : players) {
            made.Add(SFSObject{{"id", seat}, {"won", player.tricks}, {"bid", player.bid}, {"blind", player.isBlind}});
        }
        table.FinishRound({.sides = {Score(1), Score(2)}, .keys = {{"pb", made}}});
    }

    std::map<int, Player> players;
    std::map<int, SideRecord> records;
    Cards pile;
    int mover = 1;
    bool isTrumpBroken = false;
};

const RegisterGame<Spades> registration("batak", {"playcard", "selectbid", "bidblindnil"},
                                        {{.type = GAME_TYPES::SPADES, .isPaired = true, .showsRoundResult = true}});

}  // namespace
}  // namespace tessel::devserver
