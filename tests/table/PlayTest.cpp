/*
 * Plays a four-seat bidding game with taps and drags on one side and server messages on the other,
 * and checks which cards are sent, where they end up and what the seats show. SetUp starts the
 * game; a test then deals or rejoins, offers cards to open the player's turn, and acts. The server
 * answers a move just when the test plays it, so the state between a move and its answer can be
 * checked too.
 */
#include "TableFixture.h"
#include "app/GameManager.h"
#include "app/settings/UserAppSettings.h"
#include "platform/system/Device.h"
#include "table/game/GamePlayControl.h"
#include "table/input/CardBaseInputControl.h"

namespace tessel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::vector<int> hand{26, 38, 35, 29, 13, 14, 17, 20, 11, 9, 3, 49, 44};

class TablePlay : public TableFixture {
protected:
    void SetUp() override {
        Sit(GAME_TYPES::BIDDING, 3);
        StartGame();
    }

    /// The cards that reached the server, each with its movement index.
    std::vector<std::pair<int, int>> SentCards() {
        // Gives a move just made time to reach the server. Reading does not empty the server's
        // list, so later calls return the earlier cards as well.
        Advance(0.1);
        std::vector<std::pair<int, int>> sent;
        for (const SFSObject& move : server.Received("playcard")) {
            sent.emplace_back(move.Get<int>("cardId"), move.Get<int>("movementIndex"));
        }
        return sent;
    }

    static float HeightOf(int cardId) { return Game().GetCard(cardId)->Position().y(); }

    /// The share of the seat's turn that is used up; nothing while its ring is hidden.
    std::optional<float> UsedTime(int playerId) {
        const QList<ClipAnimator*> rings = All<ClipAnimator>(Scene::FindByName(&Seat(playerId), "Timer"));
        // An empty result means a hidden ring, which differs from 0, a ring at the very start of
        // its turn.
        return rings.isEmpty() ? std::nullopt : std::optional(rings.first()->NormalizedTime());
    }

    void Rejoin(int currentPlayerId) {
        // The state of a player who comes back in mid-turn: 4000 of 16000 ms are left, so 12 / 16
        // = 0.75 of the turn is used up.
        Push("syncgamestate", {{"currentPlayerId", currentPlayerId},
                               {"cardDealerPlayerId", 3},
                               {"ownCards", std::vector{14, 26}},
                               {"availableMovesRemainingTime", 4000},
                               {"availableMovesTotalTime", 16'000},
                               {"playerGameStates", SFSArray()}});
    }
};

TEST_F(TablePlay, ATapLiftsACardAndASecondPlaysIt) {
    Deal(hand);
    OfferCards({14, 17});
    EXPECT_EQ(Device::VibrationCount(), GameManager::UserAppSettings().Vibration() ? 1 : 0);
    const float resting = HeightOf(14);

    TapAt(IndexOf(14));
    Advance(0.3);
    EXPECT_GT(HeightOf(14), resting + 20);

    // Tapping another offered card moves the lift over to it, and the first sinks back to exactly
    // its old height.
    TapAt(IndexOf(17));
    Advance(0.3);
    EXPECT_FLOAT_EQ(HeightOf(14), resting);
    // Card 26 is in the hand but was not offered, so even a second tap must send nothing.
    TapAt(IndexOf(26));
    TapAt(IndexOf(26));
    Advance(0.3);
    EXPECT_THAT(SentCards(), IsEmpty());

    TapAt(IndexOf(14));
    TapAt(IndexOf(14));
    // The movement index is 1 for the first offer of the game.
    EXPECT_THAT(SentCards(), ElementsAre(std::pair(14, 1)));
    EXPECT_FALSE(Game().PlayCard(17)) << "the move is closed before the server answers";

    // Kept to show that the server's answer moves the very card the player tapped, instead of
    // putting a second one on the table.
    CardActor* card = Game().GetCard(14);
    Play(1, 14);
    Advance(1);
    EXPECT_EQ(Game().GetCard(14), card);
    EXPECT_EQ(card->Position(), Seat(1).groundPlacement->Position());
    EXPECT_EQ(Game().PlayableCards().size(), 12);
    EXPECT_FALSE(UsedTime(1));
}

TEST_F(TablePlay, OnlyALongDragPlays) {
    Deal(hand);
    OfferCards({14, 17});
    CardActor* card = Game().GetCard(14);
    const int drawingPlace = Scene::SiblingIndex(card);

    Drag(IndexOf(14), IndexOf(14) + QVector2D(0, 100));
    Advance(0.3);
    EXPECT_THAT(SentCards(), IsEmpty());
    // A drag that falls short must also restore the drawing order, or the card would overlap its
    // neighbours differently than before.
    EXPECT_EQ(Scene::SiblingIndex(card), drawingPlace);

    Drag(IndexOf(17), IndexOf(17) + QVector2D(0, 150));
    EXPECT_THAT(SentCards(), ElementsAre(std::pair(17, 1)));
}

TEST(CardThrows, AreJudgedByTheHalfWhereThePressBegan) {
    // The height is 1000, so the halves meet at 500. From the lower half 230 up is a throw and 200
    // is not; from the upper half 60 down is enough and 50 is not.
    const struct {
        float pressedY, releasedY;
        bool isThrow;
    } drags[] = {
        {200, 430, true},  {200, 400, false}, {200, 100, false},  // lower half: only far enough up
        {700, 640, true},  {700, 650, false}, {700, 900, false},  // upper half: only far enough down
        {500, 800, false}, {500, 200, false},                     // the very middle: neither
    };
    for (const auto& [pressedY, releasedY, isThrow] : drags) {
        EXPECT_EQ(CardBaseInputControl::IsThrow(pressedY, releasedY, 1000), isThrow) << pressedY << " " << releasedY;
    }
}

TEST_F(TablePlay, ACardThatTheServerPlaysLeavesTheFinger) {
    Deal(hand);
    OfferCards({14, 17});
    Press(IndexOf(14));
    MoveTo({-200, 100});
    // The server plays the card while the finger still holds it. The later movement and the
    // release must neither pull it off the table nor send it again.
    Play(1, 14);
    MoveTo({-300, 100}, 1);
    Release();
    EXPECT_THAT(SentCards(), IsEmpty());
    EXPECT_EQ(Game().GetCard(14)->Position(), Seat(1).groundPlacement->Position());
}

TEST_F(TablePlay, SaysOncePerRoundThatItIsNotMyTurn) {
    Deal(hand);
    Push("turnstart", {{"currentPlayerId", 2}, {"countdown", 20'000}});
    EXPECT_TRUE(UsedTime(2));
    TapAt(IndexOf(14));
    WaitForText(Text("NOT_YOUR_TURN"));
    // Long enough for the first notice to disappear, so the check after the second tap can't see
    // the old one.
    Advance(4);
    TapAt(IndexOf(14));
    Advance(0.5);
    EXPECT_FALSE(Sees(Text("NOT_YOUR_TURN")));
}

TEST_F(TablePlay, AMoveCutsTheDealShort) {
    Push("dealcards", {{"cards", hand}});
    Advance(0.3);
    Screenshot("table-dealing");
    // The offer comes 0.3 seconds into the deal. The cards must be in place at once, since the
    // player may now tap them.
    OfferCards({14, 17});
    EXPECT_TRUE(std::ranges::all_of(Game().PlayableCards(),
                                    [](auto* card) { return card->IsOnScreen() && !card->IsMoving(); }));
    Advance(0.5);
    EXPECT_EQ(ShownCards().size(), 13);
}

TEST_F(TablePlay, TheOnlyCardPlaysItselfWhenAsked) {
    // Set before the offer, as the offer is what starts the automatic move.
    GameManager::UserAppSettings().SetAppSettings(USER_APP_SETTINGS::singleCardAutoplay, true, false, "test");
    Deal(hand);
    OfferCards({14});
    Advance(0.4);
    // SentCards adds 0.1 to each wait, so nothing has gone out after 0.5 seconds and the card has
    // after 0.9: the player gets a moment to see it.
    EXPECT_THAT(SentCards(), IsEmpty());
    Advance(0.3);
    EXPECT_THAT(SentCards(), ElementsAre(std::pair(14, 1)));

    OfferCards({17});
    // The server plays the card before the delay is over, so the pending move must be dropped. The
    // count stays 1 because of the earlier card 14.
    Play(1, 17);
    Advance(1);
    EXPECT_EQ(SentCards().size(), 1) << "the server was first";
}

TEST_F(TablePlay, ARejoinResumesTheTurnWithWhatIsLeftOfIt) {
    Rejoin(1);
    // The hand is shown in its own order, not in the order of the snapshot, which lists 14 first.
    EXPECT_THAT(CardActorUtils::Ids(ShownCards()), ElementsAre(26, 14));
    EXPECT_TRUE(IsShown("SeatFar/Dealer"));
    // The offer names the full 16 seconds, but the 4 left in the snapshot count, so the ring goes
    // on from 0.75.
    OfferCards({14, 26}, 16'000);
    EXPECT_NEAR(UsedTime(1).value_or(0), 0.75, 0.02);

    Advance(4);
    Game().PlayCard(14);
    EXPECT_THAT(SentCards(), IsEmpty()) << "the time had run out";

    // The snapshot's remainder is used up by one turn. This offer has its whole time again and is
    // still open after 5 seconds; its index is 2 although nothing was sent for the first.
    OfferCards({14, 26}, 16'000);
    Advance(5);
    Game().PlayCard(26);
    EXPECT_THAT(SentCards(), ElementsAre(std::pair(26, 2)));
}

TEST_F(TablePlay, ARejoinBetweenRoundsLeavesTheEndedRoundBehind) {
    // The snapshot of the pause after a round still holds the cards that the round ended with.
    Rejoin(2);
    Push("startingnewround", {{"starterPlayerId", 1}});
    // Leaves out 14 and 26, the cards of the snapshot, so a leftover of either would show up in
    // the comparison.
    const std::vector<int> next{0, 1, 2, 4, 5, 6, 7, 8, 10, 12, 15, 16, 18};
    Deal(next);
    Advance(1);
    for (std::vector<int> cards : {CardActorUtils::Ids(Game().PlayableCards()), CardActorUtils::Ids(ShownCards())}) {
        // The table keeps its own order, so the ids are sorted to match the ascending list.
        std::ranges::sort(cards);
        EXPECT_EQ(cards, next);
    }
}

TEST_F(TablePlay, ARejoinInAnothersTurnLeavesMyNextTurnWhole) {
    Rejoin(2);
    EXPECT_NEAR(UsedTime(2).value_or(0), 0.75, 0.02);
    OfferCards({14, 26}, 16'000);
    // The remainder belonged to seat 2, so seat 1 starts at 0. The fallback of 1 makes a hidden
    // ring fail here.
    EXPECT_NEAR(UsedTime(1).value_or(1), 0, 0.02);
}

TEST_F(TablePlay, SurvivesSeatsAndCardsThatDoNotExist) {
    AllowLog("who has no seat");
    AllowLog("No card has the id 77");
    Push("startingnewround", {{"starterPlayerId", 9}});
    Deal(hand);
    Play(9, 77);
    Push("turnstart", {{"currentPlayerId", -3}, {"countdown", 5000}});
    // The 13 cards of the hand and one for the unknown card; bad ids are logged and play goes on.
    EXPECT_EQ(ShownCards().size(), 14);
    EXPECT_FALSE(Game().PlayCard(14));
}

TEST_F(TablePlay, CardsComeFromThePoolAndAllReturnToIt) {
    // Counts hidden cards too, unlike the search for shown ones in the loop, so it tells whether
    // the rounds reused the pool.
    const auto cardCount = [] { return GameManager::GamePlayControl()->findChildren<CardActor*>().size(); };
    for (int round = 0; round < 3; ++round) {
        Deal(hand);
        Play(2, 1);
        Push("finishround", {{"rr", SFSArray()}});
        EXPECT_THAT(All<CardActor>(), IsEmpty());
    }
    EXPECT_EQ(cardCount(), 52);

    Push("dealcards", {{"cards", hand}});
    // Leaves in the middle of the deal. The second that follows would let an unfinished move bring
    // a card back.
    server.Player().LeaveRoom();
    WaitUntilGone("GameTable");
    Advance(1);
    EXPECT_EQ(GamePlayControl::CurrentGame(), nullptr);
    for (CardActor* card : GameManager::GamePlayControl()->findChildren<CardActor*>())
        EXPECT_FALSE(card->IsActiveSelf());
}

TEST_F(TablePlay, ANewRoundAnnouncesWhoWonTheLast) {
    const auto playRound = [this](const std::vector<int>& points) {
        SFSArray lines;
        for (int seat = 1; seat <= 4; ++seat) {
            // Seats count from 1 and the list from 0, hence the step back by one.
            lines.Add(SFSObject{{"playerId", seat}, {"roundScores", std::vector{points[seat - 1]}}});
        }
        Push("finishround", {{"rr", lines}});
        Push("startingnewround", {{"starterPlayerId", 2}});
    };
    // Seat 3 has the most points, 8, and is named; in the second round two seats share the
    // highest, 5, which makes a tie.
    playRound({1, 3, 8, -7});
    WaitForText(Text("GAME.ROUND_FINISH_NOTIFICATION", {"Zeynep"}));
    EXPECT_TRUE(Sees(Text("ROUND_START", {"2"})));
    // The news rests below the new round's banner, which it would hide for as long as both show.
    Advance(0.6);
    EXPECT_FALSE(Scene::CanvasBounds(Find("toast")).intersects(Scene::CanvasBounds(Find("RoundBanner"))));
    playRound({5, 5, 2, 1});
    WaitForText(Text("GAME.ROUND_FINISH_NOTIFICATION_TIE"));
}

TEST_F(TablePlay, WarnsOfSlackWithOneToast) {
    Push("add_slack", {{"slackCount", 1}, {"maxSlack", 3}});
    // The warning names what is left: 3 - 1 = 2.
    WaitForText(Text("GAME.SLACK_KICK_WITHOUT_PUNISHMENT", {"2"}));
    Push("add_slack", {{"slackCount", 2}, {"maxSlack", 3}});
    Advance(5);
    // A second toast waiting behind the first would still be visible now.
    EXPECT_FALSE(IsShown("toastText"));
}

}  // namespace
}  // namespace tessel
