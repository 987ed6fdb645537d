/*
 * Walks through the small profile popup: the player's own avatars and features, friend requests,
 * private messages, blocking and reporting, and the effect of a block on the hall's chat. The
 * tests act as the player through the client, while the other person acts through commands run
 * directly on the development server or through pushes to the player. Accounts are mostly prepared
 * before sign-in, and later pushes test how an open profile takes changes, late answers and
 * answers meant for someone else. A last test needs no app and checks only the sorting of the
 * avatar shelves.
 */
#include "app/GameManager.h"
#include "app/localization/Localization.h"
#include "app/settings/UserAppSettings.h"
#include "devserver/Fixtures.h"
#include "devserver/features/TeamsFeature.h"
#include "journeys/social/SocialJourney.h"
#include "platform/system/Clock.h"
#include "platform/system/Device.h"
#include "platform/system/Markup.h"
#include "protocol/account/AccountViewModel.h"
#include "social/avatars/AvatarListItem.h"
#include "social/avatars/AvatarShelves.h"
#include "social/block_report/ReportInfoMenu.h"
#include "social/bubbles/MessageItem.h"
#include "support/ShownTexts.h"
#include "ui/utils/UserUtils.h"

namespace tessel::social {

namespace {

using devserver::Account;
using testing::ElementsAre;

class MiniProfileJourney : public SocialJourney {
protected:
    // Gives one text for each bubble, not for each message: messages that share a bubble come back
    // as one string with line breaks between them.
    QStringList Bubbles() {
        QStringList texts;
        for (const MessageItem* bubble : All<MessageItem>()) texts.append(bubble->MessageText());
        return texts;
    }

    // Runs the command on the server in the sender's name, so it does not count among the commands
    // received from the client. That is why a test can write as the buddy first and still await
    // the player's own message as the first one.
    void Write(Account& sender, const QString& text) {
        server.RunCommand(sender, "buddymessage", {{"receiver", player.DbId()}, {"message", text}});
    }

    // Cells that already carry a status are passed over, so the tap lands on an avatar with
    // nothing marked on it yet. Throwing when none fits ends the test with a clear reason instead
    // of handing on a null cell.
    AvatarListItem* AvatarCell(bool isFree) {
        for (AvatarListItem* cell : All<AvatarListItem>()) {
            if (cell->Avatar().IsFree() == isFree && !cell->Status()) return cell;
        }
        throw Error("No such avatar is in view");
    }

    Account& player = server.Player();
    // The markup in the name is deliberate: screens must show it as plain characters, so tests
    // look for the escaped form.
    Account& other = server.AddBot("Zeynep <b>Kaya</b>", {{"level", 27}});
};

TEST_F(MiniProfileJourney, OwnPhotoOpensTheProfileWhereAvatarsAndFeaturesAreChosen) {
    SignIn();
    for (Photo* photo : All<Photo>()) {
        // More than one photo of the player may be on screen. The menu is checked on each turn, so
        // once a tap has opened the profile the remaining photos are left alone.
        if (photo->DbId() == player.DbId() && MenuManager::CurrentMenu() == Menus::MainLobby) Tap(photo);
    }
    WaitForMenu(Menus::MiniProfile);
    Tap("Info/Copy");
    // What is copied is the public id worked out from the database id, not the database id itself.
    EXPECT_EQ(Device::ClipboardText(), QString::number(UserUtils::TesselId(player.DbId())));
    EXPECT_FALSE(IsShown("MessageTab") || IsShown("ReportTab"));
    Skip(3);
    Picture("profile-own");

    Tap("AvatarTab");
    Tap("Flags");
    AvatarListItem* flag = AvatarCell(true);
    // Kept as a value, so the checks after the shelf has changed do not depend on the cell.
    const AvatarViewModel chosen = flag->Avatar();
    Tap(flag);
    Picture("profile-flags");
    // Picking a free avatar sends nothing yet. The choice goes out when the player moves to
    // another shelf, here Football, so several picks in a row need not each reach the server.
    EXPECT_TRUE(server.Received("update_avatar").empty());
    Tap("Football");
    EXPECT_EQ(Await("update_avatar").Get<int>("avatarId"), chosen.id);
    WaitFor([&] { return GameManager::Account()->ProfilePhoto() == chosen.url; }, "the new photo");

    // An avatar that is not free goes another way: the tap brings up an offer, and the exchange
    // leads to the second update.
    Tap(AvatarCell(false));
    Picture("profile-avatar-offer");
    Tap("ExchangePopover/Exchange");
    Await("update_avatar", 2);
    WaitFor("Avatar/RentLeft");
    Picture("profile-avatar-rented");
    // The notice of the rent makes way for the title in the middle of the profile's header.
    ExpectNoticeLeavesReadable(*this, "MiniProfile/PopupHeader", Text("MINI_PROFILE.TITLE"));
    ExpectNoticeClearOf(*this, "MiniProfile/Close");

    Tap("FeaturesTab");
    Tap("Feature/Buy");
    Tap("ExchangePopover/Exchange");
    WaitForText(Text("MINI_PROFILE.FEATURES.EXTEND"));
    Picture("profile-features");
    Back();
    WaitForMenu(Menus::MainLobby);
    // One update for the free avatar and one for the rented one. Buying a feature and leaving the
    // profile must not send a third.
    EXPECT_EQ(server.Received("update_avatar").size(), 2);
}

TEST_F(MiniProfileJourney, APlayersTeamShowsOnTheirProfile) {
    LinkAccount();
    auto& teams = server.Get<devserver::TeamsFeature>();
    const int teamId = teams.TeamNamed("Kahve Dostları");
    // Enrolled before sign-in, so the team is there when the client first loads the player. The 7
    // given here is looked for again among the texts of the profile.
    teams.Enrol(player, teamId, 2, 7);
    SignIn();
    for (Photo* photo : All<Photo>()) {
        if (photo->DbId() == player.DbId() && MenuManager::CurrentMenu() == Menus::MainLobby) Tap(photo);
    }
    WaitForMenu(Menus::MiniProfile);
    Skip(3);
    Picture("profile-own-team");
    // A member is offered the way to the team, not to join one.
    EXPECT_TRUE(IsShown("Info/ViewTeam"));
    EXPECT_FALSE(IsShown("Info/JoinTeam"));
    // All texts are gathered once, and each check prints them joined when it fails, which shows
    // what the profile had instead.
    const QStringList shown = Texts(Find("Info/Team"));
    EXPECT_TRUE(shown.contains("Kahve Dostları")) << shown.join(" | ").toStdString();
    EXPECT_TRUE(shown.contains(Text("TEAM.ROLE.MEMBER"))) << shown.join(" | ").toStdString();
    EXPECT_TRUE(shown.contains("7")) << shown.join(" | ").toStdString();
    Back();
    WaitForMenu(Menus::MainLobby);

    // A team mate is in a team too, so there is nobody to invite.
    OpenProfile(*teams.Members(teamId)[0]);
    Skip(3);
    EXPECT_TRUE(IsShown("Info/ViewTeam"));
    EXPECT_FALSE(IsShown("Info/InviteToTeam"));
}

TEST_F(MiniProfileJourney, AFriendRequestLeadsThroughEachMissingStep) {
    LinkAccount();
    // With a finish time of 0 the right to add buddies is not running, so the first tap on
    // AddBuddy leads through a question and an offer. Only after the exchange does a second tap
    // send the request.
    player.SetVariables({{"add_buddy_finish_time", qint64(0)}});
    Ignore("sendfriendrequest");
    SignIn();
    UserAppSettings::Instance().SetAppSettings(USER_APP_SETTINGS::showFriendRequests, false, false, "none");
    OpenProfile(other);
    WaitForText(Markup::Escape(other.DisplayName()));
    // An answer for a profile that is not open, as 999 is not the shown player's id. It must
    // neither replace the name nor turn the popup into another kind of profile.
    player.Push("setuserprofile", {{"status", 0}, {"dbId", 999}, {"name", QString("Geç Kalan")}});
    Picture("profile-stranger");
    EXPECT_FALSE(Sees("Geç Kalan") || IsShown("AvatarTab"));

    Tap("AddBuddy");
    Tap("InfoBox/Ok");
    WaitFor("ExchangePopover");
    Picture("profile-add-buddy-offer");
    Tap("ExchangePopover/Exchange");
    WaitUntilGone("ExchangePopover");
    Tap("AddBuddy");
    EXPECT_EQ(Await("sendfriendrequest").Get<int>("receiverDbId"), other.DbId());
    WaitFor("RequestSent");
    Tap("MessageTab");
    WaitFor("Stranger");
    Picture("profile-messages-stranger");

    // The friendship begins on the server while the message tab is open, and the input has to
    // replace the stranger's note without a new visit.
    player.AddBuddy(other);
    WaitFor("Messages/Input");
    Tap("RemoveBuddy");
    Tap("InfoBox/Ok");
    EXPECT_THAT(Await("removefriend").Get<std::vector<int>>("dbIds"), ElementsAre(other.DbId()));
}

TEST_F(MiniProfileJourney, AFriendRequestEitherWayIsStillThereOnTheNextLook) {
    LinkAccount();
    // An hour left on the right to add buddies, so here a single tap sends the request, with no
    // offer in between.
    player.SetVariables({{"add_buddy_finish_time", Clock::UtcMs() + 3'600'000}});
    Account& asker = server.AddBot("Feride", {{"level", 12}});
    SignIn();
    OpenProfile(other);
    WaitForText(Markup::Escape(other.DisplayName()));
    Tap("AddBuddy");
    Await("sendfriendrequest");
    WaitFor("RequestSent");
    Back();
    WaitForMenu(Menus::MainLobby);

    // Looked at again, or compared, the player is not offered to ask twice.
    OpenProfile(other);
    WaitFor("RequestSent");
    EXPECT_FALSE(IsShown("AddBuddy"));
    Tap("Info/Statistics");
    WaitForMenu(Menus::Statistics);
    WaitFor("Statistics/RequestSent");
    EXPECT_FALSE(IsShown("Statistics/AddBuddy"));
    Back();

    server.RunCommand(asker, "sendfriendrequest", {{"receiverDbId", player.DbId()}});
    OpenProfile(asker);
    Tap("Accept");
    EXPECT_EQ(Await("setnotificationresult").Get<int>("result"), 1);
    // Only the player's own request counts. The asker's was run on the server, and accepting it
    // must not send one back.
    EXPECT_EQ(server.Received("sendfriendrequest").size(), 1);
}

TEST_F(MiniProfileJourney, BuddiesWriteToEachOther) {
    LinkAccount();
    player.AddBuddy(other);
    // Both are written before sign-in, so the player finds them unread. Coming from one sender in
    // a row, they later share the first bubble.
    Write(other, "Selam!");
    Write(other, "Okeye var mısın?");
    SignIn();
    OpenProfile(other);
    WaitFor("Message/Unread");
    Picture("profile-buddy");
    Tap("Info/Message");
    WaitFor("Bubble");
    Type("Messages/Input", "Varım");
    Tap("Messages/Send");
    EXPECT_EQ(Await("buddymessage").Get<QString>("message"), "Varım");
    Write(other, "<i>Geliyorum</i>");
    WaitForText("<i>Geliyorum</i>");
    // Sharing a bubble, each message keeps its direction to itself.
    EXPECT_THAT(Bubbles(),
                ElementsAre(Isolated("Selam!") + "\n" + Isolated("Okeye var mısın?"), "Varım", "<i>Geliyorum</i>"));
    Picture("profile-messages");
    other.SetOnline(false);
    WaitFor("Messages/Offline");

    Tap("InfoTab");
    EXPECT_EQ(Await("read_messages").Get<int>("dbId"), other.DbId());
    EXPECT_FALSE(IsShown("Message/Unread"));
    Tap("MessageTab");
    // Still three bubbles after leaving and returning, and still one history request: the messages
    // are kept while the profile is open.
    EXPECT_EQ(Bubbles().size(), 3);
    EXPECT_EQ(server.Received("getmessages").size(), 1);
}

TEST_F(MiniProfileJourney, AMessageThatOvertakesTheHistoryFollowsIt) {
    player.AddBuddy(other);
    // Holds back the server's own answer, so the test can decide when the history arrives and for
    // whom.
    Ignore("getmessages");
    SignIn();
    OpenProfile(other, TABS::MESSAGE);
    Write(other, "Erken");
    const auto history = [&](int dbId, const QString& text) {
        SFSArray messages;
        messages.Add(SFSObject{{"sender", dbId}, {"message", text}});
        player.Push("setmessages", {{"userDbId", dbId}, {"messages", messages}});
    };
    // A history belonging to another conversation must not end the waiting. Only the one with the
    // open buddy's id does, and its older message then goes above the one that came early.
    history(999, "Başkası");
    Advance(0.3);
    EXPECT_TRUE(IsShown("Messages/Waiting"));
    history(other.DbId(), "Eski");
    WaitFor("Bubble");
    EXPECT_THAT(Bubbles(), ElementsAre("Eski", "Erken"));
}

TEST_F(MiniProfileJourney, AProfileOrHistoryThatDoesNotComeIsSaidSoAndAskedForAgain) {
    player.AddBuddy(other);
    server.faults.ignoredCommands = {"getuserprofile", "getmessages"};
    SignIn();
    for (const auto& [tab, page, key] : {std::tuple{TABS::INFO, "Info", "MINI_PROFILE.NO_ANSWER"},
                                         {TABS::MESSAGE, "Messages", "MINI_PROFILE.MESSAGE_TAB.NO_ANSWER"}}) {
        OpenProfile(other, tab);
        const QString note = QString(page) + "/Unanswered";
        // The note has to appear between 9 s and 10.5 s after opening: still waiting at the first
        // check, then given up within the next 1.5 s.
        Advance(9);
        EXPECT_TRUE(IsShown(QString(page) + "/Waiting")) << page;
        WaitFor(note, 1.5);
        EXPECT_TRUE(Sees(Text(key))) << page;
        EXPECT_FALSE(IsShown(QString(page) + "/Waiting")) << page;
        Picture(QString("profile-unanswered-") + page);
        Back();
        WaitForMenu(Menus::MainLobby);
    }

    OpenProfile(other, TABS::MESSAGE);
    WaitFor("Messages/Unanswered", 11);
    // The server answers again from here on, so the retry can succeed where the first two requests
    // went unanswered.
    server.faults = {};
    Tap("Messages/Unanswered/Retry");
    WaitFor("Messages/Input");
    EXPECT_FALSE(IsShown("Messages/Unanswered"));
    // One from the loop's turn on the message tab, one from opening it again and one from the
    // retry. The turn on the info tab must not ask for messages.
    EXPECT_EQ(server.Received("getmessages").size(), 3u);
}

TEST_F(MiniProfileJourney, SwitchesCountOnLeavingAndAReportNeedsAReason) {
    SignIn();
    OpenProfile(other, TABS::MESSAGE);
    WaitFor("Stranger");
    Tap("ReportTab");
    // Together the two taps must come to no change, so leaving the tab sends nothing and the
    // player can still be added.
    Tap("Blocking/Block");
    Tap("Blocking/Mute");
    Tap("InfoTab");
    WaitFor("AddBuddy");
    EXPECT_TRUE(server.Received("blockuser").empty());

    Tap("ReportTab");
    Tap("Blocking/Block");
    Picture("profile-block");
    Tap("Blocking/Report");
    WaitForMenu(Menus::ReportUser);
    Tap("Others");
    // Sending with only Others ticked must not go through. It takes the second reason below before
    // anything reaches the server.
    Tap("ReportUser/Send");
    Tap("UnsuitableChat");
    Picture("report");
    EXPECT_TRUE(server.Received("blockuser").empty());
    Tap("ReportUser/Send");
    // The name stays as it came, so the toast is compared as markup.
    WaitForText(Localization::GetText("REPORT_SUCCESS", {TextParam::Name(other.DisplayName())}));
    WaitForMenu(Menus::MainLobby);
    // The block switched on earlier and the report travel in one command, not two. Its checks hold
    // both reasons as one text with a comma.
    ASSERT_EQ(server.Received("blockuser").size(), 1);
    EXPECT_EQ(Await("blockuser").Get<SFSObject>("report").Get<QString>("checks"), "3,9");

    Skip(4);
    OpenProfile(other, TABS::MESSAGE);
    Tap("Muted/Action");
    // After the report, the button for another one must no longer be usable on this profile.
    EXPECT_FALSE(Get<Button>("Blocking/Report")->IsUsable());
    Tap("InfoTab");
    Tap("Unblock");
    EXPECT_EQ(Await("blockuser", 2).Get<int>("blockType"), 0);
    WaitFor("AddBuddy");

    bool isReported = false;
    // The callback writes to a local variable by reference, so the tap that runs it has to come
    // while this test is still on the stack.
    MenuManager::NavigateTo(Menus::ReportInfo, ReportInfoMenu::Args{[&] { isReported = true; }});
    Tap("ReportInfo/Block");
    EXPECT_TRUE(isReported);
}

TEST_F(MiniProfileJourney, ABlockedPlayerFallsSilentInTheHallUntilUnblocked) {
    LinkAccount();
    SignIn();
    Tap("GlobalChat");
    WaitForMenu(Menus::GlobalChat);
    WaitFor([&] { return !IsShown("Hall/Waiting"); }, "the first lines");
    const auto say = [&](const QString& text) { server.RunCommand(other, "gm", {{"m", text}}); };
    // Looks for the text inside the bubbles, not for an equal one, since a bubble may hold more
    // than one message.
    const auto shows = [&](const QString& text) {
        return std::ranges::any_of(Bubbles(), [&](const QString& bubble) { return bubble.contains(text); });
    };
    say("Önce");
    WaitFor([&] { return shows("Önce"); }, "the first line");
    // The hall's bubbles are all made when it is, and only ever taken from them.
    EXPECT_EQ(Find("Hall")->findChildren<MessageItem*>().size(), 40);

    // The last bubble belongs to the one who has just spoken, so its photo leads to that player's
    // profile.
    Tap(All<MessageItem>().last()->findChild<QQuickItem*>("Photo"));
    WaitForMenu(Menus::MiniProfile);
    Tap("ReportTab");
    Tap("Blocking/Block");
    Tap("InfoTab");
    EXPECT_EQ(Await("blockuser").Get<int>("blockType"), 2);
    Back();
    WaitForMenu(Menus::GlobalChat);
    say("Engelliyken");
    // An absent line cannot be waited for, so a second passes to let it arrive if the block failed
    // to hold it back.
    Advance(1);
    EXPECT_FALSE(shows("Engelliyken"));

    OpenProfile(other);
    Tap("Unblock");
    EXPECT_EQ(Await("blockuser", 2).Get<int>("blockType"), 0);
    Back();
    WaitForMenu(Menus::GlobalChat);
    say("Yine buradayım");
    WaitFor([&] { return shows("Yine buradayım"); }, "the line after the unblock");
}

// Avatars 1 and 2 have a rental duration, and only 2 has rent left. The order is the negative id,
// so higher ids come first among equals. Avatar 6 alone is in the recent category.
TEST(AvatarShelves, ListTheWornThenTheRentedThenTheFree) {
    GetAvatarListResponse catalogue;
    catalogue.maxRecentlyCount = 3;
    for (const int id : {1, 2, 3, 4, 5, 6}) {
        AvatarViewModel& avatar = catalogue.avatars.emplace_back();
        avatar.id = id;
        avatar.url = QString::number(id);
        avatar.order = -id;
        avatar.category = id == 6 ? AVATAR_CATEGORY::RECENTLY : AVATAR_CATEGORY::FACE;
        avatar.durations.resize(id <= 2 ? 1 : 0);
    }
    const auto rentLeft = [](int id) { return id == 2 ? 1000 : 0; };
    const auto ids = [](const AvatarShelves::Avatars& shelf) {
        QList<int> listed;
        for (const AvatarViewModel& avatar : shelf) listed.append(avatar.id);
        return listed;
    };

    // With 3 worn, it leads, the rented 2 follows, then the free 5 and 4 by order. Avatar 1, which
    // has a duration but no rent left, comes last, and 6 belongs to another category.
    EXPECT_THAT(ids(AvatarShelves::OfCategory(catalogue.avatars, AVATAR_CATEGORY::FACE, "3", rentLeft)),
                ElementsAre(3, 2, 5, 4, 1));
    // The unknown id 99 is dropped, which leaves room for the rented 2 after 6 and 4.
    EXPECT_THAT(ids(AvatarShelves::Recent(catalogue, {99, 4}, rentLeft)), ElementsAre(6, 4, 2));
    // Avatar 6 is listed once although it is also among the recent ids, and the limit of three
    // cuts off 3 and the rented 2.
    EXPECT_THAT(ids(AvatarShelves::Recent(catalogue, {5, 4, 3, 6}, rentLeft)), ElementsAre(6, 5, 4));
}

}  // namespace

}  // namespace tessel::social
