/*
 * Checks how game table messages are turned into models, and how moves are turned back into
 * parameters. Most tests parse a stored sample or a short literal and compare the fields, with no
 * server or sign-in involved. The batak, pisti and okey readers are given the same samples for
 * shared commands, so one message can show where the families differ. Literals with keys left out
 * pin down the defaults, and malformed ones must throw.
 */
#include "platform/system/Error.h"
#include "protocol/batak/BatakRequests.h"
#include "protocol/batak/BatakResults.h"
#include "protocol/batak/BatakSnapshot.h"
#include "protocol/messages/MessagesFixture.h"
#include "protocol/okey/OkeyMessages.h"
#include "protocol/okey/OkeyRequests.h"
#include "protocol/okey/OkeyResults.h"
#include "protocol/okey/OkeySnapshot.h"
#include "protocol/pisti/PistiMessages.h"
#include "protocol/pisti/PistiRequests.h"

namespace tessel {
namespace {

// The direction depends on the message: a dealt hand runs from high to low, an opened hand from
// low to high. Both the parsing and the direct constructor sort.
TEST(TableMessages, HandsAreSortedHoweverTheyAreBuilt) {
    EXPECT_THAT(ReadSample<batak::DealCardViewModel>("dealcards").cards, ElementsAre(26, 13, 0));
    EXPECT_THAT(batak::DealCardViewModel({0, 26, 13}).cards, ElementsAre(26, 13, 0));
    EXPECT_THAT(batak::OpenHandViewModel(3, {1, 0}).cards, ElementsAre(0, 1));
}

// The sample lists seats 3, 1, 2 with places 1, 2, 1. After sorting by seat, the first one with
// place 1 is seat 2, although seat 3 came first in the message. With no scores there is no winner
// and the pointer is null.
TEST(TableMessages, ResultsAreBySeatAndATieGoesToTheLowerSeat) {
    const auto game = ReadSample<batak::FinishGameViewModel>("finishgame");
    EXPECT_THAT(Column(game.scores, &PlayerScore::playerId), ElementsAre(1, 2, 3));
    EXPECT_EQ(game.WinnerScore()->playerId, 2);
    EXPECT_EQ(game.jackpotWinner, -1);
    EXPECT_EQ(Read<batak::FinishGameViewModel>(R"({"scores": []})").WinnerScore(), nullptr);
}

// Seat 3 sorts after seat 1, so it is scores[1]. Its spades total is 60 + 40 - 100 for the bag
// penalty = 0, with 2 + 3 = 5 bags and 0 + 10 = 10 extra; the current round is the last one, 40
// with 3 bags and 10 extra. Seat 1 has no rounds and gives a default score. Pisti applies no
// penalty, so the same rounds total 100.
TEST(TableMessages, EachFamilyAddsItsOwnCountersToTheRounds) {
    const auto spades = ReadSample<batak::FinishRoundViewModel>("finishround");
    EXPECT_EQ(spades.scores[0]->CurrentRoundScore(), RoundScore());
    EXPECT_EQ(spades.scores[1]->CurrentRoundScore(), (RoundScore{40, 0, 3, 10}));
    EXPECT_EQ(spades.scores[1]->TotalScore(), (RoundScore{0, 0, 5, 10}));
    EXPECT_EQ(spades.spadesMadeBid->at(0).made, 4);

    EXPECT_EQ(ReadSample<pisti::FinishRoundViewModel>("finishround").scores[1]->TotalScore(), (RoundScore{100, 1}));
    EXPECT_EQ(ReadSample<okey::FinishRoundViewModel>("finishround").LastTileId(), 9);
}

// A mismatch counts in both directions: a missing extra score for an existing round throws, and so
// do bags and extras for which there is no round.
TEST(TableMessages, AShortParallelArrayAbandonsTheMessage) {
    const auto spadesLine = [](const char* json) { batak::BatakPlayerScore line(FromJson(json)); };
    EXPECT_THROW(
        spadesLine(R"({"roundScores:int[]": [1], "bagPenalty": 0, "roundBags:int[]": [1], "extraScores:int[]": []})"),
        Error);
    EXPECT_THROW(
        spadesLine(R"({"roundScores:int[]": [], "bagPenalty": 0, "roundBags:int[]": [1], "extraScores:int[]": [1]})"),
        Error);
    EXPECT_THROW(pisti::PistiPlayerScore(FromJson(R"({"roundScores:int[]": [1], "pistiCounter:int[]": []})")), Error);
    EXPECT_THROW(Read<okey::OpenHandViewModel>(R"({"groupsIndex:int[]": [3], "cardGroups": []})"), Error);
}

TEST(TableMessages, BatakMovesFromTheServerOfferEverySuitAndAPass) {
    const auto moves = ReadSample<batak::AvailableMovesViewModel>("availablemoves");
    EXPECT_THAT(moves.availableSuits, ElementsAre(Suits::CLUBS, Suits::DIAMONDS, Suits::HEARTS, Suits::SPADES));
    // Seat 3 occurs twice in the sample, with 1 and then 4. The later count wins but the seat
    // keeps its first position.
    EXPECT_THAT(moves.victimsCardCount, ElementsAre(Pair(3, 4), Pair(2, 2)));
    EXPECT_TRUE(moves.isPassableBid && moves.CanSelectForDigIn(51));
    EXPECT_THAT(moves.ToString().toStdString(), HasSubstr("Cards : 3"));

    const auto bare = Read<batak::AvailableMovesViewModel>("{}");
    EXPECT_FALSE(bare.CanPlayCard() || bare.CanSelectBid());
    EXPECT_EQ(bare.countDown, 10'000);

    // Built in code, the move derives its flags from the lists it is given: a suit allows choosing
    // one, and the list with 7 allows digging in with that card alone. The server's message has no
    // such list, so there even 51 passes.
    const batak::AvailableMovesViewModel scripted(1, {}, {}, {Suits::HEARTS}, std::vector{7});
    EXPECT_TRUE(scripted.canSelectSuit && scripted.canDigInCard && scripted.CanSelectForDigIn(7));
    EXPECT_FALSE(scripted.CanSelectForDigIn(8));
}

// Seat 2 and its bid 5 stand in for a missing list. When the list is present it is taken as it is,
// and the bid of seat 2 in the sample is not added.
TEST(TableMessages, ABidWithoutTheListStillNamesItsSeat) {
    EXPECT_THAT(Read<batak::SelectBidViewModel>(R"({"currentPlayerId": 2, "bid": 5})").playerBids,
                ElementsAre(Pair(2, 5)));
    EXPECT_THAT(ReadSample<batak::SelectBidViewModel>("selectbid").playerBids, ElementsAre(Pair(1, 0)));
}

TEST(TableMessages, OnlyAnExplicitMinusOneMeansNoneInASnapshot) {
    const auto table = ReadSample<batak::SyncGameStateViewModel>("syncgamestate");
    EXPECT_EQ(table.trumpSuitId, int(Suits::HEARTS));
    EXPECT_FALSE(table.IsHandOpenerExist());
    EXPECT_TRUE(table.PlayerStates().at(0)->HasStackCard());
    EXPECT_FALSE(table.PlayerStates().at(0)->BidSelected());
    // The sample says -500; a negative remaining time is raised to zero.
    EXPECT_EQ(table.availableMovesRemainingTime, 0);
    EXPECT_EQ(table.availableMovesTotalTime, 10'000);
    EXPECT_THAT(table.ToString().toStdString(), HasSubstr("Own Cards: 26_0"));
    EXPECT_EQ(table.swapCard->ToString(), "Empty");
    EXPECT_FALSE(Read<batak::SyncGameStateViewModel>(R"({"playerGameStates": []})").ownCards);
}

TEST(TableMessages, APistiSeatCarriesItsRunningRound) {
    const auto seat = ReadSample<pisti::SyncGameStateViewModel>("syncgamestate").PlayerStates().at(0);
    EXPECT_THAT(seat->scores, ElementsAre(RoundScore{20, 2}));
    EXPECT_EQ(seat->currentRoundScore, (RoundScore{5, 1}));
}

TEST(TableMessages, OkeyGroupsKeepTheirPlacesAndOwners) {
    const auto opening = ReadSample<okey::OpenHandViewModel>("openhandokey");
    EXPECT_EQ(opening.openHandItems.at(1).groupIndex, 4);
    EXPECT_THAT(opening.openHandItems.at(1).group, ElementsAre(10, 11, 12));
    EXPECT_EQ(opening.minOpenHandPairScore, 0);
    // The default for a missing pair score depends on the message: 0 when a hand is opened, 5 when
    // cards are collected.
    EXPECT_EQ(ReadSample<okey::CollectOpenedCardViewModel>("collectopenedcards").minOpenHandPairScore, 5);

    const auto table = Read<okey::SyncGameStateViewModel>(R"({"playerGameStates": [], "openedCards": [
        {"groupIndex": 1, "group": {"playerId": 2, "cards:int[]": [1, 2, 3]}},
        {"groupIndex": 1, "group": {"playerId": 3, "cards:int[]": [4, 5, 6]}}]})");
    // Both groups have index 1 but different owners, so the index alone does not identify a group
    // and neither may replace the other.
    EXPECT_THAT(Column(table.openHandItems, &okey::SyncGameStateViewModel::OpenedGroup::playerId), ElementsAre(2, 3));
    EXPECT_EQ(table.minOpenHandSerialScore, 101);
    EXPECT_THROW(Read<okey::SyncGameStateViewModel>(R"({"playerGameStates": [], "openedCards": [{}]})"), Error);
}

TEST(TableMessages, MovesAddTheirKeysToTheMovementIndex) {
    // Takes the request by value, so stamping the index changes a copy. An empty collection still
    // sends its empty list.
    const auto stamped = [](auto request) {
        request.SetMovementIndex(4);
        return request.Params();
    };
    EXPECT_EQ(stamped(pisti::PlayPistiCardRequest(7, true)),
              FromJson(R"({"movementIndex": 4, "cardId": 7, "isBluff": true})"));
    EXPECT_EQ(stamped(batak::SwapCardsRequest({{4, {7}}, {3, {5, 6}}})),
              FromJson(R"({"movementIndex": 4, "swapCardList": [
        {"victimId": 4, "givenCards:int[]": [7]}, {"victimId": 3, "givenCards:int[]": [5, 6]}]})"));
    EXPECT_EQ(stamped(okey::CollectOpenedCardRequest()),
              FromJson(R"({"movementIndex": 4, "collectGroupIndexs:int[]": []})"));

    const auto added = ReadSample<okey::AddCardViewModel>("addcard");
    SFSObject sameItems = MessageSamples().Get<SFSObject>("addcard");
    // The seat is in the server's message but not in the request. No index was set here either, so
    // the parameters must equal the remaining items exactly.
    sameItems.Remove("currentPlayerId");
    EXPECT_EQ(okey::AddCardRequest(added.addCardItems, added.replaceCardItems).Params(), sameItems);
}

}  // namespace
}  // namespace tessel
