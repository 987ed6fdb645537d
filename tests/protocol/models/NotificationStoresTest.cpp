/*
 * Checks the stores behind the badges: friend requests, buddy messages, profile views, news and
 * version history. One "setnotifications" push fills them together, later pushes add to them, and
 * sending certain requests clears entries on the client at once. The tests look at duplicates, at
 * one store failing beside the others, and at merging and ordering.
 */
#include "platform/system/Error.h"
#include "protocol/buddies/BuddyRequests.h"
#include "protocol/models/ModelsFixture.h"
#include "protocol/news/NewsFeedViewModel.h"
#include "protocol/news/NewsfeedNotifications.h"
#include "protocol/news/VersionHistoryNotifications.h"
#include "protocol/notifications/BuddyMessageNotifications.h"
#include "protocol/notifications/FriendRequestNotifications.h"
#include "protocol/notifications/WhoviewNotifications.h"

namespace tessel {
namespace {

using NotificationStoresTest = ModelsFixture;

TEST_F(NotificationStoresTest, AcceptingReadingAndBlockingClearTheBadgesWithoutAnAnswer) {
    SignIn();
    // The sender 7 and the viewer 9 are listed twice but count once each.
    Push(
        "setnotifications",
        R"({"friendRequestList": [{"id": 5, "senderDbId": 20}], "chatData:long[]": [7, 7], "profileViewedDbIds:long[]": [9, 9], "announcements2": []})");
    // A function, so that the counts are read anew before and after the requests.
    const auto badges = [] {
        return std::array{int(Notifications().FriendRequest().Requests().size()),
                          Notifications().BuddyMessage().NotSeenCount(), Notifications().Whoview().NotSeenCount()};
    };
    EXPECT_THAT(badges(), ElementsAre(1, 1, 1));

    // Takes the id of the request, 5, and not the sender's 20. Nothing waits between these calls
    // and the check, so the badges must fall when the requests are sent and not when an answer
    // comes.
    SetBuddyRequestResultRequest(SetBuddyRequestResultRequest::RESULTS::ACCEPT, 5).Send();
    ReadBuddyMessagesRequest(7).Send();
    BlockUnblockUserRequest(9, BLOCK_STATUS::BLOCK).Send();
    EXPECT_THAT(badges(), ElementsAre(0, 0, 0));
}

TEST_F(NotificationStoresTest, AStoreThatFailsLeavesTheOthersAndKeepsListening) {
    SignIn();
    // The missing friendRequestList makes one store fail, but the new buddy 3 and the viewer must
    // still be read.
    Push("setnotifications", R"({"newBuddyDbIds:int[]": [3], "profileViewedDbIds:long[]": [9], "announcements2": []})");
    EXPECT_THAT(Logged(), HasSubstr("friendRequestList is NULL"));
    EXPECT_TRUE(Notifications().IsNotificationsLoaded());
    EXPECT_TRUE(Notifications().FriendRequest().IsNewBuddy(3));
    EXPECT_EQ(Notifications().Whoview().NotSeenCount(), 1);

    Push("setmessages", R"({"userDbId": 7, "messages": [{"message": "first"}]})");
    Push("buddymessage", R"({"sender": 7, "message": "second"})");
    EXPECT_TRUE(Notifications().BuddyMessage().HasUnreadMessage(7));
    // The later message is at index 0, so the newest comes first.
    EXPECT_EQ(Notifications().BuddyMessage().CachedMessages().at(7).at(0)->message, "second");
}

TEST_F(NotificationStoresTest, ARepeatedViewKeepsOneEntry) {
    SignIn();
    WhoviewNotifications& views = Notifications().Whoview();
    // Sent before any view is known, which must do no harm.
    WhoViewsSeenRequest().Send();
    const char* view = R"({"type": 1, "viewerDbId": 2, "seenDate": 0, "viewDate:long": 90, "senderCount": 1})";
    Push("addnotification", view);
    // A single view raises the count but does not stand in for the full list, which has yet to be
    // loaded.
    EXPECT_FALSE(views.IsDataLoaded());
    EXPECT_EQ(views.NotSeenCount(), 1);

    Push(
        "getuserprofileviewers",
        R"({"profileViewedList": [{"viewerDbId": 1}, {"viewerDbId": 2, "seenDate": 50, "viewDate:long": 40, "senderCount": 3}]})");
    Push("addnotification", view);
    ASSERT_EQ(views.Datas().size(), 2u);
    const auto merged = views.Datas().front();
    // The repeated view moves viewer 2 to the front, takes the newer date 90 over 40, becomes
    // unseen again with 0, and adds its count: 3 + 1 = 4. The view from before the list was loaded
    // is not counted a second time.
    EXPECT_EQ(std::tuple(merged->viewerDbId, merged->viewDate, merged->SeenDate(), merged->viewCount),
              std::tuple(2, 90, 0, 4));

    WhoViewsSeenRequest().Send();
    EXPECT_EQ(views.NotSeenCount(), 0);
    // The entry is shared with the store, so the kept pointer shows the new date.
    EXPECT_EQ(merged->SeenDate(), Clock::UtcMs());
}

TEST_F(NotificationStoresTest, AVersionThatIsNoNumberEndsTheNewsFeedsParse) {
    VersionHistoryNotifications history;
    const auto versions = [&] {
        QStringList shown;
        for (const VersionHistoryViewModel& entry : history.Data()) shown.append(entry.Version());
        return shown;
    };
    history.Parse(FromJson(R"({"versionHistory": [{"version": "1.2"}, {"version": "1.10"}, {"version": "1.2.1"}]})"));
    // A second Parse adds to the history and does not replace it.
    history.Parse(FromJson(R"({"versionHistory": [{"version": "1.01"}, {"version": "3"}]})"));
    // Newest first, compared part by part as numbers: 10 beats 2, so 1.10 precedes 1.2.1. A longer
    // version beats its own beginning, and 01 counts as 1.
    EXPECT_THAT(versions(), ElementsAre("3", "1.10", "1.2.1", "1.2", "1.01"));
    EXPECT_THROW(history.Parse(FromJson(R"({"versionHistory": [{"version": "1.beta"}]})")), Error);
    // The failed Parse must leave the earlier entries as they were.
    EXPECT_THAT(versions(), ElementsAre("3", "1.10", "1.2.1", "1.2", "1.01"));

    SignIn();
    Push("setnotifications",
         R"({"versionHistory": [{"version": "2.0"}, {"version": "2.x"}], "announcements2": [{"id": 4}]})");
    EXPECT_THAT(Logged(), HasSubstr("2.x"));
    // The bad version ends the parse before the announcement is taken in, so the feed stays empty,
    // while the notifications as a whole still count as loaded.
    EXPECT_TRUE(Notifications().NewsFeeds().Data().empty());
    EXPECT_TRUE(Notifications().IsNotificationsLoaded());
}

TEST(NewsFeedItem, HasDetailsOnlyForSomeReasons) {
    const auto info = ParseAs<NewsFeedViewModel>(FromJson(R"({"subject": "Eleven long", "details": {"rewardId": 4}})"));
    EXPECT_TRUE(info.HasReward());
    // Without a read flag in the data an item counts as read.
    EXPECT_TRUE(info.DidRead());
    // Subjects are cut to 10 characters before the dots: "Eleven long" has 11 and loses its last
    // letter.
    EXPECT_EQ(info.ShortSubject(), "Eleven lon...");
    // The details are the same as above, so it is the reason alone that keeps the reward from
    // being read.
    EXPECT_FALSE(ParseAs<NewsFeedViewModel>(FromJson(R"({"reasonType": 3, "details": {"rewardId": 4}})")).HasReward());
}

}  // namespace

}  // namespace tessel
