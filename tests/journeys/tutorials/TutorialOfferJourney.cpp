/*
 * Plays a newcomer through the offer of a lesson that a quick play on Solo brings up, along its
 * three ways out: played to the end, skipped, and left midway. The helpers run in order: seed and
 * sign in, tap the quick play to get the offer, then start the lesson from it. Each test drives
 * the screen by taps and judges the outcome by the menus that show and by the requests and coins
 * on the test server. The server's list of requests grows over a whole test, so the counts cover
 * all that came before them.
 */
#include <QTextLayout>

#include "journeys/tutorials/TutorialTable.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::tutorials {
namespace {

/// A newcomer, for whom every tutorial is untaken.
class TutorialOfferJourney : public TutorialTable {
protected:
    void SignInAsNewcomer() {
        server.Seed(R"({"variables": {"tutorial_complete": "0", "coin:double": 5000}})");
        SignIn();
    }
    void TapSoloQuickPlay() {
        Tap("Game_SOLO/QuickPlay");
        WaitForMenu(Menus::TutorialOnboarding);
    }
    // The offer must already be on the screen. The table's menu can show before the lesson runs,
    // so a second wait follows, which also allows for there being no tutorial yet.
    void StartTutorialFromOffer() {
        Tap("TutorialOnboarding/Play");
        WaitForMenu(Menus::GameTable);
        WaitFor([this] { return Tutorial() && Tutorial()->IsTutorialShowing(); }, "the tutorial to start");
    }
    qint64 Chips() { return server.Player().Number("coin"); }
    /// The last line of a wrapped text as its letters lay it out in their width.
    static QString LastLine(const QQuickItem* letters) {
        QTextLayout layout(letters->property("text").toString(), letters->property("font").value<QFont>());
        QTextOption wrap;
        wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(wrap);
        layout.beginLayout();
        QTextLine last;
        // Each line needs its width before the next is created, as the width decides how much text
        // it takes. The loop ends on an invalid line, so the last valid one is kept apart.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(letters->width());
            last = line;
        }
        layout.endLayout();
        // A line's length counts its trailing spaces. Trimmed, "friend " holds no space and cannot
        // pass for two words, while "my friend" still does.
        return layout.text().mid(last.textStart(), last.textLength()).trimmed();
    }
    // Returns at once with the newest request if one of this kind has already come, so it waits
    // only for the first in a test.
    SFSObject Await(const QString& cmd) {
        WaitFor([&] { return !server.Received(cmd).empty(); }, "the request " + cmd);
        return server.Received(cmd).back();
    }
};

TEST_F(TutorialOfferJourney, FirstTapOffersTheLessonWhichPaysOnceAndLeadsOnline) {
    SignInAsNewcomer();
    TapSoloQuickPlay();
    EXPECT_TRUE(IsShown("TutorialOnboarding/RewardIcon"));
    EXPECT_TRUE(Sees(Text("TUTORIAL.ONBOARDING.PLAY_BTN")));
    Screenshot("tutorial-offer");
    StartTutorialFromOffer();
    const qint64 chipsBefore = Chips();
    PlayToTheEnd();

    WaitForMenu(Menus::RewardClaim);
    Screenshot("tutorial-reward");
    // The words under the cheering guide leave no word alone on their last line.
    const QList<QQuickItem*> parts = Find("RewardClaim/Story")->childItems();
    // The story's item wraps the one that draws the letters, which is known by its line count
    // property.
    const auto letters =
        std::ranges::find_if(parts, [](const QQuickItem* part) { return part->property("lineCount").isValid(); });
    ASSERT_NE(letters, parts.end());
    // On a single line the check below would say nothing about wrapping.
    ASSERT_GT((*letters)->property("lineCount").toInt(), 1);
    EXPECT_TRUE(std::ranges::any_of(LastLine(*letters), [](QChar letter) { return letter.isSpace(); }))
        << LastLine(*letters).toStdString();
    Tap("RewardClaim/Collect");
    WaitForMenu(Menus::TutorialFinish);
    Screenshot("tutorial-finish");
    ASSERT_EQ(server.Received("tutorialfinish").size(), 1);
    EXPECT_EQ(server.Received("tutorialfinish")[0].Get<int>("gameType"), 1);
    EXPECT_TRUE(server.Received("tutorialfinish")[0].Get<bool>("isFinished"));
    EXPECT_EQ(Chips(), chipsBefore + 1000);
    EXPECT_TRUE(server.Received("playcard").empty());

    // The back key keeps the player on the choice.
    Back();
    // Nothing signals that a menu stays open, so time passes first for a wrong closing to show.
    Skip(0.5);
    EXPECT_TRUE(MenuManager::IsMenuShowing(Menus::TutorialFinish));

    Tap("TutorialFinish/Restart");
    WaitFor([this] { return Tutorial() && Tutorial()->IsTutorialShowing(); }, "the tutorial to start again");
    EXPECT_FALSE(MenuManager::IsMenuShowing(Menus::TutorialFinish));
    PlayToTheEnd();
    WaitForMenu(Menus::TutorialFinish);
    EXPECT_FALSE(MenuManager::IsMenuShowing(Menus::RewardClaim));
    // Both totals span the two runs: from 5000 coins the first makes 6000, and the second leaves
    // 6000 and sends no further report.
    EXPECT_EQ(server.Received("tutorialfinish").size(), 1);
    EXPECT_EQ(Chips(), chipsBefore + 1000);

    Tap("TutorialFinish/GoOnline");
    const SFSObject quickPlay = Await("quickplay");
    EXPECT_EQ(quickPlay.Get<int>("gameType"), 1);
    EXPECT_TRUE(server.Received("playcard").empty());
}

TEST_F(TutorialOfferJourney, SkipDeclinesForGoodAndJoinsAtOnce) {
    SignInAsNewcomer();
    AllowLog("param is not args");
    // A bare number in place of the menu's arguments is logged and opens nothing, and the real
    // offer still opens afterwards.
    MenuManager::NavigateTo(Menus::TutorialOnboarding, 5);
    Skip(0.5);
    EXPECT_TRUE(WasLogged("param is not args"));
    EXPECT_FALSE(MenuManager::IsMenuShowing(Menus::TutorialOnboarding));

    TapSoloQuickPlay();
    Tap("TutorialOnboarding/Skip");
    const SFSObject quickPlay = Await("quickplay");
    EXPECT_EQ(quickPlay.Get<int>("gameType"), 1);
    ASSERT_EQ(server.Received("tutorialfinish").size(), 1);
    EXPECT_FALSE(server.Received("tutorialfinish")[0].Get<bool>("isFinished"));
    EXPECT_FALSE(MenuManager::IsMenuShowing(Menus::TutorialOnboarding));
}

TEST_F(TutorialOfferJourney, LeavingMidwayPaysNothingAndIsNotOfferedAgain) {
    SignInAsNewcomer();
    TapSoloQuickPlay();
    StartTutorialFromOffer();
    PlayUntilStep(12);
    Tap("TutorialOverlay/TutorialExit");
    WaitForMenu(Menus::InfoBox);
    Tap("InfoBox/Cancel");
    Skip(0.5);
    EXPECT_TRUE(Tutorial()->IsTutorialShowing());

    Tap("TutorialOverlay/TutorialExit");
    WaitForMenu(Menus::InfoBox);
    Tap("InfoBox/Ok");
    WaitForMenu(Menus::MainLobby);
    // One report in all also shows that the cancelled exit above sent none.
    ASSERT_EQ(server.Received("tutorialfinish").size(), 1);
    EXPECT_FALSE(server.Received("tutorialfinish")[0].Get<bool>("isFinished"));
    EXPECT_FALSE(MenuManager::IsMenuShowing(Menus::RewardClaim));

    Tap("BatakTab");
    // On a narrow screen Solo Batak is the first tile past the edge.
    Reveal("Game_SOLO");
    Tap("Game_SOLO/QuickPlay");
    EXPECT_EQ(Await("quickplay").Get<int>("gameType"), 1);
    EXPECT_FALSE(MenuManager::IsMenuShowing(Menus::TutorialOnboarding));
}

}  // namespace
}  // namespace tessel::tutorials
