/*
 * Checks the zone messages in both directions: what a request object puts into its parameters, and
 * what a view model makes of the server's JSON. Most tests need no connection, because Params() is
 * compared with an expected SFSObject and the models are read from inline JSON or from named
 * samples. SignIn is called just where a request is sent or a model is read against a signed-in
 * state. The mini game tests at the end use plain TEST and parse their models without the fixture.
 * Expected orders and numbers are spelled out, so a changed sample usually means changed
 * expectations here.
 */
#include "platform/system/Clock.h"
#include "platform/system/Error.h"
#include "protocol/buddies/BuddyRequests.h"
#include "protocol/chat/InformerMessages.h"
#include "protocol/contact/ContactMessages.h"
#include "protocol/horse_race/HorseRaceMessages.h"
#include "protocol/invitations/FacebookFriendsViewModel.h"
#include "protocol/leaderboards/LeaderboardMessages.h"
#include "protocol/messages/MessagesFixture.h"
#include "protocol/mini_games/FootballBetsMessages.h"
#include "protocol/mini_games/ScratchAndWinMessages.h"
#include "protocol/mini_games/SlotMachineMessages.h"
#include "protocol/profiles/ProfileMessages.h"
#include "protocol/profiles/ProfileViewers.h"
#include "protocol/rooms/RoomRequests.h"
#include "protocol/teams/TeamRequests.h"
#include "protocol/zone/PaymentMessages.h"
#include "protocol/zone/RedeemMessages.h"
#include "protocol/zone/ZoneMessages.h"
#include "store/analytics/AnalyticFactory.h"

namespace tessel {
namespace {

using ZoneMessagesTest = ModelsFixture;

TEST_F(ZoneMessagesTest, RequestsLeaveOutWhatTheyLack) {
    const std::vector reasons{REPORT_REASONS::UnsuitableChat, REPORT_REASONS::Cheating};
    // Each pair holds the parameters built and the JSON they must equal. An absent option has to
    // leave its key out altogether, since an empty or null value would fail the comparison. The
    // same reasons and comment go to both block requests, but just REPORT sends them, with the
    // reasons joined into one text, "3,10". The five flags of DeleteUserRequest become five digits
    // in argument order: true, false, false, false, true gives "10001". An empty team search and
    // team id 0 count as not given.
    const std::vector<std::pair<SFSObject, const char*>> cases{
        {QuickPlayRequest(std::nullopt, JoinPath::none).Params(), "{}"},
        {QuickPlayRequest(GAME_TYPES::SPADES, JoinPath::none).Params(), R"({"gameType": 14})"},
        {QuickPlayRequest("solo_1", JoinPath::none).Params(), R"({"groupId": "solo_1"})"},
        {BlockUnblockUserRequest(4, BLOCK_STATUS::BLOCK, reasons, "rude").Params(), R"({"dbId": 4, "blockType": 2})"},
        {BlockUnblockUserRequest(4, BLOCK_STATUS::REPORT, reasons, "rude").Params(),
         R"({"dbId": 4, "blockType": 3, "report": {"comment": "rude", "checks": "3,10"}})"},
        {GlobalChatMessageRequest("hi", false).Params(), R"({"m": "hi"})"},
        {GlobalChatMessageRequest("hi", true).Params(), R"({"m": "hi", "t": true})"},
        {DeleteUserRequest(true, false, false, false, true, "bye").Params(), R"({"r": "10001", "c": "bye"})"},
        {GetTeamsRequest("").Params(), "{}"},
        {JoinTeamRequest(0, true).Params(), "{}"},
        {ImpressionAdRevenue("REWARDED", 0.5, "USD").Params(),
         R"({"event_name": "impression_ad_revenue", "publisher_revenue": 0.5, "adunit_format": "REWARDED", "currency": "USD"})"},
    };
    // The JSON is streamed after the check so that a failure tells which case of the table it
    // belongs to.
    for (const auto& [params, json] : cases) EXPECT_EQ(params, FromJson(json)) << json;
    // The id 5,000,000,000 is above 2,147,483,647, the largest 32-bit int, and has to be refused
    // with an Error instead of being cut down to some other player's id.
    EXPECT_THROW(ClearProfileViewRequest({5'000'000'000}).Params(), Error);
}

TEST_F(ZoneMessagesTest, AJoinIsReportedEvenWhenItsRequestCouldNotGoOut) {
    // Stands in for an analytics service and keeps the reported paths in the order they arrive.
    struct Joins : store::IAnalytic {
        void JoinGame(const QString& path) override { paths.append(path); }
        QStringList paths;
    };
    // The test keeps its own shared pointer, as it reads the paths after handing the recorder to
    // the factory.
    const auto joins = std::make_shared<Joins>();
    store::AnalyticFactory::RegisterEvents(joins);

    // No client has signed in at this point, so this request cannot reach a server, yet its path
    // must be the first one recorded.
    QuickPlayRequest(GAME_TYPES::SOLO, JoinPath::quick_play_from_lobby).Send();
    SignIn();
    // Reconnecting to a game reports no path. The exact list below would have a third entry if it
    // did, while joining a friend is filed under "join_buddy".
    ReconnectGameRequest(5).Send();
    JoinFriendGameRequest(5).Send();
    EXPECT_THAT(joins->paths, ElementsAre("quick_play_from_lobby", "join_buddy"));
}

TEST_F(ZoneMessagesTest, APurchaseSendsItsReceiptEncodedAndItsPathByName) {
    const SFSObject params = PaymentRequest("fiş", 9.99f, "TRY", "", STORE_PATHS::GAMEPLAY_UI).Params();
    // The receipt is turned into UTF-8 and then Base64: "fiş" is the bytes 66 69 C5 9F, which
    // encode to "ZmnFnw==". The non-ASCII letter is there to catch a conversion through another
    // character set.
    EXPECT_EQ(params.Get<QString>("payment_data"), "ZmnFnw==");
    EXPECT_EQ(params.Get<QString>("path"), "GAMEPLAY_UI");
    // The product id was passed as an empty text, which leaves the key out.
    EXPECT_FALSE(params.ContainsKey("productId"));
}

TEST_F(ZoneMessagesTest, ARankedPlayerBeyondThePageIsAppended) {
    const auto board = ReadSample<SetLeaderBoardViewModel>("setleaderboard");
    // The ranks jump from 1 to 57 because the player's own row comes from outside the page and is
    // put at its end. iAmInList stays false in that case, so it speaks of the page as sent and not
    // of the finished list.
    EXPECT_THAT(Column(board.people, &LeaderboardPerson::rank), ElementsAre(1, 57));
    EXPECT_FALSE(board.iAmInList);
    EXPECT_THAT(Column(board.rewards, &LeaderboardRewardViewModel::Rank), ElementsAre(1, 3));

    // Two cases in which nothing may be appended: an own entry without a rank, and an own entry
    // whose dbId 9 is already on the page. Both keep the single row that was sent and leave
    // iAmInList true, even though the first page does not contain player 9.
    for (const char* json : {R"({"people": [{"dbId": 4}], "my": {"dbId": 9}})",
                             R"({"people": [{"dbId": 9}], "my": {"dbId": 9, "rank": 5}})"}) {
        const auto asSent = Read<SetLeaderBoardViewModel>(json);
        EXPECT_TRUE(asSent.iAmInList && asSent.people.size() == 1) << json;
    }
}

TEST_F(ZoneMessagesTest, AProfileIsReadOnlyOnSuccess) {
    const auto profile = ReadSample<SetUserProfileViewModel>("setuserprofile");
    EXPECT_EQ(profile.biggestAmount, 900);
    EXPECT_EQ(profile.WinRatePercentage(), 77);
    EXPECT_FALSE(profile.TodayLeadeboardRank());
    EXPECT_TRUE(profile.HasTeam());

    // A name alone does not make the answer a success, so it must be ignored and the defaults
    // kept. The win rate of such an unread profile has to come out as 0.
    const auto unknown = Read<SetUserProfileViewModel>(R"({"name": "Ece"})");
    EXPECT_TRUE(unknown.name.isEmpty() && unknown.age == 0 && unknown.WinRatePercentage() == 0);
}

TEST_F(ZoneMessagesTest, ContactSubjectsAreFiledUnderTheirTopicsInOrder) {
    using Choice = SetContactConfigsViewModel::Choice;
    const auto topics = ReadSample<SetContactConfigsViewModel>("setcontacttypes").contactTypes;
    // Neither list is in ascending id order, 2 before 1 here and 11 before 10 below, so sorting by
    // id would break both checks. The assertion is fatal because the next lines index into topics.
    ASSERT_THAT(Column(topics, &Choice::id), ElementsAre(2, 1));
    EXPECT_THAT(Column(topics[0].subjects, &Choice::id), ElementsAre(11, 10));
    // A topic without subjects stays in the list with an empty one.
    EXPECT_TRUE(topics[1].subjects.empty());
}

TEST_F(ZoneMessagesTest, FacebookPagingEndsWithThePageThatHasNoNext) {
    FacebookFriendsViewModel all(R"({"data": [{"id": 1, "picture": {"data": {"url": "a.png"}}}],
        "paging": {"next": "more", "cursors": {"after": "x"}}})",
                                 "me");
    // The cursor comes from "cursors.after", while "paging.next" merely tells that another page
    // exists. That is why the second page, which has a cursor "y" but no "next", ends the paging.
    EXPECT_EQ(all.next, "x");
    all.PushFriendList({R"({"data": [{"id": "2"}], "paging": {"cursors": {"after": "y"}}})", "me"});
    EXPECT_FALSE(all.IsNextPageAvaiable());
    // Ids may arrive as numbers or as texts. Both end up as text, and the pushed page goes behind
    // the friends already held.
    EXPECT_THAT(Column(all.friends, &FacebookFriendsViewModel::Friend::id), ElementsAre("1", "2"));
    EXPECT_EQ(all.friends[0].picture, "a.png");
}

TEST_F(ZoneMessagesTest, TickerItemsFollowTheirChannelAndWearTheirBadge) {
    SignIn();
    const auto chat = ReadSample<BaseOfInformerResponse>("ir");
    // A dynamic_cast to a reference throws on the wrong type, so this line also checks which class
    // the channel selected.
    const auto& line = dynamic_cast<const ChatMessage&>(*chat.details.at(0));
    EXPECT_TRUE(line.isMegaphoneMessage && line.otherChatBadge.endsWith("badges/1"));

    // Without a "ch" key the items are read as slot winners, and "c" is then the reward.
    const auto wins = Read<BaseOfInformerResponse>(R"({"p": [{"c:long": 900}]})");
    EXPECT_EQ(dynamic_cast<const SlotWinner&>(*wins.details.at(0)).reward, 900);
    // An empty item in a message for channel 2 is an error and does not produce a half-filled
    // entry.
    EXPECT_THROW(Read<BaseOfInformerResponse>(R"({"ch": 2, "p": [{}]})"), Error);
}

TEST_F(ZoneMessagesTest, ADeviceIsNewUnlessItHasRedeemed) {
    EXPECT_TRUE(Read<GetInviteCodeDeviceConfigResponse>(R"({"isAlreadyRedeem": false})").isNewDevice);
    // A missing flag must not count as new: an explicit false is needed for that.
    EXPECT_FALSE(Read<GetInviteCodeDeviceConfigResponse>("{}").isNewDevice);
}

TEST(MiniGameMessages, ThePayTableHoldsWhatPaysBestFirst) {
    using Config = SlotMachineConfigViewModel;
    const auto machine = ReadSample<Config>("get_slot_machine_config");
    EXPECT_THAT(Column(machine.combos, &Config::Combo::rewardCoefficient), ElementsAre(50, 20, 5));
    // An empty configuration still offers one bet amount, 0, so the list is not empty.
    EXPECT_THAT(Read<Config>("{}").betAmounts, ElementsAre(0));

    // A combination of two symbols is spread over three places, with -1 for the free one. Starting
    // from 4, 7, -1 the row is rotated right by one place twice, giving -1, 4, 7 and then 7, -1,
    // 4.
    EXPECT_THAT(Column(Config::GetPermIllusions({{4, 7}, 2}), &Config::Combo::comboIndexes),
                ElementsAre(ElementsAre(4, 7, -1), ElementsAre(-1, 4, 7), ElementsAre(7, -1, 4)));
    // Four indexes cannot fit into three places.
    EXPECT_THROW(Config::GetPermIllusions({{1, 2, 3, 4}, 2}), Error);
}

TEST(MiniGameMessages, ScratchCardsAreGroupedByKindCheapestFirst) {
    auto cards = ReadSample<ScratchAndWinConfigViewModel>("get_scratch_n_win_config").scratchCardsDict;
    const auto& gold = cards[SCRATCH_CARD_TYPE::GOLD_SCRATCHER];
    // The index still tells a card's place from before the sorting, so index 2 ahead of 0 shows
    // that price decided the order within the kind.
    ASSERT_THAT(Column(gold, &ScratchAndWinConfigViewModel::ScratchCard::index), ElementsAre(2, 0));
    EXPECT_EQ(gold[1].items.at(0).itemProbability, 12);
}

TEST(MiniGameMessages, AcceptedBetsAreBookedUntilKickOff) {
    auto bets = ReadSample<FootballBetsConfigViewModel>("get_football_matches");
    // PlayBet changes the match it is given, so the test holds a reference into the model and
    // reads the new totals from it.
    FootballBetDataModel& match = *bets.footballBets.at(0);
    bets.PlayBet(match, FOOTBALL_BET_TYPE::HOME, 500);
    bets.PlayBet(match, FOOTBALL_BET_TYPE::DRAW, 200);
    // The sample brings one booking with 300 on the home side. The first bet adds a second
    // booking, and the bet on a draw joins that same one instead of making a third.
    EXPECT_THAT(Column(bets.userFootballBets, &UserFootballBetDataModel::homeBetAmount), ElementsAre(300, 500));
    EXPECT_EQ(bets.userFootballBets.back().drawBetAmount, 200);
    // Totals per match: 500 + 200 = 700 from 2 bets. The 300 of the older booking is not part of
    // them.
    EXPECT_EQ(match.TotalBetAmount(), 700);
    EXPECT_EQ(match.TotalBetCount(), 2);

    EXPECT_EQ(match.MatchState(), MATCH_STATE::IN_BET);
    // The state is worked out from the clock when asked, so 90 seconds are enough to close the
    // betting without a message from the server.
    Clock::Advance(90);
    EXPECT_EQ(match.MatchState(), MATCH_STATE::PLAYING);
}

TEST(MiniGameMessages, AHorseRaceSyncHoldsTheRaceToo) {
    const auto cycle = ReadSample<HorseRaceSyncViewModel>("syncHorseRace");
    EXPECT_THAT(cycle.latestWinners, ElementsAre(1, 5, 3));
    EXPECT_EQ(cycle.race.winnerHorseID, 2);
    // Compared without tolerance, so the clock must not be advanced between the reading and this
    // check.
    EXPECT_EQ(cycle.race.sendTime, Clock::UtcMs());
}

// The race screen falls back on a model of its own when the room sends no configuration.
TEST(MiniGameMessages, AHorseRaceWithoutSettingsRunsOnTheDefaults) {
    // A model built directly and one parsed from an empty object must agree. Defaults set on just
    // one of the two ways would fail the other pass.
    for (const HorseRaceConfigViewModel& config :
         {HorseRaceConfigViewModel(), ParseAs<HorseRaceConfigViewModel>(FromJson("{}"))}) {
        EXPECT_TRUE(config.betAmounts.empty());
        // The f suffix matters: the float 0.2f is not equal to the double 0.2, and the tuples
        // compare exactly.
        EXPECT_EQ(std::tuple(config.raceTime, config.betTime, config.lastWinnerHorseSize, config.betPercentage),
                  std::tuple(10'000, 15'000, 0, 0.2f));
    }
}

}  // namespace
}  // namespace tessel
