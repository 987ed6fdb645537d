/*
 * Drives the client through the team events menu against the development server, checking both
 * what is on screen and which commands the server receives. A journey that needs a team, cups or a
 * level sets them on the server before SignIn, then enters from the lobby and finds widgets by
 * name. Silence from the server is staged by listing commands to ignore. The chest ladder's
 * arithmetic needs no client, so a plain test checks it at the end.
 */
#include "journeys/teams/TeamsJourney.h"
#include "platform/scene/Scene.h"
#include "platform/scene/widgets/Label.h"
#include "support/ShownTexts.h"
#include "teams/events/TeamChestTabItem.h"

namespace tessel::teams {

namespace {

class TeamEventsJourney : public TeamsJourney {
protected:
    // The first place's prizes open clear of every letter on the board, its own places' and the rows', in every shape;
    // the window takes its own shape again afterwards.
    void ExpectPrizesClearOfTheBoard() {
        const QSize own = Window().size();
        for (const QSize shape : everyShape) {
            Resize(shape);
            Advance(0.1);
            // One button both opens and closes the prizes, so every round must begin with them
            // closed; the tap at the end of the round sees to that.
            Tap("BattlePodium1/Prizes");
            const QQuickItem* prizes = WaitFor("PrizeList");
            const QRectF area = prizes->mapRectToScene(prizes->boundingRect());
            for (const Label* label : All<Label>(WaitFor("Battle"))) {
                if (!label->isVisible() || label->Text().isEmpty() || prizes->isAncestorOf(label)) continue;
                // The text items inside the label are measured, not the label's own box, which may
                // reach beyond its letters.
                for (const QQuickItem* letters : label->childItems()) {
                    if (!letters->inherits("QQuickText")) continue;
                    EXPECT_FALSE(letters->mapRectToScene(letters->boundingRect()).intersects(area))
                        << "the prizes over \"" << label->Text().toStdString() << "\" at " << shape.width();
                }
            }
            Tap("BattlePodium1/Prizes");
            WaitUntilGone("PrizeList");
        }
        Resize(own);
        Advance(0.1);
    }
};

TEST_F(TeamEventsJourney, ABoardThatDoesNotComeIsSaidSoAndAskedForAgain) {
    teams.Enrol(player, teams.TeamNamed("Anadolu Yıldızları"));
    server.faults.ignoredCommands = {"tbb", "tcp"};
    SignIn();
    Tap("TeamBattle");
    WaitForMenu(Menus::TeamEvents);
    // An empty tab name stands for the battle, which the menu opens on; its first character, the
    // terminating zero, tells the two rounds apart.
    for (const auto& [tab, key, shown] : {std::tuple{"", "TEAM_EVENTS.BATTLE_NO_ANSWER", "BattlePodium1"},
                                          {"ChestTab", "TEAM_EVENTS.CHEST_NO_ANSWER", "LadderChest"}}) {
        if (*tab) Tap(tab);
        // The note must come between 9 and 10.5 seconds: 9 pass without it, then 1.5 more are
        // allowed.
        Advance(9);
        EXPECT_FALSE(Sees(Text(key))) << key;
        WaitFor("Unanswered/Retry", 1.5);
        EXPECT_TRUE(Sees(Text(key))) << key;
        Picture(*tab ? "chest-unanswered" : "battle-unanswered");
        // The server must answer again before the tap, or the repeated request would be lost like
        // the first.
        server.faults.ignoredCommands.clear();
        Tap("Unanswered/Retry");
        WaitFor(shown);
        EXPECT_FALSE(IsShown("Unanswered")) << key;
        server.faults.ignoredCommands = {"tbb", "tcp"};
    }
}

TEST_F(TeamEventsJourney, TheBattleBoardShowsThePodiumAndAReachedChestOpensOnce) {
    const int teamId = teams.TeamNamed("Anadolu Yıldızları");
    teams.Enrol(player, teamId);
    teams.SetCups(teamId, 600);
    SignIn();
    Tap("TeamBattle");
    WaitForMenu(Menus::TeamEvents);
    WaitFor("BattlePodium1");
    WaitFor("MyTeamRow");
    EXPECT_EQ(TextOf("BattlePodium1/Name"), "Lale Devri");
    WaitFor("MyTeam");
    EXPECT_FALSE(WaitFor("MyTeam/Description")->findChild<QQuickItem*>()->property("truncated").toBool())
        << "the team's description shows whole";
    Tap("BattlePodium1/Prizes");
    WaitFor("PrizeList");
    Picture("battle");
    Tap("BattlePodium1/Prizes");
    WaitUntilGone("PrizeList");
    ExpectPrizesClearOfTheBoard();

    Tap("ChestTab");
    WaitFor("LadderChest");
    Tap("ChestRow/Prizes");
    // One member has brought cups so far, in words for one.
    WaitForText(Text("TEAM_CHEST.PRIZE_LOCKED.ONE", {"3", "1"}));
    Picture("chest-uncontributed");
    // The note opens clear of the row that was asked about, whose cups stay in sight, and inside the screen.
    const QSize usual = Window().size();
    for (const QSize size : {QSize(1600, 720), QSize(960, 720), usual}) {
        // The note is still open from before the loop or from the last round, so this tap closes
        // it. The second tap opens it again at the new size.
        Tap("ChestRow/Prizes");
        WaitUntilGone("PrizeLocked");
        Resize(size);
        Advance(0.2);
        Tap("ChestRow/Prizes");
        QQuickItem* note = WaitFor("PrizeLocked");
        QQuickItem* cups = WaitFor("ChestRow/Cups");
        const QRectF shown = note->mapRectToScene(note->boundingRect());
        EXPECT_FALSE(shown.intersects(cups->mapRectToScene(cups->boundingRect()))) << size.width();
        EXPECT_TRUE(QRectF(QPointF(), QSizeF(Window().size())).contains(shown)) << size.width();
    }
    // The team's 600 cups reach a chest, but the player has given none: he is told so and no claim
    // leaves the client.
    Tap("ClaimChest");
    WaitForText(Text("TEAM_CHEST.NEED_TO_CONTRIBUTE"));
    EXPECT_TRUE(server.Received("tcc").empty());
}

TEST_F(TeamEventsJourney, APlayerWithoutATeamIsToldSoOnOneLine) {
    SignIn();
    Tap("TeamChest");
    WaitForMenu(Menus::TeamEvents);
    WaitFor("Chest/FindTeam");
    Picture("chest-no-team");
    // The note takes the width that it is given, not the narrower one of the button beneath it.
    ExpectOneLineInEveryShape(*this, "Chest/NoTeamNote");
}

TEST_F(TeamEventsJourney, ALockedBoardIsCoveredWholeByItsLock) {
    // At the teams' lowest level the events still wait for the next one.
    player.SetVariables({{"level", 5}});
    SignIn();
    Tap("TeamBattle");
    WaitForMenu(Menus::TeamEvents);
    const QQuickItem* lock = WaitFor("EventsLocked");
    EXPECT_TRUE(Sees(Text("LOCKED_FEATURE.LEVEL", {"5"})));
    const QQuickItem* board = WaitFor("Battle");
    EXPECT_TRUE(lock->mapRectToScene(lock->boundingRect()).contains(board->mapRectToScene(board->boundingRect())))
        << "the board shows beside its lock";
    Picture("events-locked");
}

TEST_F(TeamEventsJourney, AContributorClaimsAReachedChestOnce) {
    const int teamId = teams.TeamNamed("Anadolu Yıldızları");
    teams.Enrol(player, teamId, 2, 40);
    teams.SetCups(teamId, 120);
    SignIn();
    // Read after sign-in, so that only what the claim adds is compared below.
    const qint64 chips = player.Number("coin");
    Tap("TeamChest");
    WaitForMenu(Menus::TeamEvents);
    WaitFor("MyChestRow");
    ASSERT_EQ(FindAll("ClaimChest").size(), 1);
    Tap("ClaimChest");
    EXPECT_EQ(Await("tcc").Get<int>("c"), 1);
    WaitForMenu(Menus::RewardClaim);
    Picture("chest-reward");
    // Nothing is tapped here: the reward has to give way to the events within 10 seconds by
    // itself.
    WaitForMenu(Menus::TeamEvents, 10);
    WaitForText(Text("TEAM_CHEST.CLAIMED"));
    EXPECT_FALSE(IsShown("ClaimChest"));
    EXPECT_EQ(player.Number("coin"), chips + 5000);
    Picture("chest-claimed");
}

// The whole part counts the chests reached and the rest is the way to the next one. With 30 items,
// 10 and 25 are reached and (30 - 25) / (50 - 25) = 0.2, giving 2.2. Past the last chest the
// surplus is added unscaled: 3 + (60 - 50) = 13. An empty ladder leaves just the surplus, 7.
TEST(TeamChestLadder, TheBarStandsBetweenTheChestsReached) {
    std::vector<TeamEventChestReward> ladder(3);
    ladder[0].teamEventItemToCollect = 10;
    ladder[1].teamEventItemToCollect = 25;
    ladder[2].teamEventItemToCollect = 50;
    EXPECT_DOUBLE_EQ(ChestSliderValue(ladder, 30), 2.2);
    EXPECT_DOUBLE_EQ(ChestSliderValue(ladder, 5), 0.5);
    EXPECT_DOUBLE_EQ(ChestSliderValue(ladder, 25), 2);
    EXPECT_DOUBLE_EQ(ChestSliderValue(ladder, 60), 13);
    EXPECT_DOUBLE_EQ(ChestSliderValue({}, 7), 7);
}

}  // namespace

}  // namespace tessel::teams
