/*
 * Checks the judgement of the bots: what a hand is worth, what they bid, and which card they play,
 * discard or swap. ScriptedTable fixes the hands by seat and moves the game to the position of
 * interest. The bot is then either the table's own, through autoPlay or BotCard, or a separate one
 * attached with setGame. Cards are written as a suit letter followed by ranks, so "Sa,k" means the
 * ace and king of spades.
 */
#include <gmock/gmock.h>

#include "offline/rules/ScriptedTable.h"
#include "offline/rules/bots/PairedAIv2.h"
#include "offline/rules/bots/SoloAI.h"
#include "offline/rules/bots/ThreeFiveEightAIv2.h"

namespace tessel::offline {
namespace {

const QString SixTrickHand = "Sa,k,5,3,2 Ha,q,4 Ck,9,7 D6,2";

TEST(BidCalculator, ValuesSuitsAndHands) {
    const BidCalculator calculator{2.5f, 0.125f};
    const auto worth = [&](const char* cards) { return calculator.getBidForSuit(ParseCards(cards), -1); };
    EXPECT_NEAR(worth("Sa,k,5,3,2"), 3.16947, 1e-4);
    EXPECT_NEAR(worth("Sk"), 0.28846, 1e-4);
    // Five top cards in a row are worth five full tricks, while a lone king is worth barely a
    // quarter of one.
    EXPECT_EQ(worth("Sa,k,q,j,10"), 5);
    EXPECT_EQ(worth(""), 0);
    EXPECT_NEAR(calculator.getMaxBidValue(ParseCards(SixTrickHand)), 6.42537, 1e-4);
    // With four equal suits the lowest number wins, and 0 is clubs.
    EXPECT_EQ(calculator.getBestSuitOn(ParseCards("D2,3 S2,3 H2,3 C2,3")), 0);
}

// The ace has the lowest id of its suit but ranks above the king, so stepping up from the king
// leads to a smaller id. The deuce has nothing below it and returns itself.
TEST(Holding, OrdersCardsWithTheAceLast) {
    EXPECT_EQ(getMidOfCards(ParseCards("Sa,2,9,5")), ParseCard("S9"));
    EXPECT_EQ(getMidOfCards(ParseCards("Sa,2")), ParseCard("S2"));
    EXPECT_EQ(getSequentialBiggerCardId(ParseCard("Sk")), ParseCard("Sa"));
    EXPECT_EQ(getSequentialSmallerCardId(ParseCard("Sa")), ParseCard("Sk"));
    EXPECT_EQ(getSequentialSmallerCardId(ParseCard("S2")), ParseCard("S2"));
}

TEST(BiddingBot, RaisesByOneUpToItsHandsWorth) {
    // The hand is worth about 6.43. The bot therefore opens with 5, raises 5 to 6, and passes with
    // 0 when 7 would be needed.
    for (const auto& [highestBid, answer] : {std::pair(0, 5), std::pair(5, 6), std::pair(6, 0)}) {
        ScriptedTable table(GAME_TYPES::BIDDING, {"", SixTrickHand});
        table.Bid({highestBid});
        table.game->autoPlay();
        EXPECT_EQ(table.bids[2], answer);
    }
}

TEST(SoloBot, BidsFromOneToThirteen) {
    SoloAIv3 bot;
    const Cards longSuit = ParseCards("Sk,q,j,10,9,8,7,6,5,4,3,2 Ha");
    // The raw value may exceed the number of tricks; the bid itself is held between 1 and 13.
    EXPECT_GT(bot.getBidValue(longSuit), 13);
    EXPECT_EQ(bot.selectBidToPlay(longSuit), 13);
    EXPECT_EQ(bot.selectBidToPlay(ParseCards("S2 H2,3,4,5 C2,3,4,5 D2,3,4,5")), 1);
}

/// Seat 1 has named spades and leads.
void OpenWithSpades(ScriptedTable& table, int bid) {
    table.Bid({bid, 0, 0, 0});
    table.Trump(Suits::SPADES);
}

// Asks a bot for a card without playing it, so several bots can be compared on the same position.
// The game must be set before the question.
template <class Bot>
std::string ChoiceOf(Bot&& bot, const ScriptedTable& table) {
    bot.setGame(table.game.get());
    const int card = bot.selectCardToPlay(table.Moves().availableCards, table.Moves().currentPlayerId);
    return Card::getCardName(card).toStdString();
}

TEST(BiddingBot, OnlyTheOlderOnePeeksAtLaterHands) {
    ScriptedTable table(GAME_TYPES::BIDDING, {"Ha,2,3,4,5", "H9,k,6", "Hq,7", "Hj,10,8"});
    OpenWithSpades(table, 5);
    table.Play("H5");
    // Seat 2 holds king, 9 and 6. The queen behind it beats the 9 and the ace is with the leader,
    // so the king is certain to win, but that can be known just by looking into the other hands.
    EXPECT_EQ(ChoiceOf(BiddingAIv2(), table), "_HK");
    EXPECT_EQ(ChoiceOf(BiddingAIv3(), table), "_H6");
}

TEST(BiddingBot, ProbesAWeakSuitWithAMiddlingCard) {
    ScriptedTable table(GAME_TYPES::BIDDING, {"Ca,k,q Hk,10,3 Sa,k,q,j,10,9,8"});
    OpenWithSpades(table, 5);
    // From king, 10 and 3 the bot leads the 10.
    EXPECT_EQ(table.BotCard(), "_H10");
}

TEST(TableKnowledge, ReadsFinishedTricks) {
    ScriptedTable table(GAME_TYPES::PAIRED, {"Sq,j,a,k,2,3 H2,3,4,5,6,7,8", "S5,10 Ca,k,q,j,10,9,8,7,6,5,4",
                                             "S4,6,7,8,9 C2,3 H9,10,j,q,k,a"});
    OpenWithSpades(table, 8);
    // Seat 2 puts the 5 under the queen of spades and later ruffs a heart with the 10. Seat 4
    // throws a diamond both times, so it has neither spades nor hearts.
    table.Play("Sq S5 S4 D2 H2 S10 H9 D3");

    BiddingAIv3 bot;
    bot.setGame(table.game.get());
    // Gathers what can be concluded from the finished tricks as seen from seat 1; the questions
    // below depend on it.
    bot.takeSnapshot({}, 1);
    // A player must beat the trick when able to, so playing the 5 under the queen denies any
    // higher spade. With the 10 gone as well, the bound is the 9.
    EXPECT_EQ(bot.possibleMaxCardForTrump(2), ParseCard("S9"));
    EXPECT_EQ(bot.possibleMaxCardForTrump(4), Card::None);
    EXPECT_EQ(bot.possibleMaxCardForTrump(1), TableKnowledge::NoBound);
    EXPECT_TRUE(bot.wasRuffedBefore(2, int(Suits::HEARTS)));
    EXPECT_TRUE(bot.possiblyRuffs(2, int(Suits::HEARTS)));
    // Seat 4 is out of hearts too, but it has no trump left to ruff with.
    EXPECT_FALSE(bot.possiblyRuffs(4, int(Suits::HEARTS)));
    EXPECT_EQ(bot.possibleMaxCardForOtherSuits(4, int(Suits::HEARTS)), TableKnowledge::NoBound);
    // The ace of spades is still in seat 1's own hand, so the king passes the first question but
    // not the second.
    EXPECT_TRUE(bot.isMaxCardOnGame(ParseCard("Sk")));
    EXPECT_FALSE(bot.isBiggestCardOnGame(ParseCard("Sk")));
}

TEST(DiscardBot, BuriesWhatItWillMissLeast) {
    ScriptedTable table(GAME_TYPES::DISCARD);
    table.Bid({9, 0, 0});
    table.Trump(Suits::SPADES);
    DiscardAIv3 bot;
    bot.setGame(table.game.get());
    // Spades are trump. The bot gives up a low heart before its lone trump, and a low trump before
    // an ace; with a single card left there is no choice.
    for (const auto& [text, worst] :
         {std::pair("Ck,5 Hq,7,3 S2", "H3"), std::pair("Ca S9,2", "S2"), std::pair("Ca", "Ca")}) {
        Cards hand = ParseCards(text);
        EXPECT_EQ(bot.discardWorstCardAtHand(hand), ParseCard(worst)) << text;
    }
}

TEST(ThreeFiveEightBot, FishesForHonoursOnlyAsTheTrumper) {
    const Cards hand = ParseCards("Sa,k,9,8,4,3 Ha,k D2,3");
    ThreeFiveEightAIv2 bot;
    ScriptedTable table(GAME_TYPES::GAME358);
    bot.setGame(table.game.get());
    // As trumper in this game the bot adds its lowest spade to the two diamonds. The comparison is
    // sensitive to order, so the sequence of the cards is part of the result.
    EXPECT_EQ(bot.AI(hand, 3), ParseCards("S3 D3,2"));

    ScriptedTable otherTable(GAME_TYPES::DISCARD);
    bot.setGame(otherTable.game.get());
    EXPECT_EQ(bot.AI(hand, 2), ParseCards("D2,3"));
}

TEST(PairedBot, LeadsThroughTheOpenHandsHonours) {
    ScriptedTable table(GAME_TYPES::PAIRED, {"Sa,2,3,4 H2", "Sj,10,8 Ha", "Sk,q,9 H3", "S5,6,7 H4"});
    OpenWithSpades(table, 8);
    table.Play("H2 Ha H3 H4");
    // Seat 2 won the heart trick and is on lead. Seat 3, partner of the trumper, plays next with
    // king, queen and 9 face up.
    EXPECT_EQ(table.BotCard(), "_S10");
}

TEST(PairedBot, PlaysJustAboveTheOpenHand) {
    ScriptedTable table(GAME_TYPES::PAIRED, {"H4,5,6 C2", "Ha,q,8,7 C3", "Hj,9 C4", "H2,3,10,k Ca"});
    OpenWithSpades(table, 8);
    table.Play("C2");
    while (!table.game->getCardsOnPile().empty()) table.game->autoPlay();
    table.Play("H2 H4");
    // Seat 4 won the club and led, so seat 2 plays just before the open hand with jack and 9. The
    // queen is enough to beat the jack, and the ace is kept.
    EXPECT_EQ(table.BotCard(), "_HQ");
}

}  // namespace
}  // namespace tessel::offline
