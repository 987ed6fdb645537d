/*
 * Plays through cases where one screen opens over another or replaces it, and checks where the
 * back key leads. Many start at a table, where the player must come back to the table and not to
 * the lobby. Others replace a screen that was opened with an argument, which it needs again when
 * the back key reopens it. Screens are opened by touch, through the menu manager or by the
 * server's own action, since each takes a different way in.
 */
#include "devserver/features/TeamsFeature.h"
#include "devserver/games/TablesFeature.h"
#include "lobby/room_selection/RoomSelectionArgs.h"
#include "net/actions/ScreenActions.h"
#include "rewards/fortune_wheel/FortuneWheelArgs.h"
#include "rewards/hub/GroupedRewardArgs.h"
#include "rewards/missions/MissionListItem.h"
#include "support/Journey.h"
#include "teams/team_view/TeamViewMenu.h"
#include "ui/navigation/BaseOfMenu.h"
#include "ui/navigation/MenuManager.h"

namespace tessel {
namespace {

/// The faults that the monkey found, each played by hand.
class FoundFaultsJourney : public Journey {
protected:
    // Leaves the player seated with the table in front. The seat is given by the server after
    // signing in, not by a tap, and the table's setup comes from the first public room in the
    // fixtures.
    void SitAtATable() {
        server.Seed(R"({"account": {"addictionCounterRemainingTime": 4000}})");
        SignIn();
        const auto stake = server.fixtures.Get<SFSObject>("settings").Get<SFSArray>("publicRooms").Get<SFSObject>(0);
        server.Get<devserver::TablesFeature>()
            .Open(devserver::TableSetup::FromGroup(stake, ROOM_TYPE::PUBLIC))
            .Admit(server.Player());
        WaitForMenu(Menus::GameTable);
    }
};

TEST_F(FoundFaultsJourney, AScreenOpenedFromTheTableLeadsBackToIt) {
    SitAtATable();
    const struct {
        const char* button;
        Menus screen;
        // Such a button is reached through the table's side menu, which the back key opens while
        // the table is in front.
        bool isInTheSideMenu;
    } ways[] = {{"GameTable/Missions", Menus::Missions, false},
                {"TimedBonus", Menus::GroupedReward, false},
                {"GameTableMenu/Social", Menus::Socilazing, true}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.button);
        if (way.isInTheSideMenu) {
            Back();
            WaitForMenu(Menus::GameTableMenu);
        }
        Tap(way.button);
        WaitForMenu(way.screen);
        Back();
        // Gives the closing screen time to go, because the checks below look at what is still
        // showing and not only at what is in front.
        Advance(0.6);
        EXPECT_EQ(MenuManager::CurrentMenu(), Menus::GameTable);
        // Not the lobby, which would stand over a table that the player never left.
        EXPECT_FALSE(MenuManager::IsMenuShowing(way.screen) || MenuManager::IsMenuShowing(Menus::MainLobby));
    }
}

TEST_F(FoundFaultsJourney, TheTableOpensAgainOnTheBackKeyOfAScreenThatReplacedIt) {
    SitAtATable();
    // Unlike a button at the table, this takes the table off the screen, as the check below
    // confirms, so the back key has to open it anew.
    MenuManager::NavigateTo(Menus::Missions);
    WaitForMenu(Menus::Missions);
    EXPECT_FALSE(MenuManager::IsMenuShowing(Menus::GameTable));
    Back();
    WaitForMenu(Menus::GameTable);
}

TEST_F(FoundFaultsJourney, ATeamPageOpensAgainOnTheBackKeyOfAScreenThatReplacedIt) {
    // Team pages are open to a linked account only.
    server.Player().SetVariables({{"account_linking", SFSObject{{"facebook_linked", QString("fb-1")}}}});
    SignIn();
    Tap("TeamsBtn");
    WaitForMenu(Menus::TeamMenu);
    WaitForText("Kahve Dostları");
    // The page is opened for one team, so coming back to it takes the team as well as the menu's
    // name.
    teams::TeamViewMenu::OpenMenu(server.Get<devserver::TeamsFeature>().TeamNamed("Kahve Dostları"));
    WaitForMenu(Menus::TeamView);
    MenuManager::NavigateTo(Menus::GroupedReward,
                            rewards::GroupedRewardArgs(rewards::GroupedRewardArgs::TABS::COLLECT_REWARD));
    WaitForMenu(Menus::GroupedReward);
    Back();
    WaitForMenu(Menus::TeamView);
}

TEST_F(FoundFaultsJourney, TheRewardsHubOpensAgainOnItsTabOnTheBackKeyOfAScreenThatReplacedIt) {
    SignIn();
    MenuManager::NavigateTo(Menus::GroupedReward,
                            rewards::GroupedRewardArgs(rewards::GroupedRewardArgs::TABS::INVITE_CODE));
    WaitForMenu(Menus::GroupedReward);
    MenuManager::NavigateTo(Menus::Missions);
    WaitForMenu(Menus::Missions);
    Back();
    // Without its argument it used to log an error.
    WaitForMenu(Menus::GroupedReward);
}

TEST_F(FoundFaultsJourney, TheWheelAndTheRoomSelectionOpenAgainOnTheBackKeyOfAScreenThatReplacedThem) {
    SignIn();
    const struct {
        Menus screen;
        // Held as std::any because each screen has its own type of argument.
        std::any opening;
    } ways[] = {
        {Menus::FortuneWheel, rewards::FortuneWheelArgs(rewards::FORTUNE_WHEEL_TYPE::FREE, STORE_PATHS::MISSIONS)},
        {Menus::RoomSelection,
         lobby::RoomSelectionArgs(GAME_TYPES::PAIRED, lobby::RoomSelectionArgs::SELECTION_TYPE::PUBLIC, true)}};
    for (const auto& way : ways) {
        SCOPED_TRACE(EnumName(way.screen).toStdString());
        MenuManager::NavigateTo(way.screen, way.opening);
        WaitForMenu(way.screen);
        MenuManager::NavigateTo(Menus::GroupedReward,
                                rewards::GroupedRewardArgs(rewards::GroupedRewardArgs::TABS::COLLECT_REWARD));
        WaitForMenu(Menus::GroupedReward);
        // The hub has to remember the screen it replaced, or the back key would lead elsewhere. An
        // assertion stops the test here, before the waits that depend on it.
        ASSERT_EQ(MenuManager::GetMenu(Menus::GroupedReward)->backMenu, way.screen);
        Back();
        // Without its argument it used to log an error and leave the player on the hub.
        WaitForMenu(way.screen);
        // A second step back has to reach the lobby, not the hub again, and gives the next screen
        // the same starting point.
        Back();
        WaitForMenu(Menus::MainLobby);
    }
}

TEST_F(FoundFaultsJourney, TheMissionsThatTheServerOpensAtTheTableLeadNowhereElse) {
    SitAtATable();
    // Takes the path of a screen opened by the server, with no button at the table involved.
    SFSActions::OpenScreen("missions", {});
    WaitForMenu(Menus::Missions);
    Tap("Missions/BeginnerTab");
    Advance(1);
    // The wheel's mission: away from the table it would open the wheel, from which the back key reaches the lobby.
    rewards::MissionListItem* wheelMission = nullptr;
    // The rows are looked up again on each try, as they may not be there at once. The pointer is
    // captured by reference and is set once the wait has succeeded.
    WaitFor(
        [&] {
            for (rewards::MissionListItem* row : All<rewards::MissionListItem>()) {
                // A row may have no mission, so that is checked before its id is read.
                if (row->Mission() && row->Mission()->Id() == 5) wheelMission = row;
            }
            return wheelMission != nullptr;
        },
        "the wheel's mission");
    Tap(wheelMission->findChild<QQuickItem*>("Go"));
    WaitForText(Text("MISSION.GAME_TABLE_NOTIFICATION"));
    Advance(0.5);
    Screenshot("monkey-missions-at-a-table");
    // The notice rests in the title bar or under its tabs, not as low as the far seat of the table beneath.
    const QRectF toast = Scene::CanvasBounds(Find("toast"));
    // Allows a gap of ten units: with the tab's top() at 400, the notice's bottom() has to be at
    // least 390. The next check keeps the notice off the tab itself.
    EXPECT_GE(toast.bottom(), Scene::CanvasBounds(Find("Missions/BeginnerTab")).top() - 10);
    EXPECT_FALSE(toast.intersects(Scene::CanvasBounds(Find("Missions/BeginnerTab"))));
    EXPECT_EQ(MenuManager::CurrentMenu(), Menus::Missions);
    // The wheel must not have opened behind the missions either, which the menu in front would not
    // reveal.
    EXPECT_FALSE(MenuManager::IsMenuShowing(Menus::FortuneWheel));
    Back();
    Advance(0.6);
    EXPECT_EQ(MenuManager::CurrentMenu(), Menus::GameTable);
    EXPECT_FALSE(MenuManager::IsMenuShowing(Menus::MainLobby));
}

TEST_F(FoundFaultsJourney, TheLeaderboardThatTheServerOpensAtTheTableLeadsBackToIt) {
    SitAtATable();
    SFSActions::OpenScreen("leaderboard", {});
    WaitForMenu(Menus::Leaderboard);
    Back();
    // Not the lobby, with the table's room still joined.
    WaitForMenu(Menus::GameTable);
    EXPECT_FALSE(MenuManager::IsMenuShowing(Menus::Leaderboard) || MenuManager::IsMenuShowing(Menus::MainLobby));
}

}  // namespace
}  // namespace tessel
