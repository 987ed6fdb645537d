/*
 * Plays through the social screens against a development server: the buddy list, profile viewers,
 * recent players, statistics and the lobby badges that count what is new. Other people are server
 * accounts whose commands the test runs for them, before SignIn to have something waiting and
 * after it to have it arrive live. Each test then taps through the app and checks three sides: the
 * screen, the app's own account data and the requests that the server received. Several tests make
 * the server ignore commands or withhold pushes, to check the time limits, the notices and the
 * ways to ask again.
 */
#include <QJSValue>

#include "app/GameManager.h"
#include "app/localization/Localization.h"
#include "journeys/social/SocialJourney.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/InputField.h"
#include "platform/scene/widgets/Label.h"
#include "platform/system/Clock.h"
#include "protocol/account/AccountViewModel.h"
#include "social/buddies/BuddyListItem.h"
#include "social/buddies/BuddyListMenu.h"
#include "social/recently_played/RecentPlayedItem.h"
#include "social/socializing/SocilazingMenu.h"
#include "social/statistics/StatisticItem.h"
#include "social/statistics/StatisticsArgs.h"
#include "social/statistics/StatisticsMenu.h"
#include "social/support/SupportMenu.h"
#include "social/who_viewed/WhoViewItem.h"
#include "social/who_viewed/WhoViewMenu.h"
#include "support/ShownTexts.h"
#include "ui/badges/UIBadge.h"
#include "ui/lists/PerformedItemList.h"

namespace tessel::social {

namespace {

using devserver::Account;

class SocializingJourney : public SocialJourney {
protected:
    BuddyListMenu& List() { return *Get<BuddyListMenu>("BuddyList"); }

    // Gives the names from top to bottom. The order in which rows are found need not be the order
    // on screen, so they are sorted by their y position, and by name where two positions are
    // equal.
    QStringList RowNames() {
        QStringList names;
        std::vector<std::pair<double, QString>> rows;
        for (BuddyListItem* row : All<BuddyListItem>()) rows.emplace_back(row->y(), row->nameText->Text());
        std::ranges::sort(rows);
        for (const auto& row : rows) names.append(row.second);
        return names;
    }

    // Looks the row up afresh on each call, so callers need not hold a pointer while the list
    // changes. It throws instead of returning null, which lets callers use the result directly.
    BuddyListItem* RowOf(const Account& person) {
        for (BuddyListItem* row : All<BuddyListItem>()) {
            if (row->DbId() == person.DbId()) return row;
        }
        throw Error("That person has no row");
    }

    /// The notice that shows lies over none of the title's and the tabs' texts, the balances, the line above the list
    /// and its rows, nor over the row of tools under the tabs, `tools` and its search box or hint among them.
    void ExpectNoticeClearOfThePage(const QStringList& tools) {
        // All rectangles here are compared in canvas coordinates, since the items sit under
        // different parents. The notice must be on screen or about to come, as the wait for it
        // fails otherwise.
        const QRectF toast = Scene::CanvasBounds(WaitFor("toast"));
        // Added to each failure message, because whether the notice fits depends on the window's
        // size.
        const std::string shape = QString("at %1x%2").arg(Window().width()).arg(Window().height()).toStdString();
        ExpectNoticeLeavesReadable(*this, "Socilazing/TitleBar", Text("SOCIALIZING.TITLE"));
        QList<const QQuickItem*> kept;
        for (const QString& part : QStringList{"Socilazing/Back", "ChipBalance", "MoneyBalance", "InfoLine"} + tools)
            kept << WaitFor(part);
        for (const BuddyListItem* row : All<BuddyListItem>()) {
            if (row->isVisible()) kept << row;
        }
        // Any button or input field in a tool row must stay clear, including those that the caller
        // did not name in `tools`.
        for (QQuickItem* row : FindAll("BuddyList/ToolRow")) {
            for (QQuickItem* part : All<QQuickItem>(row)) {
                if (qobject_cast<Button*>(part) || qobject_cast<InputField*>(part)) kept << part;
            }
        }
        for (const QQuickItem* part : kept) {
            EXPECT_FALSE(toast.intersects(Scene::CanvasBounds(part))) << part->objectName().toStdString() << shape;
        }
        QList<QQuickItem*> texts = FindAll("BuddyList/ToolRow");
        for (const char* tab : {"BuddiesTab", "WhoViewTab", "DiscoveryTab", "RecentPlayedToggle"})
            texts << WaitFor(tab);
        for (QQuickItem* holder : texts) {
            // Tabs and tool rows are judged by the letters drawn and not by the label's full area,
            // so the notice may lie over the empty part of a wide label.
            for (const Label* label : All<Label>(holder)) {
                if (label->Text().trimmed().isEmpty()) continue;
                EXPECT_FALSE(toast.intersects(LettersOf(label))) << label->Text().toStdString() << shape;
            }
        }
    }

    // These are references into the server, so a change such as SetOnline acts on the account that
    // the server itself uses. The bots are added while the fixture is built, before a test signs
    // in.
    Account& player = server.Player();
    Account& deniz = server.AddBot("Deniz", {{"level", 31}});
    // The name contains markup on purpose: the tests expect it on screen exactly as DisplayName
    // gives it.
    Account& zeynep = server.AddBot("<b>Zeynep</b> <img src=x>", {{"level", 8}});
    // The name opens with a right-to-left override that is closed again after "Mert", and goes on
    // with 80 wide letters. It tests both direction marks and the shortening of names that do not
    // fit.
    Account& asker = server.AddBot("\u202eMert\u202c " + QString(80, QChar(u'ş')), {{"level", 3}});
};

TEST_F(SocializingJourney, AnAcceptThatIsNotAnsweredGivesTheRequestsButtonsBack) {
    LinkAccount();
    server.RunCommand(asker, "sendfriendrequest", {{"receiverDbId", player.DbId()}});
    SignIn();
    MenuManager::NavigateTo(Menus::Socilazing, SocilazingMenu::Args(SocilazingMenu::TABS::BUDDIES));
    WaitFor("BuddyRow");
    server.faults.ignoredCommands = {"setnotificationresult"};
    Tap(Scene::FindByName(RowOf(asker), "Accept"));
    // After 9 seconds the row must still be waiting, and the button must return within the next
    // 1.5, so the time limit has to fall between 9 and about 10.5 seconds.
    Advance(9);
    EXPECT_TRUE(IsShown("BuddyRow/Answering"));
    EXPECT_FALSE(IsShown("BuddyRow/Accept"));
    WaitFor("BuddyRow/Accept", 1.5);
    EXPECT_FALSE(IsShown("BuddyRow/Answering"));
    EXPECT_TRUE(Sees(Text("WIDGETS.NO_ANSWER")));
    Picture("buddies-accept-unanswered");

    server.faults = {};
    Tap(Scene::FindByName(RowOf(asker), "Accept"));
    WaitFor([&] { return GameManager::Account()->GetBuddy(asker.DbId()) != nullptr; }, "the new buddy");
    // The server records ignored commands too: one request from the unanswered try and one from
    // the second make two.
    EXPECT_EQ(server.Received("setnotificationresult").size(), 2u);
}

TEST_F(SocializingJourney, TheBuddyListAnswersRequestsSendsGiftsAndForgetsBuddies) {
    LinkAccount();
    player.AddBuddy(deniz);
    player.AddBuddy(zeynep);
    // With Deniz online and Zeynep offline the order can be foretold: the request comes first and
    // the offline buddy last.
    zeynep.SetOnline(false);
    server.RunCommand(asker, "sendfriendrequest", {{"receiverDbId", player.DbId()}});
    SignIn();
    // The badge counts the waiting request; the two existing buddies add nothing to it.
    WaitFor([&] { return Get<UIBadge>("BuddiesBadge")->Count() == 1; }, "the badge of the request");
    Tap("BuddiesBtn");
    WaitForMenu(Menus::Socilazing);
    WaitFor("BuddyRow");
    EXPECT_EQ(RowNames().front(), asker.DisplayName());
    EXPECT_EQ(RowNames().back(), zeynep.DisplayName());
    Picture("buddies");

    Tap(Scene::FindByName(RowOf(asker), "Accept"));
    EXPECT_EQ(Await("setnotificationresult").Get<int>("result"), 1);
    WaitFor([&] { return GameManager::Account()->GetBuddy(asker.DbId()) != nullptr; }, "the new buddy");
    WaitFor([&] { return RowOf(asker)->IsNew(); }, "the new mark");
    EXPECT_EQ(RowOf(asker)->IsOnline(), true);
    Picture("buddies-new");
    asker.SetOnline(false);
    WaitFor([&] { return RowOf(asker)->IsOnline() == false; }, "the offline mark");

    Tap(Scene::FindByName(RowOf(zeynep), "SendChip"));
    EXPECT_EQ(Await("sendchip").Get<int>("tid"), zeynep.DbId());
    // The name goes in as a name parameter because it contains markup, and the expected sentence
    // must match the shown one letter for letter.
    WaitForText(Localization::GetText("SOCIALIZING.SENT_GIFT", {"250", TextParam::Name(zeynep.DisplayName())}));
    Advance(0.6);
    // The notice rests beside the screen's title in its bar, or beside the tabs, or in the row of tools under them,
    // where the title, the balances, the tabs, the line about the list and the rows stay readable.
    ExpectNoticeClearOfThePage({"InviteFriends", "SendChipsToAll"});
    Picture("buddies-gift");
    // Once the gift is sent, the row's action must change to its disabled form, so that a second
    // gift cannot be sent from it.
    WaitFor([&] { return RowOf(zeynep)->Action() == BaseOfSocializingItem::ACTIONS::SEND_CHIP_DISABLE; },
            "the sent gift");

    // The odd capitals check that the search ignores case. Of the three people, only Zeynep's name
    // contains these letters.
    Type("BuddySearch/SearchField", "zEyN");
    Tap("BuddySearch/Search");
    WaitFor([&] { return List().SortedItemList().size() == 1; }, "one match");
    Tap("BuddySearch/ClearSearch");
    // Three again: Deniz, Zeynep and the newly accepted asker.
    WaitFor([&] { return List().SortedItemList().size() == 3; }, "everyone again");

    Tap("Edit");
    WaitFor("InfoLine");
    Tap(Scene::FindByName(RowOf(deniz), "DeleteToggle"));
    Picture("buddies-edit");
    // The notice of the gift rests beside the editing tools, which stay readable.
    ExpectNoticeClearOfThePage({"Delete", "DoneEditing"});
    // The longest name is shortened before its new mark, which stays clear of the buttons.
    const QRectF mark = Scene::CanvasBounds(Scene::FindByName(RowOf(asker), "Badge"));
    // From left to right the order must be name, new mark, message button. The name's right edge
    // may touch the mark and the mark may touch the button, but neither may overlap.
    EXPECT_LE(Scene::CanvasBounds(Scene::FindByName(RowOf(asker), "Name")).right(), mark.left());
    EXPECT_LE(mark.right(), Scene::CanvasBounds(Scene::FindByName(RowOf(asker), "Message")).left());
    Tap("Delete");
    Tap("InfoBox/Ok");
    const auto removed = Await("removefriend").Get<std::vector<int>>("dbIds");
    EXPECT_EQ(removed, std::vector<int>{deniz.DbId()});
    WaitFor([&] { return GameManager::Account()->GetBuddy(deniz.DbId()) == nullptr; }, "the buddy to go");
    Back();
    WaitForMenu(Menus::MainLobby);
    // The new marks are cleared on leaving the screen, and the request names just the buddy
    // accepted in this visit.
    EXPECT_EQ(Await("clear_new_buddies").Get<std::vector<int>>("dbIds"), std::vector<int>{asker.DbId()});
}

TEST_F(SocializingJourney, ARequestAMessageAndAViewLeaveTheirBadgesWithoutWaitingForTheServer) {
    LinkAccount();
    player.AddBuddy(deniz);
    // Three people each leave one thing before the sign-in: a request, a message and a profile
    // view. The first two add up to 2 on the buddies badge, the third gives 1 on the viewers
    // badge.
    server.RunCommand(asker, "sendfriendrequest", {{"receiverDbId", player.DbId()}});
    server.RunCommand(deniz, "buddymessage", {{"receiver", player.DbId()}, {"message", QString("Selam!")}});
    server.RunCommand(zeynep, "getuserprofile", {{"dbId", player.DbId()}});
    SignIn();
    // A badge with nothing to count hides itself, so it is looked for among the lobby's children.
    const auto count = [this](const char* badge) { return WaitFor("MainLobby")->findChild<UIBadge*>(badge)->Count(); };
    const auto buddies = [&] { return count("BuddiesBadge"); };
    const auto views = [&] { return count("WhoViewBadge"); };
    WaitFor([&] { return buddies() == 2 && views() == 1; }, "a badge for the request, the message and the view");
    Picture("three-badges");
    // The server still records these three commands but does nothing about them. A badge that goes
    // down after this can do so only through the app's own bookkeeping.
    for (const char* cmd : {"setnotificationresult", "read_messages", "blockuser"}) Ignore(cmd);

    Tap("BuddiesBtn");
    WaitForMenu(Menus::Socilazing);
    WaitFor("BuddyRow");
    Tap(Scene::FindByName(RowOf(asker), "Accept"));
    Await("setnotificationresult");
    Back();
    WaitForMenu(Menus::MainLobby);
    WaitFor([&] { return buddies() == 1; }, "the request to leave the badge");

    OpenProfile(deniz);
    Tap("Info/Message");
    WaitFor("Bubble");
    // The message is reported as read by the time its tab has been left, so the test changes tabs
    // before it waits for the request.
    Tap("InfoTab");
    Await("read_messages");
    Back();
    WaitForMenu(Menus::MainLobby);
    WaitFor([&] { return buddies() == 0; }, "the message to leave the badge");

    // Zeynep is the one who viewed the profile, so blocking her must also take her view off the
    // badge.
    OpenProfile(zeynep);
    Tap("ReportTab");
    Tap("Blocking/Block");
    Tap("InfoTab");
    Await("blockuser");
    Back();
    WaitForMenu(Menus::MainLobby);
    WaitFor([&] { return views() == 0; }, "the view to leave the badge");
    Picture("badges-cleared");
}

TEST_F(SocializingJourney, ABuddysGiftIsCollectedFromTheList) {
    LinkAccount();
    player.AddBuddy(deniz);
    deniz.SetOnline(false);
    // Run before the sign-in, so the gift is already waiting when the list is first opened.
    server.RunCommand(deniz, "sendchip", {{"tid", player.DbId()}});
    SignIn();
    MenuManager::NavigateTo(Menus::Socilazing, SocilazingMenu::Args(SocilazingMenu::TABS::BUDDIES));
    // The button's label keeps the body size that every action of the row has.
    const auto* label = WaitFor("BuddyRow/CollectChip")->property("label").value<QQuickItem*>();
    ASSERT_TRUE(label);
    const QQuickItem* letters = label->findChild<QQuickItem*>();
    // Reads the size of the font really used for drawing, which can be smaller than the size asked
    // for when a text is shrunk to fit.
    EXPECT_GE(letters->property("fontInfo").value<QJSValue>().property("pixelSize").toNumber(), 20);
    Picture("buddies-gift");
    Tap("BuddyRow/CollectChip");
    WaitForMenu(Menus::RewardClaim);
    // Collecting goes out as a "sendchip" to the giver. The reward screen opens as well, but must
    // not send a claim of its own.
    EXPECT_EQ(Await("sendchip").Get<int>("tid"), deniz.DbId());
    EXPECT_TRUE(server.Received("claim_reward").empty());
}

TEST_F(SocializingJourney, ViewersShowOnceBoughtAndCountAsSeenOnLeaving) {
    LinkAccount();
    // A finish time of zero lies long in the past, so the list of viewers starts out locked.
    player.SetVariables({{"who_view_finish_time", qint64(0)}});
    SignIn();
    // Runs after the sign-in, so the badge has to rise from a live push.
    server.RunCommand(deniz, "getuserprofile", {{"dbId", player.DbId()}});
    WaitFor([&] { return Get<UIBadge>("WhoViewBadge")->Count() == 1; }, "the badge of a new view");
    Tap("WhoViewBtn");
    WaitForMenu(Menus::Socilazing);
    WaitFor("NeedVip");
    Picture("who-viewed-locked");
    // While the list is locked the app must not even ask for the viewers; the first request
    // follows the purchase.
    EXPECT_TRUE(server.Received("getuserprofileviewers").empty());
    Tap("NeedVip/Action");
    Tap("ExchangePopover/Exchange");
    EXPECT_EQ(Await("getuserprofileviewers").Get<int>("page"), 1);
    WaitFor("Viewer");
    EXPECT_TRUE(Sees(deniz.DisplayName()));

    // Deniz looks a second time and Zeynep for the first. Two rows are expected, not three, since
    // repeated views by one person raise the count in that person's row.
    server.RunCommand(zeynep, "getuserprofile", {{"dbId", player.DbId()}});
    server.RunCommand(deniz, "getuserprofile", {{"dbId", player.DbId()}});
    WaitFor([&] { return All<WhoViewItem>().size() == 2; }, "both viewers");
    for (WhoViewItem* row : All<WhoViewItem>()) {
        if (row->DbId() == deniz.DbId()) {
            EXPECT_EQ(row->Count(), 2);
            // The count of views and the time of the last one read apart.
            EXPECT_THAT(Texts(row), testing::IsSupersetOf({QString("2"), QString("·")}));
        }
    }
    Picture("who-viewed");

    // Changing the tab is enough to count the viewers as seen; the badge is then checked back in
    // the lobby.
    Tap("BuddiesTab");
    Await("clearnotifications");
    Back();
    WaitForMenu(Menus::MainLobby);
    EXPECT_FALSE(Find("WhoViewBadge"));
}

TEST_F(SocializingJourney, ALaterPageOfViewersThatDoesNotComeStopsTurningAndIsAskedForAgain) {
    LinkAccount();
    SignIn();
    // One more than a page.
    for (int viewer = 0; viewer < 11; ++viewer) {
        Account& bot = server.AddBot(QString("Komşu %1").arg(viewer), {{"level", 5}});
        server.RunCommand(bot, "getuserprofile", {{"dbId", player.DbId()}});
    }
    MenuManager::NavigateTo(Menus::Socilazing, SocilazingMenu::Args(SocilazingMenu::TABS::WHOVIEW));
    WaitFor("Viewer");
    auto* list = Get<WhoViewMenu>("WhoView")->findChild<PerformedItemList*>();
    ASSERT_TRUE(list);
    // `asks` is the total number of page requests since the test began, not the number added by
    // this call. Opening the list made the first, so the failed second page brings it to 2 and the
    // repeated try to 3.
    const auto scrollToTheEnd = [&](size_t asks) {
        // Stops as soon as the wanted request is recorded and gives up after 20 rounds of 0.4
        // seconds, about 8 in all. The check after the loop also fails if there were too many
        // requests.
        for (int step = 0; step < 20 && server.Received("getuserprofileviewers").size() < asks; ++step) {
            // Away from the end and back, as a finger would.
            list->ScrollRect()->SetVerticalPosition(0.5);
            Advance(0.1);
            list->ScrollRect()->SetVerticalPosition(0);
            Advance(0.3);
        }
        ASSERT_EQ(server.Received("getuserprofileviewers").size(), asks);
    };
    server.faults.ignoredCommands = {"getuserprofileviewers"};
    scrollToTheEnd(2);
    EXPECT_TRUE(IsShown("WhoView/MoreLoading"));
    Advance(10);
    EXPECT_FALSE(IsShown("WhoView/MoreLoading"));
    EXPECT_TRUE(Sees(Text("WIDGETS.NO_ANSWER")));
    Picture("who-viewed-page-unanswered");

    server.faults = {};
    scrollToTheEnd(3);
    // The page that never came is asked for again: the number stays 2 and does not move on to 3.
    EXPECT_EQ(server.Received("getuserprofileviewers").back().Get<int>("page"), 2);
    // Ten viewers from the first page and one from the second make 11, with no row lost or doubled
    // by the failed try.
    WaitFor([&] { return All<WhoViewItem>().size() == 11; }, "the second page");
}

TEST_F(SocializingJourney, WhatWaitsForTheSignInsNotificationsSaysSoUntilTheyCome) {
    LinkAccount();
    player.AddBuddy(deniz);
    // Must be set before the sign-in, which is when these notifications would be sent.
    server.faults.withheldPushes = {"setnotifications"};
    SignIn();
    WaitFor("BuddiesUnanswered", 11);
    EXPECT_TRUE(Sees(Text("LOBBY.BUDDIES_NO_ANSWER")));
    Picture("lobby-buddies-unanswered");
    struct Case {
        const char* name;
        std::function<void()> open;
        QString key;
    };
    const std::vector<Case> cases{
        {"news", [] { MenuManager::NavigateTo(Menus::NewsFeed); }, "NEWSFEED.NO_ANSWER"},
        {"support", [] { MenuManager::NavigateTo(Menus::Support, SupportMenu::TABS::SUPPORT); }, "SUPPORT.NO_ANSWER"},
        {"buddies",
         [] { MenuManager::NavigateTo(Menus::Socilazing, SocilazingMenu::Args(SocilazingMenu::TABS::BUDDIES)); },
         "SOCIALIZING.BUDDIES_NO_ANSWER"},
    };
    for (const Case& each : cases) {
        each.open();
        // The sign-in is already more than 9 seconds old here, yet the notice must not show so
        // soon after opening. Each screen therefore counts the wait from its own opening.
        Advance(9);
        EXPECT_FALSE(Sees(Text(each.key))) << each.name;
        WaitFor("Unanswered", 1.5);
        EXPECT_TRUE(Sees(Text(each.key))) << each.name;
        Picture(QString(each.name) + "-unanswered");
        // The buddy list, the last case, stays open on purpose: the late notifications below must
        // fill it while it is on screen.
        if (QString(each.name) != "buddies") {
            MenuManager::CloseAllMenus(Menus::MainLobby);
            WaitForMenu(Menus::MainLobby);
        }
    }

    // Late, but they come: the list and the lobby's strip fill in by themselves.
    server.faults = {};
    // The withheld push is not sent again by itself when the faults are cleared, so the test sends
    // the fixture's notifications by hand.
    player.Push("setnotifications", server.fixtures.Get<SFSObject>("notifications"));
    WaitFor("BuddyRow");
    EXPECT_FALSE(IsShown("Unanswered"));
    MenuManager::CloseAllMenus(Menus::MainLobby);
    WaitForMenu(Menus::MainLobby);
    EXPECT_FALSE(IsShown("BuddiesUnanswered"));
}

TEST_F(SocializingJourney, AListThatDoesNotComeSaysSoAndIsAskedForAgain) {
    LinkAccount();
    SignIn();
    struct Case {
        const char* name;
        std::function<void()> open;
        QString command;
        QString key;
    };
    const std::vector<Case> cases{
        {"recently-played",
         [] { MenuManager::NavigateTo(Menus::Socilazing, SocilazingMenu::Args(SocilazingMenu::TABS::RECENT_PLAYED)); },
         "get_recent_played", "SOCIALIZING.RECENT.NO_ANSWER"},
        {"statistics", [&] { MenuManager::NavigateTo(Menus::Statistics, StatisticsArgs(zeynep.DbId())); },
         "profile_comparison", "STATISTICS.NO_ANSWER"},
        {"leaderboard", [] { MenuManager::NavigateTo(Menus::Leaderboard, LEADERBOARD_TYPES::DAILY); }, "getleaderboard",
         "LEADERBOARD.NO_ANSWER"},
        {"avatars", [&] { MiniProfile::Open(player.DbId(), MiniProfile::TABS::AVATAR); }, "get_avatar_list",
         "MINI_PROFILE.AVATARS.NO_ANSWER"},
        {"who-viewed",
         [] { MenuManager::NavigateTo(Menus::Socilazing, SocilazingMenu::Args(SocilazingMenu::TABS::WHOVIEW)); },
         "getuserprofileviewers", "SOCIALIZING.WHO_VIEW.NO_ANSWER"},
        {"discovery",
         [] { MenuManager::NavigateTo(Menus::Socilazing, SocilazingMenu::Args(SocilazingMenu::TABS::DISCOVERY)); },
         "getuserlist", "DISCOVERY.NO_ANSWER"},
        {"contact-us", [] { MenuManager::NavigateTo(Menus::Support, SupportMenu::TABS::CONTACT_US); },
         "setcontacttypes", "CONTACT_US.NO_ANSWER"},
    };
    for (const Case& each : cases) {
        // Set before the screen opens, because opening it sends the first request. Each round
        // replaces the list, so the command of the round before is answered again.
        server.faults.ignoredCommands = {each.command};
        each.open();
        Advance(9);
        EXPECT_FALSE(Sees(Text(each.key))) << each.name;
        WaitFor("Unanswered/Retry", 1.5);
        EXPECT_TRUE(Sees(Text(each.key))) << each.name;
        Picture(QString(each.name) + "-unanswered");
        // Counted just before the tap, since opening the screen may already have asked. The retry
        // must add exactly one.
        const size_t asked = server.Received(each.command).size();
        Tap("Unanswered/Retry");
        // Checked without waiting: the request must go out, and the notice must go, as part of the
        // tap itself, although the server still ignores the command.
        EXPECT_EQ(server.Received(each.command).size(), asked + 1) << each.name;
        EXPECT_FALSE(IsShown("Unanswered")) << each.name;
        // Back to the lobby after each case, so that the next "Unanswered" found belongs to the
        // next screen.
        MenuManager::CloseAllMenus(Menus::MainLobby);
        WaitForMenu(Menus::MainLobby);
    }
}

TEST_F(SocializingJourney, ARecentPlayerIsAddedAndCompared) {
    LinkAccount();
    player.AddBuddy(deniz);
    // Replaces the server's answer with a fixed list of three people, so that names, order and
    // times are known. Deniz is already a buddy; the other two are not.
    server.ReplaceCommand("get_recent_played", [&](Account& sender, const SFSObject&) {
        SFSArray people;
        for (const Account* other : {&zeynep, &asker, &deniz}) {
            people.Add(SFSObject{{"uid", other->DbId()},
                                 {"gt", 3},
                                 {"ed", Clock::UtcMs() - 3 * 60 * 60 * 1000},
                                 {"fn", other->DisplayName()},
                                 {"pp", QString()},
                                 {"ch", qint64(1'250'000)},
                                 {"br", false},
                                 {"lv", 12}});
        }
        sender.Push("set_recent_played", {{"pl", people}});
    });
    SignIn();
    MenuManager::NavigateTo(Menus::Socilazing, SocilazingMenu::Args(SocilazingMenu::TABS::RECENT_PLAYED));
    WaitFor("RecentPlayer");
    // Each entry is dated 3 * 60 * 60 * 1000 = 10,800,000 ms before now, which the row must show
    // as three hours ago.
    WaitForText(Text("HOURS_AGO", {"3"}));
    Picture("recently-played");
    // A long name is cut short at the size of the others, as in the buddy list, rather than drawn in small letters.
    std::vector<ShownText> names;
    for (RecentPlayedItem* row : All<RecentPlayedItem>()) {
        QQuickItem* name = Scene::FindByName(row, "Name");
        for (const ShownText& text : ShownTextsIn(All<QQuickItem>(name), name)) names.push_back(text);
    }
    // One drawn text for each of the three rows. The very long name must be cut to a single piece
    // and keep the same letter size as the others, within 0.1 pixel.
    ASSERT_EQ(names.size(), 3u);
    for (const ShownText& name : names) EXPECT_NEAR(name.pixels, names.front().pixels, 0.1) << name.text.toStdString();

    RecentPlayedItem* stranger = nullptr;
    for (RecentPlayedItem* row : All<RecentPlayedItem>()) {
        if (row->DbId() == zeynep.DbId()) stranger = row;
    }
    ASSERT_TRUE(stranger);
    Tap(Scene::FindByName(stranger, "AddBuddy"));
    EXPECT_EQ(Await("sendfriendrequest").Get<int>("receiverDbId"), zeynep.DbId());
    // The button must be disabled as soon as the request is out, so that a second tap cannot send
    // another.
    EXPECT_FALSE(qobject_cast<SceneNode*>(Scene::FindByName(stranger, "AddBuddy"))->IsInteractable());

    Tap("DiscoveryTab");
    Tap("RecentPlayedToggle");
    // Going to another tab and back must not ask again. The same rows stay as well: `stranger` is
    // still used after this.
    EXPECT_EQ(server.Received("get_recent_played").size(), 1);

    Tap(Scene::FindByName(stranger, "Statistics"));
    WaitForMenu(Menus::Statistics);
    EXPECT_EQ(Await("profile_comparison").Get<int>("dbId"), zeynep.DbId());
    WaitFor("Statistics/Ahead");
    // The rows go on below the edge, which says so by fading; none above it yet.
    EXPECT_TRUE(IsShown("Statistics/EndShade"));
    EXPECT_FALSE(IsShown("Statistics/StartShade"));
    Picture("statistics");
    // The shop buttons name what they sell in full, at the size of their neighbours.
    for (const char* shop : {"ChipStore", "MoneyStore", "ProfileStore"}) {
        // The implicit width is what the words need when uncut. The half pixel allows for
        // rounding.
        for (const Label* words : All<Label>(WaitFor(shop))) EXPECT_LE(words->implicitWidth(), words->width() + 0.5);
    }
    Tap("OtherHeader");
    EXPECT_EQ(Get<StatisticsMenu>("Statistics")->ProfileState(), StatisticsMenu::PROFILE_STATE::BUDDY_SELECTION);
    WaitFor("PickBuddy");
    // The list drops from the header that opened it and is no taller than its one row.
    const auto place = [](QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
    // Both rectangles are taken in scene coordinates, since the header and the list need not share
    // a parent.
    const QRectF opener = place(Find("OtherHeader"));
    const QRectF list = place(Find("BuddySelection"));
    EXPECT_NEAR(list.top(), opener.bottom(), 8);
    EXPECT_GE(list.left(), opener.left() - 1);
    EXPECT_LE(list.right(), opener.right() + 1);
    // Deniz is the only buddy, because the request to Zeynep has not been accepted. The list may
    // therefore be one row high, plus at most 24 for its margins.
    EXPECT_LE(list.height(), place(Find("PickBuddy")).height() + 24);
    Picture("statistics-pick");
    Tap("PickBuddy");
    // Waits for the second request: the first, for Zeynep, is already recorded and would satisfy a
    // plain wait at once.
    EXPECT_EQ(Await("profile_comparison", 2).Get<int>("dbId"), deniz.DbId());
    WaitForText(deniz.DisplayName());
}

}  // namespace

}  // namespace tessel::social
