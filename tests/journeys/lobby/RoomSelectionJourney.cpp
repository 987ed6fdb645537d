#include "journeys/lobby/LobbyJourney.h"
#include "lobby/room_selection/PrivateRoomSelectionPage.h"
#include "lobby/room_selection/RoomSelection.h"
#include "platform/scene/LayerLift.h"
#include "support/ShownTexts.h"
#include "support/TipClear.h"

namespace tessel::lobby {

TEST_F(LobbyJourney, AStakeTooHighWaitsForTheChips) {
    Ignore("quickplay");
    EnterLobby();
    Tap("Game_PAIRED/SelectTable");
    WaitForMenu(Menus::RoomSelection);
    SlideToEnd("Stake/Slider");
    EXPECT_EQ(TextOf("Stake/Value"), Figure("$250.000").toStdString());
    // Half the room's cups for each partner, as a count and not a multiplier.
    EXPECT_EQ(TextOf("TeamCups"), Text("ROOM_SELECTION.TEAM_CUP", {"5", Text("TEAM_EVENTS.CUP_NAME")}).toStdString());
    EXPECT_THAT(TextOf("TeamCups"), testing::Not(testing::HasSubstr("×")));
    Screenshot("lobby-rooms-public");

    Tap("PlayNowBtn");
    WaitFor("Shortage/Balance");
    Advance(0.3);
    // Taken while the chips fall short, before the box follows the balance up towards the stake's need.
    Screenshot("lobby-rooms-shortage");
    server.Player().AddTo("coin", 100'000);
    WaitFor([this] { return TextOf("Shortage/Balance").ends_with(Figure("350.000").toStdString()); },
            "the new balance");
    // A balance equal to the need is enough to play, so the box that says the chips fall short goes by itself.
    server.Player().AddTo("coin", 150'000);
    WaitUntilGone("Shortage/Balance");
    Tap("PlayNowBtn");
    EXPECT_EQ(Await("quickplay").Get<QString>("groupId"), "paired_250000");
}

// The tip on the team's cups shows by itself the first time, under the page's note on buddies and not over it.
TEST_F(LobbyJourney, TheCupsTipLeavesThePagesWordsReadableInEveryShape) {
    EnterLobby();
    Tap("Game_BIDDING/SelectTable");
    WaitForMenu(Menus::RoomSelection);
    Advance(0.3);
    const auto* tip = Get<UITooltip>("CupsTip");
    ASSERT_TRUE(tip->IsOn());
    const QSize own = Window().size();
    for (const QSize shape : everyShape) {
        SCOPED_TRACE(QString("%1x%2").arg(shape.width()).arg(shape.height()).toStdString());
        Resize(shape);
        Advance(0.05);
        ASSERT_TRUE(tip->IsOn());
        const QRectF bubble = Scene::CanvasBounds(tip->rect);
        int words = 0;
        for (const Label* label : All<Label>(MenuManager::GetMenu(Menus::RoomSelection))) {
            if (!IsInSight(label) || label->Text().isEmpty() || tip->isAncestorOf(label)) continue;
            ++words;
            EXPECT_FALSE(bubble.intersects(LinesOf(label))) << label->Text().toStdString();
        }
        EXPECT_GT(words, 5);
    }
    Resize(own);
    Advance(0.05);
    Screenshot("lobby-rooms-cups-tip");
}

// Okey 101 has a lesson, offered on the first tap on any of its buttons. Classic Okey has none: neither its quick play
// nor its tables lead to one.
TEST_F(LobbyJourney, OnlyOkey101LeadsToALesson) {
    // Every lesson is taken but Okey 101's.
    server.Seed(R"({"variables": {"tutorial_complete": "111111111111011111111111111111111"}})");
    EnterLobby();
    Reveal("Game_OKEY_101");
    Tap("Game_OKEY_101/SelectTable");
    WaitForMenu(Menus::TutorialOnboarding);
    Tap("TutorialOnboarding/Skip");
    WaitForMenu(Menus::RoomSelection);
    EXPECT_TRUE(IsShown("HowToPlay"));
    Back();
    WaitForMenu(Menus::MainLobby);

    Reveal("Game_OKEY_CLASSIC");
    Tap("Game_OKEY_CLASSIC/SelectTable");
    WaitForMenu(Menus::RoomSelection);
    EXPECT_FALSE(IsShown("HowToPlay"));
    Screenshot("lobby-rooms-okey");
    Back();
    WaitForMenu(Menus::MainLobby);
    Tap("Game_OKEY_CLASSIC/QuickPlay");
    EXPECT_EQ(Await("quickplay").Get<int>("gameType"), int(GAME_TYPES::OKEY_CLASSIC));
    EXPECT_FALSE(MenuManager::IsMenuShowing(Menus::TutorialOnboarding));
}

TEST_F(LobbyJourney, BoughtAccessOpensTheChosenTableAndTheSlidersAreRemembered) {
    server.Seed(R"({"variables": {"private_table_finish_time:double": 0}})");
    Ignore("createdynamicprivategame");
    EnterLobby();
    Tap("Game_BIDDING/SelectTable");
    Tap("BuddiesToggle");
    WaitForText(Text("ROOM_SELECTION.EXCLUDE_BUDDY_WARNING"));
    Skip(4);
    SlideToEnd("Stake/Slider");
    SlideToEnd("Target/Slider");
    const std::string target = TextOf("Target/Value");
    Screenshot("lobby-rooms-private");

    // Somebody else's purchase is none of this page's business.
    devserver::Account& stranger = server.AddBot("Rıza");
    devserver::Room& lounge = server.CreateRoom({.isGame = false, .group = "default"});
    lounge.Join(stranger);
    lounge.Join(server.Player());
    stranger.SetVariables({{"coin", 5.0}, {"private_table_finish_time", 1.0}});
    Advance(0.3);
    EXPECT_FALSE(IsShown("Shortage"));

    Tap("PrivateCreate");
    WaitFor("Shortage");
    Advance(0.3);
    Screenshot("lobby-rooms-access");
    Tap("Shortage/Exchange");
    const SFSObject table = Await("createdynamicprivategame");
    EXPECT_EQ(table.Get<QString>("groupId"), "bidding_private_100000");
    EXPECT_EQ(table.Get<int>("finishScoreIndex"), int(Get<Slider>("Target/Slider")->MaxValue()));

    MenuManager::Loading(false);
    Tap("RoomSelection/Back");
    RestartApp();
    EnterLobby();
    Tap("Game_BIDDING/CreateRoom");
    EXPECT_EQ(TextOf("Stake/Value"), Figure("$100.000").toStdString());
    EXPECT_EQ(TextOf("Target/Value"), target);
}

// A hall may offer a private stake with no target to play to. Its page says so where the target would stand, greys
// and locks the create button, and a tap on it shakes those words instead of setting up a table. The next stake up,
// which names its targets, lights the button again.
TEST_F(LobbyJourney, APrivateStakeWithNoTargetSaysWhyItSetsUpNoTable) {
    server.Seed(R"({"settings": {"privateRooms": [{"gameGroupId": "paired_private_500", "gameType": 3,
        "betAmount": 500, "jackpot": 5000, "finishType": 1, "voiceChat": true, "teamCup": 2, "finishPoints": []}]}})");
    EnterLobby();
    Tap("Game_PAIRED/CreateRoom");
    WaitForMenu(Menus::RoomSelection);
    Advance(0.3);
    const PrivateRoomSelectionPage* page = Get<RoomSelection>("RoomSelection")->PrivatePage();
    ASSERT_TRUE(page);
    QQuickItem* create = WaitFor("PrivateCreate");
    EXPECT_EQ(TextOf("Stake/Value"), "$500");
    EXPECT_EQ(TextOf("Target/Note"), Text("ROOM_SELECTION.NO_TARGET").toStdString());
    EXPECT_FALSE(IsShown("Target/Value")) << "no number in the target's place";
    EXPECT_EQ(TextOf("Target/Title"), Text("TARGET_ROUND_FIELD").toStdString()) << "what the table is played to";
    EXPECT_EQ(create->property("tone").toString(), "disabled");
    EXPECT_EQ(create->property("icon").toString(), "icons/lock");
    Screenshot("lobby-rooms-private-no-target");

    ExpectTheRefusalToShake(create, "Target/Note");
    EXPECT_TRUE(MenuManager::IsMenuShowing(Menus::RoomSelection));

    // The next stake up names its targets, and its table is set up.
    auto* stake = Get<Slider>("Stake/Slider");
    const QRectF groove = Scene::CanvasBounds(stake);
    const float notch = float(groove.width()) / std::max(stake->MaxValue() - stake->MinValue(), 1.0f);
    const QVector2D handle(float(groove.left() + groove.width() * stake->Fraction()), float(groove.center().y()));
    Drag(handle, handle + QVector2D(notch, 0));
    Skip(0.5);
    EXPECT_TRUE(page->hasTargetsValue());
    EXPECT_FALSE(IsShown("Target/Note"));
    EXPECT_THAT(TextOf("Target/Value"), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(create->property("tone").toString(), "green");
    EXPECT_EQ(create->property("icon").toString(), "icons/key");
    Tap("PrivateCreate");
    EXPECT_EQ(Await("createdynamicprivategame").Get<QString>("groupId"), "paired_private_1000");
}

TEST_F(LobbyJourney, ATourLiftsTheStakeAboveItsDimmerAndPutsItBack) {
    EnterLobby();
    Tap("Game_BIDDING/SelectTable");
    WaitForMenu(Menus::RoomSelection);
    auto* dimmer = new SceneNode(Stage::Current().Layer("Tutorial"));
    dimmer->setSize(QSizeF(2000, 2000));
    dimmer->SetTouchable(true);
    SequenceHighlight* set = Get<RoomSelection>("RoomSelection")->TurboTutorialStack().SequenceHighlights().first();

    set->SetHighlightObjects();
    set->SetHighlightObjects();
    Step();
    EXPECT_EQ(All<LayerLift>().size(), 1);
    EXPECT_TRUE(ReachablePoint(Find("Stake/Slider")));
    EXPECT_FALSE(ReachablePoint(Find("PlayNowBtn")));
    set->RemoveHighlightObjects();
    Step();
    EXPECT_FALSE(ReachablePoint(Find("Stake/Slider")));
}

}  // namespace tessel::lobby
