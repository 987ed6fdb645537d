/*
 * Drives the engine through scripted deals and checks its rules: legal cards, auctions, trump
 * choice, digging in, swapping and scoring for each variant. ScriptedTable starts a game at once,
 * plays the moves it is given and records the events, so the tests read its fields after each
 * step. Refusal runs a forbidden move and returns the error text, or an empty text when the move
 * is accepted. A refused move must leave the game as it was, since many tests go on to play from
 * there.
 */
#include <gmock/gmock.h>

#include "offline/rules/ScriptedTable.h"
#include "offline/rules/variants/ThreeFiveEight.h"

namespace tessel::offline {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::Pair;
using testing::UnorderedElementsAreArray;

/// Seat 1 has the clubs, 2 the hearts, 3 the spades and 4 the diamonds.
QStringList OneSuitEach() {
    // Every hand is a single suit, so nobody can follow another's lead and whoever holds the
    // trumps takes every trick.
    return {WholeSuit('C'), WholeSuit('H'), WholeSuit('S'), WholeSuit('D')};
}

/// Seat 3 takes every trick with spades as trump; the ground holds the 2 to the 5 of clubs.
QStringList ThirdSeatUnbeatable() {
    return {WholeSuit('H') + " C6,7,8", WholeSuit('D') + " C9,10,j", WholeSuit('S') + " Ca,k,q"};
}

TEST(Trick, OffersOnlyLegalCards) {
    struct Row {
        const char *hand, *pile, *playable;
    };
    // Spades are trump. They cannot be led while another suit is held. A player follows suit and
    // beats the best card if possible, but need not beat within the suit once the trick has been
    // ruffed. Without the suit a trump is compulsory, a higher one if there is one, and otherwise
    // any card will do.
    const Row rows[] = {
        {"H2 S3", "", "H2"},          {"S3,4", "", "S3,4"},      {"H2,10,k S3", "H9", "H10,k"},
        {"H2,3 S3", "H9", "H2,3"},    {"H2,k", "H9 S2", "H2,k"}, {"S3,k D2", "H9 S5", "Sk"},
        {"S3,4 D2", "H9 S5", "S3,4"}, {"C4 D2", "H9", "C4 D2"},  {"S3,k", "S5 Ha", "Sk"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Trick::PlayableCards(ParseCards(row.hand), ParseCards(row.pile), 2, false), ParseCards(row.playable))
            << row.hand << " on " << row.pile;
    }
    EXPECT_EQ(Trick::WinningIndex(ParseCards("Ha S2 Hk S3"), 2), 3);
    // The ace of diamonds is neither trump nor the suit led, so the 4 of hearts wins.
    EXPECT_EQ(Trick::WinningIndex(ParseCards("H3 Da H4 H2"), 2), 2);
}

TEST(BiddingGame, RunsTheAuction) {
    ScriptedTable table(GAME_TYPES::BIDDING);
    EXPECT_THAT(table.events, ElementsAre("game", "round", "deal", "moves"));
    EXPECT_EQ(Refusal([&] { table.Bid({4}); }), "Player can not  select bid");
    EXPECT_EQ(Refusal([&] { table.Trump(Suits::CLUBS); }), "User can not select trump !");
    EXPECT_EQ(Refusal([&] { table.Play("Sa"); }), "1 Player can not play card _SA 26\n");

    table.Bid({5, 0, 9});
    // After a bid of 9 the choices are passing with 0 or going higher. Seat 4 has not spoken yet,
    // which shows as -1.
    EXPECT_THAT(table.Moves().availableBids, ElementsAre(0, 10, 11, 12, 13));
    EXPECT_THAT(table.bids, ElementsAre(Pair(1, 5), Pair(2, 0), Pair(3, 9), Pair(4, -1)));
    // These passes come from seats 4 and 1; seat 2 has already passed and is not asked again. The
    // losers are left with a bid of 1.
    table.Bid({0, 0});
    EXPECT_THAT(table.bids, ElementsAre(Pair(1, 1), Pair(2, 1), Pair(3, 9), Pair(4, 1)));
    EXPECT_TRUE(table.Moves().selectTrumpSuit && table.Moves().isCurrentPlayer(3));
}

TEST(BiddingGame, HoldsTheStarterToTheMinimumWhenAllPass) {
    ScriptedTable table(GAME_TYPES::BIDDING, {}, {50, -50}, 2);
    table.Bid({0, 0, 0, 0});
    EXPECT_EQ(table.game->getTrumper(), 2);
    // 4 is below the lowest bid a player may choose and arises just from everyone passing.
    EXPECT_EQ(table.bids[2], 4);
}

TEST(BiddingGame, ReportsATrickInOrderAndScoresAFailedKingBid) {
    ScriptedTable table(GAME_TYPES::BIDDING, OneSuitEach());
    table.Bid({13});
    table.Trump(Suits::DIAMONDS);
    table.Play("C2 H2 S2");
    // Drops the events so far, so that the next check covers the fourth card alone.
    table.events.clear();
    table.Play("D2");
    EXPECT_THAT(table.events, ElementsAre("card", "first trump", "trick", "moves"));
    EXPECT_EQ(table.game->isHacking(ParseCard("C2"), 1), 0);
    EXPECT_EQ(table.game->isHacking(ParseCard("C3"), 1), -1);
    // Seat 4 holds all the trumps and takes every trick, so the bidder's 13 fails. The values are
    // in seat order, while playerScores below starts with the winner and gives the tied seats one
    // shared place.
    EXPECT_THAT(table.PlayOut(), ElementsAre(-13, -13, -13, 13));
    EXPECT_THAT(table.round->playerScores,
                ElementsAre(Field(&FinishGameScore::place, 1), Field(&FinishGameScore::place, 2),
                            Field(&FinishGameScore::place, 2), Field(&FinishGameScore::place, 2)));
    // The round is over, and autoPlay has no move until startRound is called.
    EXPECT_EQ(Refusal([&] { table.game->autoPlay(); }), "Auto play can not run !");
}

TEST(BiddingGame, GivesThePotToTheFirstWhoBreaksIt) {
    // A limit of 13 ends the game after this one round, because seat 2 holds all the trumps and
    // takes 13 tricks.
    ScriptedTable table(GAME_TYPES::BIDDING, OneSuitEach(),
                        {.finishAtScoreMax = 13, .finishAtScoreMin = -99, .potThreshold = 9});
    table.Bid({0, 5, 0, 0});
    table.Trump(Suits::HEARTS);
    table.PlayOut();
    ASSERT_TRUE(table.result);
    EXPECT_EQ(table.result->getWinner().playerId, 2);
    EXPECT_EQ(table.result->getWinner().jackpotBreakRound, 1);
    EXPECT_TRUE(table.result->hasJackpot());
}

TEST(BiddingGame, DealsTheBestHandToASeatThatHadOnlyWeakOnes) {
    const QStringList hands{"Sa,k,q,j,10,9,8,7,6,5,4,3,2"};
    ScriptedTable table(GAME_TYPES::BIDDING, hands, {.handValences = {{2, {1, 2, 9, 1, 1}}, {3, {1, 2, 4, 1, 1}}}});
    // The script offers the strong hand first, yet it goes to seat 3. Seat 2 has a 9 in its
    // record, whereas seat 3 has nothing above 4.
    EXPECT_EQ(table.game->getPlayerById(3).hand, ParseCards(hands[0]));
}

TEST(SoloGame, HasNoTrumpChoiceAndPunishesASlam) {
    ScriptedTable table(GAME_TYPES::SOLO, OneSuitEach());
    table.Bid({1, 1, 5, 1});
    EXPECT_TRUE(table.Moves().isCurrentPlayer(1));
    EXPECT_EQ(table.Moves().availableCards.size(), 13u);
    // Seat 3 takes all 13 tricks on a bid of 5. That is three or more too many and costs 50, while
    // the others lose 130 each instead of the 10 their bid of 1 would cost.
    EXPECT_THAT(table.PlayOut(), ElementsAre(-130, -130, -50, -130));
}

TEST(PairedGame, OpensThePartnersHandAndPaysAKingBidToEitherPartner) {
    ScriptedTable table(GAME_TYPES::PAIRED, OneSuitEach());
    table.Bid({0, 0, 13});
    // Partners share the winning bid, and each opponent is set to 2.
    EXPECT_THAT(table.bids, ElementsAre(Pair(1, 13), Pair(2, 2), Pair(3, 13), Pair(4, 2)));
    table.Trump(Suits::SPADES);
    EXPECT_EQ(table.pairHand.playerId, 1);
    // The message names seat 1 but carries the spades, which are the cards of seat 3.
    EXPECT_EQ(table.pairHand.cards, ParseCards(WholeSuit('S')));

    table.Play("S2 D2 C2 H2");
    EXPECT_TRUE(table.Moves().isCurrentPlayer(3));
    // The 3 of clubs lies in the open hand of seat 1, and its partner may play it.
    EXPECT_EQ(table.game->isHacking(ParseCard("C3"), 3), 0);
    const SyncGameStateModel state = table.game->getGameState(2);
    EXPECT_EQ(state.openHandPlayerId, 1);
    EXPECT_FALSE(state.pairCards);
    EXPECT_EQ(state.playerGameStates[0].wonTurn, 1);
    // A trick is credited to both partners, so it must not be added up over all four seats.
    EXPECT_EQ(state.playerGameStates[2].wonTurn, 1);
    // One result per side: the fulfilled bid of 13 pays 1000.
    EXPECT_THAT(table.PlayOut(), ElementsAre(1000, -13));
}

TEST(DiscardGame, ChecksTheDigIn) {
    ScriptedTable table(GAME_TYPES::DISCARD, ThirdSeatUnbeatable());
    auto& game = dynamic_cast<DiscardGame&>(*table.game);
    const auto dig = [&](const char* cards) { return Refusal([&] { game.digInCards(ParseCards(cards)); }); };
    table.Bid({9, 0, 0});
    // Digging in comes after the choice of trump, although the bidder is already known.
    EXPECT_EQ(dig("H2,3,4,5"), "player can not dig in cards");
    table.Trump(Suits::HEARTS);

    EXPECT_EQ(dig(""), "player must dig in cards.");
    EXPECT_EQ(dig("H2,3,4 C2"), "Player does not have for digging cardId :1");
    // The ids are the 2 of clubs, 1, and the 4 of hearts, 13 + 3 = 16. Giving a card twice fails
    // on the second copy, so the engine has to count and not just look it up.
    EXPECT_EQ(dig("H2,3,4,4"), "Player does not have for digging cardId :16");
    EXPECT_EQ(dig("H2,3,4"), "groundCardSize is not equal to 4");
    EXPECT_EQ(game.isHackingDigIn(ParseCards("H2,3,4,5"), 1), 1);
    EXPECT_EQ(dig("H2,3,4,5"), "");
    EXPECT_EQ(table.digIn.newCards, ParseCards("C2,3,4,5"));
    // 9 hearts remain of 13, and 3 clubs in hand plus 4 from the ground make 7, so the hand is
    // back at 16.
    EXPECT_THAT(table.Moves().availableCards,
                UnorderedElementsAreArray(ParseCards("Ha,k,q,j,10,9,8,7,6 C2,3,4,5,6,7,8")));
    EXPECT_EQ(dig("H6,7,8,9"), "player can not dig in cards");
}

TEST(ThreeFiveEight, SwapsByShortfallEvenAfterASlam) {
    ScriptedTable table(GAME_TYPES::GAME358, ThirdSeatUnbeatable());
    auto& game = dynamic_cast<ThreeFiveEight&>(*table.game);
    // There is no auction: the bids are fixed at 3, 5 and 8, and the 8 belongs to the seat that
    // names trump.
    EXPECT_THAT(table.bids, ElementsAre(Pair(1, 3), Pair(2, 5), Pair(3, 8)));
    table.Trump(Suits::SPADES);
    game.digInCards(ParseCards("S2,3,4,5"));
    table.Play("Ca C6 C9 Ck C7 C10 Cq C8 Cj");
    // A slam replaces the usual tricks minus bid for the losers, who get -16 instead of -3 and -5.
    // Seat 3 still gets 16 - 8 = 8.
    EXPECT_THAT(table.PlayOut(), ElementsAre(-16, -16, 8));

    game.startRound();
    EXPECT_TRUE(table.Moves().swapCard && table.Moves().isCurrentPlayer(3));
    // The swap counts what each loser fell short of its bid, 3 - 0 and 5 - 0, and not the 16
    // points lost.
    EXPECT_THAT(table.Moves().victimPlayerAndCardCount, ElementsAre(Pair(1, 3), Pair(2, 5)));
    const auto give = [&](int giver, const char* toFirst, const char* toSecond) {
        return Refusal([&] { game.selectCardForSwap(giver, {{1, ParseCards(toFirst)}, {2, ParseCards(toSecond)}}); });
    };
    EXPECT_EQ(give(1, "H2,3,4", "H5,6,7,8,9"), "This player does not swap card.");
    EXPECT_EQ(give(3, "S2,3,4", "S5,6,7,8"), "Swappable cards count is not true");
    EXPECT_EQ(give(3, "S2,3,4", "S5,6,7,8 H2"), "Player can use to himself card for swap.");
    EXPECT_EQ(give(3, "S2,3,4", "S5,6,7,8 Cq"), "");
    ASSERT_EQ(table.swaps.size(), 2u);
    // One record per receiving seat, in seat order.
    EXPECT_EQ(table.swaps[1].takenCards, ParseCards("S5,6,7,8 Cq"));
    // Onlookers learn how many cards changed hands, but each card is hidden as -1.
    EXPECT_THAT(table.swaps[0].observerData().givenCards, ElementsAre(-1, -1, -1));
    // The task of naming trump has moved on from seat 3 to seat 1.
    EXPECT_TRUE(table.Moves().selectTrumpSuit && table.Moves().isCurrentPlayer(1));
}

TEST(CreateBatakGame, RefusesOtherGames) {
    Random random(1);
    EXPECT_EQ(Refusal([&] { CreateBatakGame(GAME_TYPES::SPADES, {}, random); }), "This gametype is not supported !");
}

TEST(BatakPlayer, ReplacesTheFirstZeroScoreAndNamesEveryRecord) {
    BatakPlayer player(2);
    player.roundScores = {3, 0, 5};
    // The first 0 is removed and the new score goes to the end, so {3, 0, 5} becomes {3, 5, 7} and
    // the length stays the same.
    player.setRoundScores(7);
    player.setIsPlayerRealOnStart(true);
    player.setIsPlayerRealOnFinish(false);
    EXPECT_EQ(player.ToString(),
              "BatakPlayer{hand=[], playedCards=[], bid=-1, currentPoint=0, roundScores=[3 5 7], "
              "takenPointOnRounds=[], playerId=2, partnerId=4, canSelectBid=true, stackCard=-1, allBids=[], "
              "wonHand=[], isRealOnStart=[true], isRealOnFinish=[false], potBreakRound=-1}");
}

}  // namespace
}  // namespace tessel::offline
