#include "app/GameManager.h"
#include "devserver/games/TablesFeature.h"
#include "journeys/lobby/LobbyJourney.h"
#include "lobby/knockout/KnockoutMapMenu.h"
#include "lobby/knockout/KnockoutMatchingMenu.h"
#include "lobby/knockout/KnockoutStoreItem.h"
#include "offline/rules/Card.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Stage.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Label.h"
#include "platform/scene/widgets/Picture.h"
#include "platform/system/AudioOutput.h"
#include "protocol/products/MarketSettingsViewModel.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "support/CardPlayer.h"
#include "support/ShownTexts.h"
#include "ui/pictures/Photo.h"
#include "ui/utils/ProductStringUtils.h"

namespace tessel::lobby {
namespace {

using enum KnockOutMapStage;
using BUTTON = KnockoutMapMenu::BUTTON_STATES;

class KnockoutJourney : public LobbyJourney {
protected:
    KnockoutMapMenu& Map() { return *MenuManager::GetMenu<KnockoutMapMenu>(Menus::KnockOutMap); }

    std::vector<KnockOutMapStage> StageStates() {
        std::vector<KnockOutMapStage> states;
        for (const KnockoutStageItem* stage : Map().Stages()) states.push_back(stage->State());
        return states;
    }

    /// From the lobby's card, past the rules that the first visit shows.
    void OpenMap() {
        EnterLobby();
        Reveal("Knockout");
        Tap("Knockout");
        WaitForMenu(Menus::KnockOutRules);
        Advance(0.5);
        Screenshot("knockout-rules");
        Tap("KnockoutRules/Understood");
        WaitForMenu(Menus::KnockOutMap);
        Advance(0.5);
    }

    /// An entry at the third stage with every life spent, which may still buy one for a while.
    void SeedSpentEntry() {
        server.Seed(R"({"variables": {"knockout": {"knockout_index": 2, "stage_count": 5, "reward_multiplier": 20,
            "reward_amount:long": 50000, "health_count": 0, "max_health_count": 2, "knockout_bet_index": 0,
            "buy_health_date:fromNow": 600000}}})");
    }

    /// Checks that the mission's notice draws its text and covers nothing that a player looks at in each of `areas`:
    /// no word, no control and no picture's art. Backdrops, plates, glows and a tap-anywhere button are no part of it.
    void ExpectNoticeCoversNothingIn(const QStringList& areas) {
        const QRectF notice = Scene::CanvasBounds(WaitFor("toast"));
        EXPECT_EQ(BareNotice(*this), std::nullopt);
        const QVector2D canvas = Stage::Current().CanvasSize();
        const double window = double(canvas.x()) * canvas.y();
        const auto opacity = [](const QQuickItem* item) {
            double seen = 1;
            for (; item; item = item->parentItem()) seen *= item->isVisible() ? item->opacity() : 0;
            return seen;
        };
        const auto isSmall = [&](const QRectF& bounds) { return bounds.width() * bounds.height() < window / 2; };
        for (const QString& path : areas) {
            QQuickItem* area = WaitFor(path);
            for (const Label* label : All<Label>(area)) {
                if (opacity(label) <= 0 || label->Text().trimmed().isEmpty()) continue;
                EXPECT_FALSE(notice.intersects(LettersOf(label))) << "the words " << label->Text().toStdString();
            }
            for (const Button* button : All<Button>(area)) {
                const QRectF bounds = Scene::CanvasBounds(button);
                if (opacity(button) <= 0 || !isSmall(bounds)) continue;
                EXPECT_FALSE(notice.intersects(bounds)) << "the button " << button->objectName().toStdString();
            }
            for (const Picture* picture : All<Picture>(area)) {
                const QRectF art = ArtOf(picture);
                // A plate without a sprite is the surface that the rest lies on.
                if (picture->ShownSprite().Name().isEmpty() || opacity(picture) < 0.95 || !isSmall(art)) continue;
                EXPECT_FALSE(notice.intersects(art)) << "the picture " << picture->ShownSprite().Name().toStdString();
            }
        }
    }

    /// Where a picture draws its art, which keeps its shape within the picture's box.
    static QRectF ArtOf(const Picture* picture) {
        const QRectF box = Scene::CanvasBounds(picture);
        const QSizeF native = picture->ShownSprite().NativeSize();
        if (!picture->preserveAspectValue() || picture->cropValue() || native.isEmpty()) return box;
        const QSizeF art = native.scaled(box.size(), Qt::KeepAspectRatio);
        return {box.center().x() - art.width() / 2, box.center().y() - art.height() / 2, art.width(), art.height()};
    }

    /// Takes the window through every shape for the text at `path`, and checks that the mission's notice, unless its
    /// time ran out meanwhile, has followed it back to where it rested before, as a picture after it would show it.
    void ExpectNoWordLeftAloneAndTheNoticeBack(const QString& path) {
        const QRectF resting = Scene::CanvasBounds(WaitFor("toast"));
        ExpectNoWordLeftAloneInEveryShape(*this, path);
        if (!IsShown("toast")) return;
        const QRectF back = Scene::CanvasBounds(Find("toast"));
        EXPECT_EQ(back, resting) << back.x() << ", " << back.y() << " instead of " << resting.x() << ", "
                                 << resting.y();
    }

    int RowsWithPhotos() {
        int rows = 0;
        for (QQuickItem* row : FindAll("ResultRow")) {
            const QList<Photo*> photos = All<Photo>(row);
            rows += std::ranges::any_of(photos, [](Photo* photo) {
                const Picture* picture = photo->PhotoImage();
                return !picture->ShownSprite().IsNull() && picture->Alpha() >= 1;
            });
        }
        return rows;
    }

    devserver::TableScript& script = server.Get<devserver::TablesFeature>().script;
};

TEST_F(KnockoutJourney, AFeeEntersTheRunAndAWonStageMovesTheMarkerOn) {
    // Thirteen trumps take every trick of a single Batak round.
    script.roundCount = 1;
    script.deals = {{.hands = {offline::Card::GetCardIds(Suits::SPADES, "a,k,q,j,10,9,8,7,6,5,4,3,2")}}};
    OpenMap();
    EXPECT_EQ(StageStates(), std::vector(5, Empty));
    EXPECT_EQ(TextOf("Prize"), "X 20");
    EXPECT_FALSE(IsShown("Marker"));
    Screenshot("knockout-map-fresh");

    Tap("StartBtn");
    Advance(0.4);
    ASSERT_EQ(Map().FeeItems().size(), 4);
    Screenshot("knockout-map-fees");
    // The question over the fees reads on one line in every shape, with no word left alone below it.
    ExpectOneLineInEveryShape(*this, "Fees/FeeNote");
    // The fees leave every stage of the road in sight, and the prize that a chosen fee sets.
    const QRectF fees = Scene::CanvasBounds(Find("Fees"));
    for (const KnockoutStageItem* stage : Map().Stages()) EXPECT_FALSE(fees.intersects(Scene::CanvasBounds(stage)));
    EXPECT_FALSE(fees.intersects(Scene::CanvasBounds(Find("Prize"))));
    Tap(Map().FeeItems()[1]);
    EXPECT_EQ(Map().CurrentButtonState(), BUTTON::PLAY);
    EXPECT_EQ(TextOf("Prize"), Figure("$200.000").toStdString());
    Tap("StartBtn");
    EXPECT_EQ(Await("start_knockout").Get<int>("betAmountIndex"), 1);
    EXPECT_EQ(server.Player().Number("coin"), 240000);

    WaitForMenu(Menus::KnockOutMatching);
    Advance(1);
    EXPECT_TRUE(server.Received("join_knockout_queue").empty());
    Screenshot("knockout-matching-searching");
    EXPECT_EQ(Await("join_knockout_queue").Get<int>("knockoutId"), 1);
    WaitFor("Matched");
    const double raysAt = Find("Rays")->rotation();
    Advance(0.5);
    EXPECT_EQ(Find("Rays")->rotation(), raysAt) << "the rays rest once the rivals are found";
    Screenshot("knockout-matching-matched");

    WaitForMenu(Menus::GameTable);
    WaitFor("KnockoutStage");
    EXPECT_EQ(TextOf("KnockoutStage"), Text("KNOCKOUT.HUD.STAGE", {"1", "5"}).toStdString());
    EXPECT_EQ(TextOf("KnockoutLives"), Text("KNOCKOUT.HUD.LIVES", {"2"}).toStdString());
    Screenshot("knockout-table");
    // The prize, the lives and the stage share one line, which must stay readable on a narrow screen too.
    ExpectReadableInEveryShape(*this, "TableInfo");
    CardPlayer me(*this);
    me.PlayUntil([] { return MenuManager::CurrentMenu() == Menus::GameResult; }, "the result");
    WaitForMenu(Menus::GameResult);
    WaitForText(Text("GAME_RESULT.KNOCKOUT_WINNER"));
    Screenshot("knockout-result-won");
    // As wide as 20:9, the screen leaves the mission's notice room beside the result below the table's top, where it
    // reads in two lines rather than squeezed into four in the top's corner.
    if (Stage::Current().ScreenSize().x() >= 2 * Stage::Current().ScreenSize().y()) {
        Advance(0.6);
        ExpectNoticeInFewLines(*this, 2);
        ExpectNoticeOverNothingOf(*this, "GameResult/ResultPanel");
    }

    Tap("GameResult/Leave");
    WaitForMenu(Menus::KnockOutMap);
    const auto& played = Local<RecordingAudioOutput>().played;
    WaitFor([&] { return played.contains("knockout_stage_up"); }, "the stage-up sound");
    Advance(2.2);
    EXPECT_EQ(StageStates(), (std::vector{Completed, ReadyForPlay, Empty, Empty, Empty}));
    EXPECT_LT((Scene::WorldPosition(Find("Marker")) - Scene::WorldPosition(Map().Stages()[1])).length(), 0.01);
    EXPECT_EQ(Map().CurrentButtonState(), BUTTON::PLAY);
    Screenshot("knockout-map-climbed");
}

TEST_F(KnockoutJourney, TheLastStageWonEndsTheRunWithTheGrandPrize) {
    server.Seed(R"({"variables": {"knockout": {"knockout_index": 4,
        "stage_count": 5, "reward_multiplier": 20, "reward_amount:long": 50000, "health_count": 2,
        "max_health_count": 2, "knockout_bet_index": 0, "buy_health_date:long": 0}}})");
    script.roundCount = 1;
    script.deals = {{.hands = {offline::Card::GetCardIds(Suits::SPADES, "a,k,q,j,10,9,8,7,6,5,4,3,2")}}};
    OpenMap();
    EXPECT_EQ(StageStates(), (std::vector{Completed, Completed, Completed, Completed, ReadyForPlay}));
    Tap("StartBtn");
    WaitForMenu(Menus::GameTable, 20);
    CardPlayer me(*this);
    me.PlayUntil([] { return MenuManager::CurrentMenu() == Menus::GameResult; }, "the result");
    Tap("GameResult/Leave");

    WaitForMenu(Menus::RewardClaim);
    EXPECT_TRUE(Local<RecordingAudioOutput>().played.contains("knockout_grand_prize"));
    EXPECT_EQ(server.Player().Variables().IsNull("knockout"), true);
    Advance(1);
    // The notice rests beside the trophy under the ribbon, or in the bar where it fits there.
    ExpectNoticeCoversNothingIn({"RewardClaim"});
    Screenshot("knockout-grand-prize");
    ExpectNoWordLeftAloneAndTheNoticeBack("RewardClaim/Story");
}

TEST_F(KnockoutJourney, ALostStageSpendsTheLastLifeWhichCanBeBoughtOrStartedOver) {
    // The last life, at the third stage; the seat beside mine holds every trump.
    server.Seed(R"({"variables": {"knockout": {"knockout_index": 2,
        "stage_count": 5, "reward_multiplier": 20, "reward_amount:long": 50000, "health_count": 1,
        "max_health_count": 2, "knockout_bet_index": 0, "buy_health_date:long": 0}}})");
    script.roundCount = 1;
    script.deals = {{.hands = {{}, offline::Card::GetCardIds(Suits::SPADES, "a,k,q,j,10,9,8,7,6,5,4,3,2")}}};
    OpenMap();
    EXPECT_EQ(StageStates(), (std::vector{Completed, Completed, ReadyForPlay, Empty, Empty}));
    Tap("StartBtn");
    WaitForMenu(Menus::GameTable, 20);
    CardPlayer me(*this);
    me.PlayUntil([] { return MenuManager::CurrentMenu() == Menus::GameResult; }, "the result");
    WaitForText(Text("GAME_RESULT.KNOCKOUT_OUT"));
    // The rows load their photos anew and fade them in, a moment after they show.
    WaitFor([&] { return RowsWithPhotos() == 4; }, "the photos in the result");
    Screenshot("knockout-result-lost");
    Tap("GameResult/Leave");

    WaitForMenu(Menus::KnockOutMap);
    WaitFor("NoLives");
    EXPECT_EQ(Map().CurrentButtonState(), BUTTON::INSUFFICIENT_LIVE);
    EXPECT_EQ(StageStates(), (std::vector{Completed, Completed, ReadyForPlay, Empty, Empty}));
    Advance(1);
    // Above the popup the notice cuts none of the dimmed title bar's words and buttons.
    ExpectNoticeCoversNothingIn({"NoLives", "TitleBar"});
    Screenshot("knockout-no-lives");
    ExpectNoWordLeftAloneAndTheNoticeBack("NoLives/Message");

    const qint64 money = server.Player().Number("tessel_money");
    Tap("NoLives/BuyLife");
    WaitUntilGone("NoLives");
    const SFSObject bought = Await("exchange_product");
    EXPECT_EQ(bought.Get<int>("type"), 9);
    WaitFor([this] { return Map().CurrentButtonState() == BUTTON::PLAY; }, "a life");
    // The price of a life at the third stage of the first fee.
    EXPECT_EQ(server.Player().Number("tessel_money"), money - 6);

    // Back before the queue is joined asks nothing of the server.
    const size_t joins = server.Received("join_knockout_queue").size();
    Tap("StartBtn");
    WaitForMenu(Menus::KnockOutMatching);
    Advance(1);
    Back();
    WaitForMenu(Menus::KnockOutMap);
    Advance(3);
    EXPECT_EQ(server.Received("join_knockout_queue").size(), joins);

    // Spent again: the offer comes with the next visit.
    SeedSpentEntry();
    server.Player().SetVariables(
        {{"knockout", server.fixtures.Get<SFSObject>("variables").Get<SFSObject>("knockout")}});
    WaitFor([this] { return Map().CurrentButtonState() == BUTTON::INSUFFICIENT_LIVE; }, "the spent lives");
    Back();
    WaitForMenu(Menus::MainLobby);
    Reveal("Knockout");
    Tap("Knockout");
    WaitFor("NoLives");
    Tap("NoLives/StartOver");
    Await("delete_knockout");
    WaitFor([this] { return Map().CurrentButtonState() == BUTTON::START; }, "a fresh start");
    EXPECT_EQ(StageStates(), std::vector(5, Empty));
    EXPECT_FALSE(IsShown("Marker"));
}

// The server names the lives, and each has a heart above the player's photo on the road.
TEST_F(KnockoutJourney, MoreLivesThanThePillHoldsShowTenHearts) {
    server.Seed(R"({"variables": {"knockout": {"knockout_index": 0,
        "stage_count": 5, "reward_multiplier": 20, "reward_amount:long": 50000, "health_count": 400,
        "max_health_count": 400, "knockout_bet_index": 0, "buy_health_date:long": 0}}})");
    OpenMap();
    QQuickItem* hearts = WaitFor("Lives");
    EXPECT_EQ(hearts->childItems().size(), 10);
    // About as wide as three photos.
    EXPECT_LE(Scene::CanvasBounds(hearts).width(), Scene::CanvasBounds(WaitFor("Marker")).width() * 3.5);
    Screenshot("knockout-many-lives");
}

TEST_F(KnockoutJourney, AStageLeftHalfwayCostsALife) {
    server.Seed(R"({"variables": {"knockout": {"knockout_index": 0,
        "stage_count": 5, "reward_multiplier": 20, "reward_amount:long": 50000, "health_count": 2,
        "max_health_count": 2, "knockout_bet_index": 0, "buy_health_date:long": 0}}})");
    script.roundCount = 1;
    OpenMap();
    Tap("StartBtn");
    WaitForMenu(Menus::GameTable, 20);
    CardPlayer(*this).WaitForMove();
    Tap("TopPanel/Leave");
    WaitForText(Text("LEAVE_GAME_KNOCKOUT"));
    Tap("InfoBox/Ok");
    WaitForMenu(Menus::KnockOutMap);
    const auto lives = [this] {
        return server.Player().Variables().Get<SFSObject>("knockout").Get<int>("health_count");
    };
    WaitFor([&] { return lives() == 1; }, "the lost life", 60);
    EXPECT_EQ(StageStates(), (std::vector{ReadyForPlay, Empty, Empty, Empty, Empty}));
}

TEST_F(KnockoutJourney, ALeaveThatIsRefusedIsAskedAgain) {
    server.Seed(R"({"knockoutTables": {"matchSeconds": 60.5}})");
    OpenMap();
    Tap("StartBtn");
    Advance(0.4);
    Tap(Map().FeeItems()[0]);
    Tap("StartBtn");
    WaitForMenu(Menus::KnockOutMatching);
    Await("join_knockout_queue");

    // A second press while the first waits for its answer asks nothing more.
    Ignore("leave_knockout_queue");
    Back();
    Back();
    Advance(0.5);
    EXPECT_EQ(server.Received("leave_knockout_queue").size(), 1u);
    server.Player().Push("leave_knockout_queue", {{"isSuccess", false}});
    Advance(0.5);
    EXPECT_EQ(MenuManager::CurrentMenu(), Menus::KnockOutMatching);

    // Still queued after the refusal, so back asks again.
    Back();
    Advance(0.5);
    EXPECT_EQ(server.Received("leave_knockout_queue").size(), 2u);
    server.Player().Push("leave_knockout_queue", {{"isSuccess", true}});
    WaitForMenu(Menus::KnockOutMap);

    // A match that lists nobody still ends the search, and nothing can be left after it.
    Tap("StartBtn");
    WaitForMenu(Menus::KnockOutMatching);
    Await("join_knockout_queue", 2);
    server.Player().Push("knockout_matched", {{"profiles", SFSArray()}});
    WaitFor("Matched");
    Back();
    Advance(0.5);
    EXPECT_EQ(server.Received("leave_knockout_queue").size(), 2u);
    EXPECT_EQ(MenuManager::CurrentMenu(), Menus::KnockOutMatching);
}

TEST_F(KnockoutJourney, LateEntriesAreRefusedAndTheEndClosesTheMap) {
    // Twenty minutes are left, and entries close thirty minutes before the end.
    server.Seed(R"({"settings": {"knockout": {"finishTime:long": 1200000}}})");
    OpenMap();
    Tap("StartBtn");
    Advance(0.4);
    Tap(Map().FeeItems()[0]);
    Tap("StartBtn");
    WaitForText(Text("KNOCKOUT.LOGIN_TIME", {"19 " + Text("MINUTE")}));
    Screenshot("knockout-late");
    Tap("InfoBox/Ok");
    EXPECT_TRUE(server.Received("start_knockout").empty());

    Skip(1200);
    WaitForText(Text("KNOCKOUT.CLOSED"));
    EXPECT_TRUE(MenuManager::IsMenuShowing(Menus::MainLobby));
    EXPECT_FALSE(MenuManager::IsMenuShowing(Menus::KnockOutMap));
}

TEST_F(KnockoutJourney, ASingleFeeNeedsNoChoiceAndTheRulesAreAtHand) {
    SFSObject settings = server.fixtures.Get<SFSObject>("settings");
    SFSObject knockout = settings.Get<SFSObject>("knockout");
    knockout.Put("bets", SFSArray().Add(knockout.Get<SFSArray>("bets").GetSFSObject(1)));
    settings.Put("knockout", knockout);
    server.fixtures.Put("settings", settings);
    OpenMap();
    EXPECT_EQ(Map().CurrentButtonState(), BUTTON::PLAY);
    EXPECT_TRUE(Sees(ProductStringUtils::ChipShortToString(10000, true)));

    Tap("Rules");
    WaitForMenu(Menus::KnockOutRules);
    Tap("KnockoutRules/Understood");
    WaitForMenu(Menus::KnockOutMap);
    Tap("StartBtn");
    EXPECT_EQ(Await("start_knockout").Get<int>("betAmountIndex"), 0);
    WaitForMenu(Menus::KnockOutMatching);
}

TEST_F(KnockoutJourney, AFeeAboveTheChipsLeadsToTheStore) {
    server.Seed(R"({"variables": {"coin:double": 5000}})");
    OpenMap();
    Tap("StartBtn");
    Advance(0.4);
    Tap(Map().FeeItems()[1]);
    Tap("StartBtn");
    WaitForMenu(Menus::Store);
    EXPECT_TRUE(server.Received("start_knockout").empty());
}

TEST_F(KnockoutJourney, AClosedTournamentOrALowLevelKeepsTheMapShut) {
    server.Seed(R"({"variables": {"level": 3}})");
    EnterLobby();
    KnockoutMapMenu::Navigate();
    WaitForText(Text("SFS_ACTION.KNOCK_OUT_LEVEL"));
    server.Player().SetVariables({{"level", 12}});
    Advance(3);
    KnockoutMapMenu::Navigate(GAME_TYPES::SPADES);
    WaitForText(Text("KNOCKOUT.NOT_SUITABLE_WITH_SELECTED_GAME_TYPE"));
    EXPECT_FALSE(MenuManager::IsMenuShowing(Menus::KnockOutMap));
}

// No screen lists this offer, so no picture of it goes to the gallery: a player never meets it.
TEST_F(KnockoutJourney, AnOfferShowsItsProductsPicture) {
    EnterLobby();
    auto* offer = Place<KnockoutStoreItem>("KnockoutStoreItemPrefab { anchors.centerIn: parent }");
    const ProductPtr chips = GameManager::OnlineGameSettings()->MarketSettings().GetProduct("chips_2");
    offer->SetProduct(chips);
    Advance(1);
    EXPECT_EQ(offer->Product(), chips);
    EXPECT_EQ(offer->GiftImage()->AssetUrl(), chips->Asset());
    EXPECT_TRUE(IsShown("Buy"));
}

}  // namespace
}  // namespace tessel::lobby
