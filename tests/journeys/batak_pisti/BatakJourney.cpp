#include "journeys/batak_pisti/OnlineTable.h"
#include "offline/rules/Card.h"
#include "support/PaintProbe.h"
#include "support/ShownTexts.h"
#include "support/TipClear.h"
#include "support/TopButtons.h"
#include "table/game/GamePlayControl.h"
#include "ui/navigation/MenuManager.h"
#include "ui/rotator/InfoRotator.h"
#include "ui/tooltip/UITooltip.h"

namespace tessel {
namespace {

using devserver::Cards;
using offline::Card::GetCardIds;

Cards operator+(Cards cards, const Cards& more) {
    cards.insert(cards.end(), more.begin(), more.end());
    return cards;
}

struct EveryCardGame : OnlineTable, testing::WithParamInterface<GAME_TYPES> {
    /// The far seat's counts stand by its photo, a gap clear of the table's information and scores, in every shape,
    /// also at their widest.
    void ExpectTheFarCountsClearOfTheInformation() {
        constexpr double gap = 8;
        const QSize own = Window().size();
        // The widest count of tricks, which reaches furthest from the photo.
        const bool countsTricks = IsShown("SeatFar/Tricks");
        PlayerActor* far = countsTricks ? Get<PlayerActor>("SeatFar") : nullptr;
        const int won = far ? far->WinTurnCount() : 0, bid = far ? far->TargetBidCount() : 0;
        if (far) far->SetBids(13, 13);
        for (const QSize shape : everyShape) {
            SCOPED_TRACE(shape.width());
            Resize(shape);
            Advance(0.1);
            for (const char* count : {"SeatFar/Tricks", "SeatFar/Points", "SeatFar/Pistis"}) {
                if (!IsShown(count)) continue;
                const QRectF around = Scene::CanvasBounds(Find(count)).adjusted(-gap, -gap, gap, gap);
                for (const char* part : {"TableInfo", "ScoreStrip"}) {
                    if (!IsShown(part)) continue;
                    EXPECT_FALSE(around.intersects(Scene::CanvasBounds(Find(part)))) << count << " " << part;
                }
            }
        }
        if (far) far->SetBids(won, bid);
        Resize(own);
        Advance(0.1);
    }
};

TEST_P(EveryCardGame, IsPlayedToItsResult) {
    const QString name = "batak-" + EnumName(GetParam()).toLower();
    script.pace = 0.4;
    SitDown(GetParam());
    me.PlayUntil([&] { return server.Received("playcard").size() == 2; }, "two cards played");
    me.WaitForMove();
    Screenshot(name + "-playing");
    // The leave button, the store, the missions, the scores, the bell and the microphone, on one row in every shape.
    ExpectTopButtonsInOneRow(*this, 6);
    ExpectTheFarCountsClearOfTheInformation();
    PlayToResult();
    Screenshot(name + "-result");
}

// The other four types have journeys of their own.
INSTANTIATE_TEST_SUITE_P(Online, EveryCardGame,
                         testing::Values(GAME_TYPES::SOLO, GAME_TYPES::PAIRED, GAME_TYPES::DISCARD,
                                         GAME_TYPES::PISTI_SOLO_CLASSIC, GAME_TYPES::PISTI_PAIRED_CLASSIC,
                                         GAME_TYPES::PISTI_PAIRED_BLUFF),
                         [](const auto& info) { return EnumName(info.param).toStdString(); });

using BatakJourney = OnlineTable;

TEST_F(BatakJourney, QuickPlayFromTheLobbyToTheResultAndBack) {
    script.deals = {{.hands = {GetCardIds(Suits::HEARTS, "a,k,q,j,10,9,8,7") + GetCardIds(Suits::CLUBS, "a,k")}}};
    SignIn();
    Tap("Game_BIDDING/QuickPlay");
    WaitForMenu(Menus::GameTable);
    Advance(1.2);
    // The check of a seat that is ready stays clear of the seat's microphone.
    ASSERT_TRUE(IsShown("SeatRight/Blur/Ready") && IsShown("SeatRight/Microphone"));
    EXPECT_FALSE(Scene::CanvasBounds(Find("SeatRight/Blur/Ready"))
                     .intersects(Scene::CanvasBounds(Find("SeatRight/Microphone"))));
    Screenshot("batak-table-searching");
    // The wait for the game stands in the middle of the felt, whole, off the stakes in the corner.
    const QVector2D canvas = Stage::Current().CanvasSize();
    const QRectF waiting = Scene::CanvasBounds(Find("GameStart"));
    EXPECT_NEAR(waiting.center().x(), 0, 1);
    EXPECT_TRUE(QRectF(-canvas.x() / 2, -canvas.y() / 2, canvas.x(), canvas.y()).contains(waiting));
    EXPECT_FALSE(waiting.intersects(Scene::CanvasBounds(Find("TableInfo"))));
    // The stakes' tips, which greet the table, wait for a choice rather than lie over its panel, title and all.
    const UITooltip* tip = Get<UITooltip>("InfoTip");
    const auto tipLeaves = [&](const QString& choice) {
        return !tip->IsOn() ||
               !Scene::CanvasBounds(tip->rect).intersects(Scene::CanvasBounds(Find(choice + "/ChoicePanel")));
    };
    me.WaitForMove();
    EXPECT_TRUE(tipLeaves("BidSelection"));
    Screenshot("batak-table-bidding");
    me.Bid(9);
    me.WaitForMove();
    EXPECT_TRUE(tipLeaves("SuitSelection"));
    const bool hasExplainedThePot = tip->IsOn();
    Screenshot("batak-table-trump");
    me.NameTrump("Hearts");
    if (!hasExplainedThePot) me.WaitUntil([&] { return tip->IsOn(); }, "the pot's tip once the trump is named", 5);

    me.WaitForMove();
    EXPECT_EQ(me.LitCards().size(), 13u - offline::Card::getSuitCards(int(Suits::HEARTS), me.Hand()).size());
    me.Throw(GetCardIds(Suits::CLUBS, "a")[0]);
    me.Play(GetCardIds(Suits::CLUBS, "k")[0]);
    me.WaitForMove();
    EXPECT_EQ(server.Received("playcard").size(), 2u);
    EXPECT_TRUE(IsShown("Trumper"));
    EXPECT_EQ(me.Seat(1)->TargetBidCount(), 9);
    Screenshot("batak-table-playing");

    Tap("Scores");
    WaitForMenu(Menus::Scoreboard);
    Back();
    WaitForMenu(Menus::GameTable);
    PlayToResult();
    Screenshot("batak-bidding-result");
    Tap("GameResult/Leave");
    WaitForMenu(Menus::MainLobby);
}

// At a table played to 31 points the prize's tip greets the player as the cards are dealt, and holds its place and
// its wording while they fly: each time they come to rest it may move once.
TEST_F(BatakJourney, TheStakesTipHoldsStillWhileTheCardsAreDealt) {
    script.roundCount.reset();
    SitDown(GAME_TYPES::BIDDING);
    const TipSteadiness seen = WatchTheTip(*this, 6);
    EXPECT_GT(seen.framesInFlight, 10);
    EXPECT_EQ(seen.movesInFlight, 0) << "over " << seen.framesInFlight << " frames in flight";
    EXPECT_LE(seen.mostMovesAtARest, 1);
}

// At a table played to 31 points the stakes' tips greet the player while he bids, each where it leaves the whole
// chooser in sight, its title and clock too, rather than waiting until the bid is made.
TEST_F(BatakJourney, TheStakesTipsShowBesideTheBidChooser) {
    script.roundCount.reset();
    script.turnMs = 60'000;
    SitDown(GAME_TYPES::BIDDING);
    WaitFor([&] { return IsShown("BidSelection/ChoicePanel"); }, "the bid chooser");
    // Each tip that shows while the chooser asks, once it has popped in; the prize's may still show from the deal.
    const UITooltip* tip = Get<UITooltip>("InfoTip");
    int shown = 0;
    double onFor = 0;
    for (double waited = 0; waited < 12 && IsShown("BidSelection/ChoicePanel"); waited += 0.1) {
        Advance(0.1);
        onFor = tip->IsOn() ? onFor + 0.1 : 0;
        if (std::abs(onFor - 0.3) > 0.05) continue;
        ++shown;
        const std::optional<QRectF> bubble = ExpectTipClear(*this, {});
        ASSERT_TRUE(bubble);
        const QRectF chooser = Scene::CanvasBounds(Find("BidSelection/ChoicePanel"));
        EXPECT_FALSE(bubble->intersects(chooser)) << Spelt(chooser) << " under " << Spelt(*bubble);
        Screenshot("batak-table-bidding-tip-" + QString::number(shown));
    }
    // Except where the left seat stands right under the cups and right beside the chooser, as at 3:2, leaving no room
    // for a tip beside it: there the tips wait for the bid. The canvas counts upwards.
    const QRectF seat = Scene::CanvasBounds(Find("SeatLeft/NamePlate"));
    const double below =
        Scene::CanvasBounds(Find("TeamCups")).top() - Scene::CanvasBounds(Find("SeatLeft/Photo")).bottom();
    const double beside = Scene::CanvasBounds(Find("BidSelection/ChoicePanel")).left() - seat.right();
    if (below > 100 || beside > 200) {
        EXPECT_GE(shown, 1) << "no tip while the player bids, with " << below << " under the cups and " << beside
                            << " beside the chooser";
    }
    EXPECT_TRUE(server.Received("selectbid").empty());
}

// Beneath the store the others' cards fly on and draw only at the steps of their moves; back at the table every card
// of the hand lies at rest where the hand lays it, none lost, and the game goes on to its result.
TEST_F(BatakJourney, CardsThatMoveBeneathTheStoreDrawOnlyAtTheirStepsAndAllLandInPlace) {
    script.turnMs = 60'000;
    script.pace = 0.3;
    SitDown(GAME_TYPES::SOLO);
    const auto cardsPlayed = [this] {
        return std::ranges::count(server.Sent(), QString("playcard"), &devserver::SentMessage::name);
    };
    int framesBeneath = 0;
    int paintsBeneath = 0;
    int cardsPlayedBeneath = 0;
    for (int visit = 0; visit < 3; ++visit) {
        me.MakeAnyMove();
        Tap("TopPanel/Store");
        WaitForMenu(Menus::Store);
        // The chips have no countdown of their own, and the store has settled.
        Tap("ChipsTab");
        Skip(1);
        // Over the whole table, beneath the store: painted whenever anything of the table is painted again.
        auto probe = std::make_unique<PaintProbe>(MenuManager::GetMenu(Menus::GameTable));
        FramesDrawnOver(0);
        probe->Reset();
        const auto before = cardsPlayed();
        framesBeneath += FramesDrawnOver(3);
        paintsBeneath += probe->Paints();
        cardsPlayedBeneath += int(cardsPlayed() - before);
        probe.reset();
        Back();
        WaitForMenu(Menus::GameTable);
        Skip(2);
        const CardActors hand = me.Game().PlayableCards();
        EXPECT_EQ(hand.size(), 13 - server.Received("playcard").size()) << "visit " << visit;
        QList<QPointF> places;
        for (const CardActor* card : hand) {
            EXPECT_FALSE(card->IsMoving()) << card->Id();
            EXPECT_TRUE(card->isVisible()) << card->Id();
            const QPointF middle = card->mapToScene(card->boundingRect().center());
            EXPECT_TRUE(QRectF(QPointF(), Window().size()).contains(middle)) << card->Id();
            EXPECT_FALSE(places.contains(middle)) << card->Id() << " lies on another card";
            places.append(middle);
        }
    }
    EXPECT_GT(cardsPlayedBeneath, 3) << "the others play beneath the store";
    // Seventeen a card when each frame of a flight was drawn.
    EXPECT_LE(framesBeneath, 6 * cardsPlayedBeneath) << cardsPlayedBeneath << " cards played";
    // The store's backdrop hides the table from the renderer, so the frames of the moves paint nothing of it.
    EXPECT_EQ(paintsBeneath, 0) << framesBeneath << " frames";
    PlayToResult();
}

TEST_F(BatakJourney, ATurnRunsOutAndLeavingAsksFirst) {
    server.Seed(R"({"settings": {"gameTableSettings": {"maxSlackAllowed": 2}}})");
    script.turnMs = 4000;
    SitDown(GAME_TYPES::SOLO);
    me.WaitForMove();
    me.WaitUntil([&] { return !IsShown("BidSelection"); }, "the server's bid for me");
    WaitFor("toast");
    Advance(0.6);
    // The notice rests below the far seat, whose name and line stay readable.
    EXPECT_FALSE(Scene::CanvasBounds(Find("toast")).intersects(Scene::CanvasBounds(Find("SeatFar"))));
    // The stakes' tip, which waited for the bid, shows under the information panel, and the notice makes way for it.
    auto* tip = Get<UITooltip>("InfoTip");
    WaitFor([&] { return tip->IsOn(); }, "the stakes' tip");
    Advance(0.8);
    ASSERT_TRUE(IsShown("toast"));
    EXPECT_FALSE(Scene::CanvasBounds(Find("toast")).intersects(Scene::CanvasBounds(tip->rect)));
    // Moved aside for the tip, it still keeps off the far seat and the ring of its countdown.
    for (const QString part : {"SeatFar", "SeatFar/TimerRing"}) {
        const QQuickItem* item = Find(part);
        if (!item || !item->isVisible()) continue;
        const QRectF around = Scene::CanvasBounds(item).adjusted(-4, -4, 4, 4);
        EXPECT_FALSE(Scene::CanvasBounds(Find("toast")).intersects(around)) << part.toStdString();
    }
    Screenshot("batak-table-slack");
    EXPECT_TRUE(server.Received("selectbid").empty());

    WaitForMenu(Menus::SitBack, 20);
    // The notice of the missed turns leaves the box's words and its button in sight, also while the box pops up to its
    // full size.
    Advance(0.6);
    Screenshot("batak-sit-back");
    ExpectNoticeOverNothingOf(*this, "SitBack/PopupPanel");
    Tap("SitBackButton");
    WaitForMenu(Menus::GameTable);
    me.MakeAnyMove();
    WaitFor([&] { return server.Received("playcard").size() == 1; }, "my card to reach the server");

    const qint64 chips = server.Player().Number("coin");
    Tap("TopPanel/Leave");
    WaitForText("250");
    Tap("InfoBox/Ok");
    WaitForMenu(Menus::MainLobby);
    EXPECT_EQ(server.Player().Number("coin"), chips - 250);
}

// While the line is down, the reconnect screen covers a table whose clocks wait for the server's word.
TEST_F(BatakJourney, ALostLineStopsTheTurnClocksUntilTheRejoin) {
    AllowLog("remote host closed");
    AllowLog("OnLoginFlowFailed");
    script.turnMs = 20'000;
    SitDown(GAME_TYPES::SOLO);
    me.WaitForMove();
    const auto isAnyClockRunning = [] {
        const TurnBasedGame* game = GamePlayControl::CurrentGame();
        return game && std::ranges::any_of(game->Players(), &PlayerActor::IsTimeRunning);
    };
    EXPECT_TRUE(isAnyClockRunning());
    server.faults.refuseConnections = true;
    server.Player().DropLine();
    WaitForMenu(Menus::Reconnect);
    EXPECT_FALSE(isAnyClockRunning());
    Advance(5);
    EXPECT_FALSE(isAnyClockRunning());
    server.faults.refuseConnections = false;
    WaitFor(isAnyClockRunning, "the rejoin to start the clock again", 20);
    EXPECT_EQ(MenuManager::CurrentMenu(), Menus::GameTable);
}

TEST_F(BatakJourney, APrivateTableStartsWhenItsCreatorSaysSo) {
    SignIn();
    CreatePrivateGameRequest("discard_private_1000", 0).Send();
    WaitForMenu(Menus::GameTable);
    const devserver::Room& room = *server.Player().CurrentRoom();
    me.WaitUntil([&] { return !room.FreeSeat(); }, "a full table");
    Skip(5);
    EXPECT_FALSE(room.Variables().Get<bool>("isPlaying"));

    script.fillsSeats = false;
    Tap("Kick");
    WaitFor([&] { return room.FreeSeat().has_value(); }, "a free seat");
    Skip(1);
    EXPECT_FALSE(Get<SceneNode>("GameStart/Start")->IsInteractable());

    auto& tables = server.Get<devserver::TablesFeature>();
    tables.TableOf(server.Player())->Admit(tables.IdleBot());
    Skip(1);
    Tap("GameStart/Start");
    me.WaitForMove();
    EXPECT_EQ(me.Hand().size(), 16u);

    server.Player().Push("selectbid", {{"currentPlayerId", 1}, {"bid", 16}, {"isSabotage", true}});
    WaitForMenu(Menus::InfoBox);
}

TEST_F(BatakJourney, ARestartedAppRejoinsItsRound) {
    script.turnMs = 60'000;
    script.firstStarter = 3;
    SitDown(GAME_TYPES::BIDDING);
    me.PlayUntil([&] { return me.HasMove() && me.Hand().size() == 10; }, "the fourth trick");
    Skip(20);
    const auto seen = [&] {
        std::vector<int> facts = CardActorUtils::Ids(All<CardActor>());
        std::ranges::sort(facts);
        for (const PlayerActor* seat : me.Game().Players())
            facts = facts + Cards{seat->TargetBidCount(), seat->WinTurnCount()};
        return facts + me.LitCards();
    };
    const std::vector<int> before = seen();

    Rejoin();
    EXPECT_EQ(seen(), before);
    EXPECT_LT(me.Game().GetPlayableTime(60'000), 40'000);
    // The stakes' tip that greets the table again leaves the left seat's photo and badges uncovered.
    ASSERT_TRUE(Get<UITooltip>("InfoTip")->IsOn());
    EXPECT_FALSE(
        Scene::CanvasBounds(Get<UITooltip>("InfoTip")->rect).intersects(Scene::CanvasBounds(Find("SeatLeft"))));
    Screenshot("batak-table-rejoined");
    me.MakeAnyMove();
    me.WaitUntil([&] { return me.Hand().size() == 9; }, "the server's echo", 1);
}

TEST_F(BatakJourney, ASpectatorFollowsTheOpenHandFromEverySide) {
    script.roundCount = 5;
    script.pace = 0.3;
    SignIn();
    auto& tables = server.Get<devserver::TablesFeature>();
    devserver::Table& table = tables.Open({.gameType = GAME_TYPES::PAIRED, .betAmount = 500});
    table.Admit(tables.IdleBot());
    me.WaitUntil([&] { return table.IsPlaying(); }, "the others to begin");
    Skip(9);
    JoinFriendGameRequest(table.TheRoom().Id()).Send();
    WaitForMenu(Menus::GameTable);
    EXPECT_TRUE(me.Game().IsSpectator());
    ExpectTopButtonsInOneRow(*this);

    for (int round = 2; round <= 5; ++round) {
        me.WaitUntil([&] { return !IsShown("Trump"); }, "the round's end");
        me.WaitUntil([&] { return IsShown("Trump"); }, "the next trump");
        Skip(1.6);
        EXPECT_GE(All<CardActor>().size(), 13);
        // This table has no pot, so its strip offers none: no "$0" as a goal.
        EXPECT_FALSE(IsShown("TableInfo/Pot"));
        // The others play on, so the picture waits for a moment between two cards rather than one in flight.
        WaitForTableAtRest(*this, 0.2);
        Screenshot(QString("batak-paired-watching-%1").arg(round));
    }
}

TEST_F(BatakJourney, SpadesHidesTheHandUntilTheBlindNilChoice) {
    script.roundCount = 2;
    script.pace = 0.4;
    SitDown(GAME_TYPES::SPADES);
    const auto backs = [&] { return std::ranges::count_if(me.Game().PlayableCards(), Scene::ShowsBack); };
    me.WaitForMove();
    EXPECT_EQ(backs(), 13);
    Screenshot("batak-spades-blind");
    Tap("BlindNilSelection/BlindNil");
    me.WaitForMove();
    EXPECT_EQ(backs(), 0);

    PlayToResult();
    EXPECT_TRUE(Sees("/ 00"));
    Screenshot("batak-spades-round");
    me.WaitForMove();
    EXPECT_EQ(backs(), 13);
    PlayToResult();
    Screenshot("batak-spades-result");
}

TEST_F(BatakJourney, ThreeFiveEightSwapsCardsAndSurvivesALostLine) {
    script.roundCount = 2;
    script.turnMs = 60'000;
    script.pace = 0.5;
    // With a target of 3 and every top card, I go over it in round one.
    Cards strong;
    for (int suit = 0; suit < 4; ++suit) strong = strong + GetCardIds(Suits(suit), "a,k,q");
    script.deals = {{.hands = {strong}}};
    SitDown(GAME_TYPES::GAME358);

    me.PlayUntil([&] { return IsShown("SwapChange"); }, "the change of targets");
    Skip(1.5);
    Screenshot("batak-358-targets");
    // The news of the last round's winner rests clear of the account's title.
    ExpectNoticeLeavesReadable(*this, "SwapChange", Text("PICKER.CHANGE_TITLE"));
    // However narrow it gets beside the table's information, the winner's name stays on one line.
    ExpectNoticeKeepsItsWords(*this);
    // It takes the width beside the information before it wraps, so two lines, and the name is not left alone.
    ExpectNoticeInFewLines(*this, 2);
    me.PlayUntil([&] { return IsShown("SwapSelection"); }, "my swap");
    me.FillPicker();
    Screenshot("batak-358-picking");
    Tap("SwapSelection/Swap");
    WaitFor("SwapExchange");
    Advance(0.5);
    const auto isMarked = [](const CardActor* card) { return card->Highlight() != CardActor::HIGHLIHTS::DEFAULT; };
    EXPECT_TRUE(std::ranges::any_of(me.Game().PlayableCards(), isMarked));
    EXPECT_EQ(me.Hand().size(), 16u);
    Screenshot("batak-358-swapped");
    const Cards swapped = me.Hand();
    RestartApp();
    WaitFor("SwapExchange");
    EXPECT_EQ(me.Hand(), swapped);

    me.PlayUntil([&] { return me.HasMove() && me.Hand().size() == 15; }, "the second trick");
    Skip(2);
    const Cards hand = me.Hand();
    const qsizetype cardsShown = All<CardActor>().size();
    server.Player().DropLine();
    me.WaitUntil([&] { return !me.HasMove(); }, "the lost line");
    me.WaitForMove();
    EXPECT_EQ(me.Hand(), hand);
    EXPECT_EQ(All<CardActor>().size(), cardsShown);
    EXPECT_TRUE(IsShown("Trump"));
    Screenshot("batak-358-resumed");
    PlayToResult();
}

TEST_F(BatakJourney, TheHandFollowsTheScreensShapeAndLeavesMyNamePlateReadable) {
    SitDown(GAME_TYPES::BIDDING);
    me.WaitForMove();
    // From shape to shape as a window is resized, the odd ones too.
    for (const QSize shape :
         {QSize(1100, 777), QSize(1600, 720), QSize(960, 720), QSize(1280, 720), QSize(1080, 720), QSize(1100, 777)}) {
        SCOPED_TRACE(QString("%1x%2").arg(shape.width()).arg(shape.height()).toStdString());
        Resize(shape);
        Advance(1);
        const QRectF plate = Scene::CanvasBounds(Find("SeatNear/NamePlate"));
        ASSERT_EQ(me.Hand().size(), 13u);
        for (const int id : me.Hand()) EXPECT_FALSE(Scene::CanvasBounds(me.Card(id)).intersects(plate)) << id;
    }
}

// While a table waits for my bid, what moves there only marks time: the turns' rings empty and the seats' and the
// header's lines slide to their next one. Each frame that the window draws walks the whole table, so these move at
// most 30 times a second, all at the same steps, in a window that steps 60 times a second.
TEST_F(BatakJourney, WhileATableWaitsForMyBidItsRingsAndLinesMoveThirtyTimesASecondTogether) {
    script.turnMs = 60'000;
    SitDown(GAME_TYPES::BIDDING);
    me.WaitForMove();
    ASSERT_TRUE(IsShown("BidSelection"));
    // The table's tips pop in and out with motion of their own, at every step: the steps that move them do not count.
    const auto tipsLook = [&] {
        QString look;
        for (const UITooltip* tip : All<UITooltip>()) {
            for (const QQuickItem* part : tip->findChildren<QQuickItem*>())
                look += QString("%1 %2 %3;").arg(part->isVisible()).arg(part->opacity()).arg(part->scale());
        }
        return look;
    };
    constexpr double windowStep = 1.0 / 60;
    const QStringList linesBefore = [&] {
        QStringList lines;
        for (InfoRotator* rotator : All<InfoRotator>())
            lines.append(rotator->CurrentItem() ? rotator->CurrentItem()->Item()->objectName() : QString());
        return lines;
    }();
    int frames = 0, framesInARow = 0;
    bool drewBefore = false;
    // Past the turn of every seat's line, and of the table's own.
    for (int step = 0; step < std::lround(6 / windowStep); ++step) {
        const QString tipsBefore = tipsLook();
        const bool drew = FramesDrawnOver(windowStep, windowStep) > 0;
        if (tipsLook() != tipsBefore) {
            drewBefore = false;
            continue;
        }
        frames += drew;
        framesInARow += drew && drewBefore;
        drewBefore = drew;
    }
    ASSERT_TRUE(IsShown("BidSelection")) << "the turn ran out";
    int turned = 0;
    const QList<InfoRotator*> rotators = All<InfoRotator>();
    for (qsizetype at = 0; at < rotators.size() && at < linesBefore.size(); ++at) {
        const RotatorItem* current = rotators[at]->CurrentItem();
        turned += current && current->Item()->objectName() != linesBefore[at];
    }
    EXPECT_GT(turned, 0) << "no line turned";
    EXPECT_GT(frames, 6) << "the rings stand still";
    // The countdowns of seconds tick on their own clock, and each tick may fall beside a step of the rest.
    EXPECT_LE(framesInARow, 2 * 6) << "of " << frames << " frames, drawn at consecutive steps of the window";
}

TEST_F(BatakJourney, TheLinesThatTurnedBeneathTheStoreShowTheCurrentOneOnTheReturn) {
    SitDown(GAME_TYPES::BIDDING);
    me.WaitForMove();
    Tap("Store");
    WaitForMenu(Menus::Store);
    // Past the turn of every seat's line, and of the table's own.
    Advance(10);
    Back();
    WaitForMenu(Menus::GameTable);
    Advance(0.1);
    int turning = 0;
    for (InfoRotator* rotator : All<InfoRotator>()) {
        const RotatorItem* current = rotator->CurrentItem();
        if (!current || rotator->Items().size() < 2) continue;
        ++turning;
        // The line in view fills the rotator's window: no part of the one before it or after it shows.
        const QRectF window = Scene::CanvasBounds(rotator);
        const QRectF line = Scene::CanvasBounds(current->Item());
        EXPECT_NEAR(line.top(), window.top(), 0.5) << current->Item()->property("text").toString().toStdString();
        EXPECT_NEAR(line.bottom(), window.bottom(), 0.5) << current->Item()->property("text").toString().toStdString();
    }
    EXPECT_GE(turning, 4);
}

}  // namespace
}  // namespace tessel
