/*
 * Drives cards, decks and the Pisti deal by direct calls and checks positions, pictures and
 * callbacks at chosen moments of their animations. The table tests start from a running two-player
 * Pisti game, whose cards come from a pool: hiding a card gives it back, and the next request may
 * hand out the same object under another id. The last two tests need no table and use the plain
 * scene fixture.
 */
#include "TableFixture.h"
#include "app/GameManager.h"
#include "protocol/table/TurnMessages.h"
#include "support/AtRest.h"
#include "table/game/GamePlayControl.h"
#include "table/layouts/PistiInspectorElements.h"
#include "table/vocabulary/SetActiveForGameType.h"
#include "table/vocabulary/TurnStartModel.h"

namespace tessel {
namespace {

using testing::ElementsAre;

class TableCards : public TableFixture {
protected:
    void SetUp() override { Sit(GAME_TYPES::PISTI_SOLO_CLASSIC, 1, {{"isPlaying", true}}); }

    static PistiInspectorElements& Layout() {
        // The cast is unchecked and holds because SetUp sits at a Pisti table; a test that loads
        // another kind of game must not call this.
        return *static_cast<PistiInspectorElements*>(GameManager::GamePlayControl()->InspectorElements());
    }

    static CardActor::MoveArgs StepTo(QVector2D position, float seconds) {
        // Just the target is given, so a move made from this leaves the scale out.
        CardActor::MoveArgs step(position, std::nullopt, std::nullopt);
        step.animTime = seconds;
        return step;
    }

    static QString PictureOf(CardActor* card) { return card->findChild<Picture*>()->GetSprite().Name(); }

    static void Fill(Deck& deck, const std::vector<int>& ids) {
        for (const int id : ids) deck.Add(Game().GetCard(id), false);
    }

    Callback Note(const char* what) {
        // Keeps the pointer and not a copy of the text, so pass a string literal.
        return [this, what] { calls.push_back(what); };
    }

    std::vector<std::string> calls;
};

TEST_F(TableCards, AMoveTellsItsStartAndItsEndHoweverItEnds) {
    CardActor* card = Game().GetCard(5);
    card->MoveCard(StepTo({200, 0}, 1)).OnStart(Note("start")).OnComplete(Note("complete")).OnFinish(Note("finish"));
    Advance(0.5);
    const QVector2D halfway = card->Position();

    // This move interrupts the first at half its time. The first reports its finish at once, but
    // its completion is still owed and comes after the second move's own callback, when the card
    // has really arrived.
    CardActor::MoveArgs away = StepTo({0, 100}, 0.5f);
    away.isDeactiveOnComplete = true;
    away.onComplete = Note("step");
    card->MoveCard(away);
    // The new move takes over from where the card is, without a jump to either end.
    EXPECT_EQ(card->Position(), halfway);
    EXPECT_THAT(calls, ElementsAre("start", "finish"));

    Advance(0.6);
    EXPECT_THAT(calls, ElementsAre("start", "finish", "step", "complete"));
    EXPECT_FALSE(card->IsActiveSelf());
}

TEST_F(TableCards, AStepFollowsTheCurveThatItNames) {
    for (const Ease ease : {Ease::Linear, Ease::OutSine, Ease::InSine}) {
        SCOPED_TRACE(int(ease));
        CardActor* card = Game().GetCard(5, {0, 0});
        CardActor::MoveArgs step(QVector2D(200, 0), QVector2D(3, 3), std::nullopt);
        step.animTime = 1;
        step.Ease = ease;
        card->MoveCard(step);
        float now = 0;
        for (const float at : {0.3f, 0.5f, 0.8f}) {
            // The times are points on the curve while Advance takes a difference, so exchange
            // supplies the previous point: 0.3, then 0.5 - 0.3, then 0.8 - 0.5.
            Advance(at - std::exchange(now, at));
            EXPECT_NEAR(card->Position().x(), 200 * Eased(ease, at), 2) << at;
            // The scale goes from 1 to 3, so at half of a linear move it is 1 + 2 * 0.5 = 2.
            EXPECT_NEAR(card->Scale().x(), 1 + 2 * Eased(ease, at), 0.02) << at;
        }
        Advance(0.2);
        EXPECT_EQ(card->Position(), QVector2D(200, 0));
        // Gives the card back to the pool, so that the next curve starts with a fresh one at the
        // origin.
        card->SetActive(false);
    }
}

TEST_F(TableCards, APooledCardForgetsWhatItsLastMoveOwed) {
    CardActor* card = Game().GetCard(5);
    card->MoveCard(StepTo({200, 0}, 1)).OnStart(Note("start")).OnComplete(Note("complete"));
    // Hidden before any time has passed, so even the start callback is still owed here and must be
    // dropped with the other.
    card->SetActive(false);

    // The test proves something only if the pool hands out the same object again, hence the
    // assertion that stops it otherwise.
    ASSERT_EQ(Game().GetCard(6), card);
    card->MoveCard(StepTo({0, 100}, 0.2f));
    Advance(0.5);
    EXPECT_THAT(calls, ElementsAre());
    EXPECT_NE(Game().GetCard(5), card);
}

TEST_F(TableCards, ABluffIsThrownFaceDownAndAPileHops) {
    CardActor* card = Game().GetCard(5, {0, -200});
    const GamePlacement& ground = *Layout().groundPlacement;
    card->ThrowCardLikeBoss(ground, 1, RotateMode::Shortest, std::nullopt, true);
    // Catches the card in flight, enlarged and showing its back; after 0.73 + 0.3 = 1.03 seconds
    // it must lie exactly on its place.
    Advance(0.73);
    EXPECT_NEAR(card->Scale().x(), 2, 0.05);
    EXPECT_EQ(PictureOf(card), "packs/classic/CardBack");
    Advance(0.3);
    EXPECT_EQ(card->Position(), ground.Position());

    card->FlipOver(false);
    EXPECT_EQ(PictureOf(card), "packs/classic/5");
    card->Leap(1, 10, 30, 80, 0.5f);
    Advance(0.5);
    EXPECT_GT(card->Position().y(), ground.Position().y() + 65);
    Advance(0.6);
    // A leap ends near the spot and not on it, and may turn to either side, so the distance has a
    // margin and the angle is compared without its sign.
    EXPECT_LT(card->Position().distanceToPoint(ground.Position()), 15);
    EXPECT_NEAR(std::abs(card->Rotation().z()), 30, 0.01);
}

TEST_F(TableCards, RowsAreCentredAndACollectedDeckReturnsToThePool) {
    // Cards stand 40 apart and rows 60 apart, centred on (10, 20). With two to a row, the first
    // row has x = 10 - 20 and 10 + 20 at y = 20 + 30, and the single card below sits at x = 10, y
    // = 20 - 30.
    const auto rows = std::make_shared<LineCardSorter>(QVector3D(), 1, QVector2D(40, 60), QVector2D(10, 20));
    rows->MaxOneLineCardCount = 2;
    Deck deck(Game().CardsDefaultParent(), rows);
    deck.UseSuitOrdering = true;
    Fill(deck, {1, 38, 26});
    deck.Sort(true);
    EXPECT_EQ(Game().GetCard(26)->Position(), QVector2D(-10, 50));
    EXPECT_EQ(Game().GetCard(38)->Position(), QVector2D(30, 50));
    EXPECT_EQ(Game().GetCard(1)->Position(), QVector2D(10, -10));

    // Card 26 is left out of this sort, so the other two form one row at y = 20 and card 1 becomes
    // its right end, x = 10 + 20.
    deck.Sort({Game().GetCard(26)}, {}, true);
    EXPECT_EQ(Game().GetCard(1)->Position(), QVector2D(30, 20));

    deck.Collect(Layout().groundPlacement, false);
    // The deck lets go of its cards at once, while the three are still on screen on their way to
    // the ground; they go back to the pool on arrival.
    EXPECT_TRUE(deck.Items().isEmpty());
    EXPECT_EQ(ShownCards().size(), 3);
    Advance(1);
    EXPECT_TRUE(ShownCards().isEmpty());
}

TEST_F(TableCards, ThePistiDealCountsItsDeckDownAlsoWhenCutShort) {
    const auto onGround = std::make_shared<PointCardSorter>(Layout().groundPlacement);
    Deck ground(Game().CardsDefaultParent(), onGround);
    Deck hand(Game().CardsDefaultParent(),
              std::make_shared<LineCardSorter>(QVector3D(), 1, QVector2D(110, 0), QVector2D(0, -220)));
    // Three closed cards under an open one. The repeated -1 must give a separate card each time,
    // or the count of eight at the end would not be reached.
    Fill(ground, {-1, -1, -1, 10});
    Fill(hand, {1, 2, 3, 4});
    for (Picture* card : Layout().deckImagesOnTable) card->SetSprite("packs/classic/CardBack");
    PistiCardDealer dealer([] {}, ground, hand, &Layout(), Game().Players(),
                           std::bind_front(&TurnBasedGame::GetCard, &Game()), [] { return 1; });
    dealer.IsFirstDeal = true;
    // The deal counts down from this number, so it is set before dealing starts.
    dealer.SetDeckCount(52);

    dealer.Deal({}, false);
    Advance(0.25);
    EXPECT_FALSE(dealer.IsDealCardReady());
    EXPECT_EQ(TextOf("TableDeck"), "49");

    // Ends the running deal instead of starting another. The counter jumps to 52 - 12 = 40, for
    // four cards on the ground and four to each of the two players.
    dealer.Deal({}, true);
    EXPECT_TRUE(dealer.IsDealCardReady());
    EXPECT_EQ(TextOf("TableDeck"), "40");
    Advance(2);
    EXPECT_EQ(ShownCards().size(), 8);
    // The table's tips come and go by themselves; the picture shows them shown or gone, not halfway.
    WaitFor([this] { return TipsAtRest(*this); }, "the tips to rest");
    Screenshot("table-pisti-deal");
}

TEST_F(TableCards, AnOffsetNudgesASpotWithoutMovingIt) {
    GamePlacement& spot = *Layout().openCardPlacement;
    // Set before the position on purpose: the offset must also apply to a position given later,
    // 100 + 3 and 50 - 2, and vanish again without a trace.
    spot.SetOffSet(QVector2D(3, -2));
    spot.SetPosition({100, 50});
    EXPECT_EQ(spot.Position(), QVector2D(103, 48));
    spot.ResetOffset();
    EXPECT_EQ(spot.Position(), QVector2D(100, 50));
}

using TableVocabulary = SceneTest;

TEST_F(TableVocabulary, ContentsFollowTheGameStatusFromTableToTable) {
    auto* node = Load<SetActiveForGameType>(
        R"(import Tessel.Table
           SetActiveForGameType { offlineStatus: false; Item { objectName: "Chat" } })");
    for (const GAME_STATUSES status : {GAME_STATUSES::OFFLINE, GAME_STATUSES::ONLINE}) {
        GameManager::SetGameStatus(status);
        // Switched off and on after the status changed, as when a table is opened again, so that
        // the contents are chosen for the new status.
        node->SetActive(false);
        node->SetActive(true);
        EXPECT_EQ(IsShown("Chat"), status == GAME_STATUSES::ONLINE);
    }
}

TEST_F(TableVocabulary, ALocalTurnStartReadsAsTheServersDoes) {
    // Sends the local model through the wire format and reads it back as a server message. No
    // countdown was given, which must read as the largest int and not as a turn that is already
    // over.
    const auto turn = MakeResponse<TurnStartViewModel>(TurnStartModel(3).toSFSObject());
    EXPECT_EQ(turn->playerId, 3);
    EXPECT_EQ(turn->countDown, std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace tessel
