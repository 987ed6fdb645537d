/*
 * Checks the numbering of cards and the helpers that rank, search, order and name them, along with
 * the arithmetic of seats. An id is 13 times the suit plus the rank, with the ace at 0 and the
 * king at 12; clubs come first, then hearts, spades and diamonds. Because the ace has the lowest
 * id, the order of ids is not the order of strength.
 */
#include "offline/rules/Card.h"

#include <gmock/gmock.h>

#include "offline/rules/BaseGame.h"
#include "platform/system/Error.h"

namespace tessel::offline {
namespace {

using testing::ElementsAre;

TEST(Card, HasFiveValueScales) {
    struct Row {
        const char* rank;
        int strength, honour, bid, points, order;
    };
    // The ranks are given in mixed case because upper and lower case must read alike.
    for (const Row& row : {Row{"a", 14, 4, 6, 11, 12}, Row{"2", 2, 0, 1, 2, 0}, Row{"10", 10, 0, 1, 10, 8},
                           Row{"j", 11, 1, 2, 25, 9}, Row{"Q", 12, 2, 3, 10, 10}, Row{"k", 13, 3, 4, 10, 11}}) {
        SCOPED_TRACE(row.rank);
        const int card = Card::GetCardId(Suits::HEARTS, row.rank);
        EXPECT_EQ(Card::cardValue(card), row.strength);
        EXPECT_EQ(Card::getCardValue(card), row.honour);
        EXPECT_EQ(Card::cardBidValue(card), row.bid);
        EXPECT_EQ(Card::getValueOfCard(card), row.points);
        EXPECT_EQ(Card::GetValueOfCardWithTrump(card, int(Suits::CLUBS)), row.order);
        // Trump adds 13, so the 2 of trumps at 13 already beats a plain ace at 12.
        EXPECT_EQ(Card::GetValueOfCardWithTrump(card, int(Suits::HEARTS)), row.order + 13);
    }
    EXPECT_EQ(Card::cardValue(Card::None) + Card::getCardValue(Card::None) + Card::cardBidValue(Card::None), 0);
}

TEST(Card, SearchesLists) {
    // In order: 2 of spades, king and ace of clubs, 3 of hearts and 3 of diamonds.
    const Cards cards{27, 12, 0, 15, 41};
    EXPECT_THAT(Card::getBestCardsInSuits(cards), ElementsAre(0, 15, 27, 41));
    // The comparison ignores suits and keeps the order of the list. The other 3 is equal, not
    // bigger, and is left out.
    EXPECT_THAT(Card::getBiggerCards(15, cards), ElementsAre(12, 0));
    EXPECT_EQ(Card::getBiggerCards(Card::None, cards), cards);
    EXPECT_EQ(Card::getMaxInSuit(1, Cards{0, 27}), Card::None);
    // Spades, suit 2, are avoided while anything else is there, so the 3 of hearts goes before the
    // 2 of spades. In the next case there are just spades, and the 3 is lower than the ace.
    EXPECT_EQ(Card::selectMinimumCard(2, cards), 15);
    EXPECT_EQ(Card::selectMinimumCard(2, Cards{26, 28}), 28);
}

TEST(Card, OrdersHandsAndTilesForDisplay) {
    Cards hand{0, 26, 13, 39, 38};
    Card::OrderCards(hand);
    // Suits are shown as spades, hearts, clubs, diamonds, with the ace ahead of the king.
    EXPECT_THAT(hand, ElementsAre(26, 38, 13, 0, 39));

    Cards tiles{105, 66, 1, 27, 53, 60, 30};
    Card::OrderCards(tiles);
    EXPECT_THAT(tiles, ElementsAre(30, 27, 60, 53, 66, 105, 1));
}

TEST(Card, ReadsAndWritesNames) {
    const Cards cards = Card::GetCardIds(Suits::SPADES, "a,k,10");
    EXPECT_EQ(Card::getCardListString(cards).toStdString(), "_SA 26 _SK 38 _S10 35 ");
    EXPECT_EQ(Card::getSuitName(5).toStdString(), "UNKNOWN");
    // Blanks are not trimmed, so " k" is no rank and throws.
    EXPECT_THROW(Card::GetCardIds(Suits::SPADES, "a, k"), Error);
}

TEST(BaseGame, WalksRoundTheTable) {
    // Seats count from 1 and wrap round; the flag reverses the direction. A table of three has no
    // opposite seat, which gives -1.
    EXPECT_EQ(BaseGame::getNextPlayerId(4, 4, false), 1);
    EXPECT_EQ(BaseGame::getNextPlayerId(1, 4, true), 4);
    EXPECT_EQ(BaseGame::getPreviousPlayerId(1, 3, false), 3);
    EXPECT_EQ(BaseGame::getOppositePlayerId(2, 4), 4);
    EXPECT_EQ(BaseGame::getOppositePlayerId(3, 4), 1);
    EXPECT_EQ(BaseGame::getOppositePlayerId(1, 3), -1);
}

}  // namespace
}  // namespace tessel::offline
