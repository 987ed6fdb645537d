/*
 * Checks what the client keeps of challenges, news, gifts and chat when a test server pushes
 * messages to it. A test signs in, sets the player's variables, pushes messages and then compares
 * the ids held by a store, in order, with the expected list. Requests are sent the other way, and
 * the tests tell those that reach the server from those settled on the client alone. Variables and
 * buddies are set before the messages they affect, because filtering happens as a message is read.
 */
#include "app/settings/UserAppSettings.h"
#include "devserver/Room.h"
#include "platform/system/Clock.h"
#include "protocol/challenges/ChallengeMessages.h"
#include "protocol/challenges/ChallengeReceiveManager.h"
#include "protocol/chat/TableChatMessages.h"
#include "protocol/messages/MessagesFixture.h"
#include "protocol/news/NewsFeedRequests.h"
#include "protocol/news/NewsfeedNotifications.h"
#include "protocol/table/TableMessages.h"
#include "protocol/table/TableRequests.h"

namespace tessel {
namespace {

class SocialStoresTest : public ModelsFixture {
protected:
    // Settles before returning, so that challenges pushed one after another are stored in the
    // order of the calls.
    void Challenge(int from, bool isPrivate) {
        server.Player().Push("receivechallenge", {{"challengerDbId", from}, {"isPrivate", isPrivate}, {"gameType", 1}});
        Settle();
    }
    std::vector<int> Challengers() { return Column(store.Challenges(), &ReceiveChallengeViewModel::challengerDbId); }
    static std::vector<int> NewsIds() { return Column(Notifications().NewsFeeds().Data(), &NewsFeedViewModel::Id); }

    ChallengeReceiveManager store;
};

// Private challenges come first, the newest leading (73, 72), then public ones in order of arrival
// (71, 74, 74). A repeated challenger is kept twice.
TEST_F(SocialStoresTest, ChallengesQueuePrivateFirstAndLeaveWhenAnsweredOrOld) {
    SignIn();
    Challenge(71, false);
    Challenge(72, true);
    // One unit short of the lifetime, so 71 is still listed below. The later Advance(1) brings its
    // age to exactly the lifetime, and it is gone.
    Clock::Advance(store.PublicChallengeLifeTime() - 1);
    Challenge(73, true);
    Challenge(74, false);
    Challenge(74, false);
    EXPECT_THAT(Challengers(), ElementsAre(73, 72, 71, 74, 74));

    // Removes one of the two entries of 74 and stays on the client, as the empty list of received
    // rejections shows.
    RejectChallengeRequest(74).Send();
    AcceptChallengeRequest(*store.PrivateChallenges().at(1)).Send();
    EXPECT_EQ(Sent("acceptchallenge").Get<int>("challengerDbId"), 72);
    EXPECT_THAT(server.Received("rejectchallenge"), IsEmpty());
    Clock::Advance(1);
    EXPECT_THAT(Challengers(), ElementsAre(73, 74));

    Push("startingnewgame");
    EXPECT_THAT(Challengers(), IsEmpty());
}

TEST_F(SocialStoresTest, BlockedPlayersNeitherChallengeNorAreOffered) {
    devserver::Account& buddy = server.AddBot("Ece");
    server.Player().AddBuddy(buddy);
    SignIn();
    SetVariables(R"({"blockedUsers": {"71": 2}})");
    Challenge(71, true);
    // 72 is not blocked, so its absence is due to this setting and not to the list of blocked
    // users.
    GameManager::UserAppSettings().SetAppSettings(USER_APP_SETTINGS::showChallengeRequests, false, false, "test");
    Challenge(72, true);
    EXPECT_THAT(Challengers(), IsEmpty());

    SFSArray people;
    for (const int dbId : {71, buddy.DbId(), 73}) people.Add(SFSObject{{"dbId", dbId}});
    // Filtering happens during parsing: 71 drops out as blocked and the buddy as already known,
    // which leaves 73.
    const auto offered = ParseAs<SetChallengeablePeopleViewModel>({{"people", people}}).peoples;
    EXPECT_THAT(Column(offered, &SetChallengeablePeopleViewModel::People::dbId), ElementsAre(73));
}

TEST_F(SocialStoresTest, TheNewsFeedSortsUnreadFirstAndReadsItsOwnEntriesLocally) {
    SignIn();
    // Keeps the rating entry, id -2, out of the list compared below.
    SetVariables(R"({"can_show_rating": false})");
    Push("setnotifications", R"({"friendRequestList": [], "chatData:long[]": [], "versionHistory": [{"version": "1.0"}],
        "announcements2": [{"id": 1, "priority": 5}, {"id": 2, "didRead": false, "priority": 1, "date": 1},
                           {"id": 3, "didRead": false, "priority": 1, "date": 2}]})");
    Push("addnewsfeed", R"({"id": 4, "place": 3, "didRead": false})");
    // Entries 3 and 2 share a priority, so the later date wins. Entry 1 comes last despite
    // priority 5 because it is not marked unread. The -1 is no id from the push but an entry made
    // on the client.
    ASSERT_THAT(NewsIds(), ElementsAre(4, -1, 3, 2, 1));

    NewsfeedNotifications& news = Notifications().NewsFeeds();
    EXPECT_TRUE(news.HasAnyAutoShowNewsFeed());
    // Send returns false since -1 means nothing to the server, yet the entry is marked as read.
    EXPECT_FALSE(ReadNewsFeedsRequest(news.Data()[1]).Send());
    EXPECT_FALSE(news.HasAnyAutoShowNewsFeed());
    ReadNewsFeedsRequest({news.Data()[1], news.Data()[2]}).Send();
    EXPECT_THAT(Sent("readnewsfeed").Get<std::vector<int>>("ids"), ElementsAre(3));
    // Entries 4 and 2 are still unread, and each counter holds one of them.
    EXPECT_EQ(news.NotSeenNewsFeedCount(), 1);
    EXPECT_EQ(news.NotSeenSupportCount(), 1);

    EXPECT_TRUE(NewsFeedClickedRequest(news.Data()[0]).Send());
    EXPECT_FALSE(NewsFeedClickedRequest(news.Data()[0]).Send());
}

TEST_F(SocialStoresTest, TheRatingEntryFollowsThePlayersVariable) {
    SignIn();
    // The second pass sets the same value again and must not add a second entry.
    for (int repeat = 0; repeat < 2; ++repeat) {
        SetVariables(R"({"can_show_rating": true})");
        EXPECT_THAT(NewsIds(), testing::Contains(-2).Times(1));
    }
    SetVariables(R"({"can_show_rating": false})");
    EXPECT_THAT(NewsIds(), testing::Contains(-2).Times(0));
}

TEST_F(SocialStoresTest, GiftsAndChatNeedATable) {
    SignIn();
    Heard gifts(Hub().OnSendGift);
    Heard lines(Hub().OnPublicMessage);
    SendGiftRequest(1, {2}, 5).Send();
    EXPECT_TRUE(gifts.empty());

    server.CreateRoom().Join(server.Player(), 3);
    Settle();
    PublicChatRequest("merhaba").Send();
    SendGiftRequest(3, {2}, 5).Send();
    // There is no Settle before this check: the sender hears the gift as soon as it is sent. The
    // chat line is checked after settling.
    EXPECT_EQ(gifts.at(0)->giftId, 5);

    Sent("sendgift");
    Settle();
    EXPECT_EQ(lines.at(0)->bubbleMessage, "merhaba");
    EXPECT_EQ(lines.at(0)->SenderPlayerId(), 3);
    EXPECT_EQ(lines.at(0)->SenderDbId(), Account().DbId());
}

}  // namespace
}  // namespace tessel
