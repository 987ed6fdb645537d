/*
 * Checks the team state that the client keeps for the signed-in player: chat, aids, join requests,
 * invitations, configuration and boards. The server is seeded first, the player signs in, and
 * pushes or requests then change the state that the test reads through the account's team or the
 * notifications. Other tests parse a sample directly, but still after signing in, because boards
 * pick out the player's own team. The last tests cover the wording of system lines and of results.
 */
#include "protocol/messages/MessagesFixture.h"
#include "protocol/teams/TeamActionResultNotifier.h"
#include "protocol/teams/TeamConfigViewModel.h"
#include "protocol/teams/TeamEventBoards.h"
#include "protocol/teams/TeamInviteNotifications.h"
#include "protocol/teams/TeamRequests.h"
#include "protocol/teams/TeamViewModel.h"

namespace tessel {
namespace {

class TeamStateTest : public ModelsFixture {
protected:
    // Seeds and variables have to be in place before SignIn, which delivers them. The player
    // becomes a member of team 3 with role 1 and has 2 unread messages.
    void SignInAsMember() {
        server.Seed(R"({"account": {"t": {"u": {"n": 2}}}})");
        server.Player().SetVariables(FromJson(R"({"t": {"i": 3, "r": 1}})"));
        SignIn();
    }
    void PushSample(const char* cmd) {
        server.Player().Push(cmd, MessageSamples().Require<SFSObject>(cmd));
        Settle();
    }
    // The player's own id is known once signed in, so it is filled in here and not written in the
    // literals.
    void PushOwnAid(SFSObject aid) {
        server.Player().Push("sta", aid.Put("u", Account().DbId()));
        Settle();
    }
    static TeamViewModel& Team() { return Account().Team(); }
};

// The count starts at 2 from sign-in. The two pushes differ only in "s", and just one of them
// raises the count, to 3, and one stays in the chat. Empty team variables take away the role and
// the messages together.
TEST_F(TeamStateTest, UnreadChatCountsFromSignInUntilSeenAndGoesWithTheTeam) {
    SignInAsMember();
    EXPECT_EQ(Team().NotificationCount(), 2);
    Push("ctm", R"({"u": 71, "s": true})");
    Push("ctm", R"({"u": 71, "s": false})");
    EXPECT_EQ(Team().NotificationCount(), 3);
    TeamMessageSeenRequest().Send();
    EXPECT_FALSE(Team().AnyNewMessage());

    EXPECT_EQ(Team().Chat()->messages.size(), 1u);
    SetVariables(R"({"t": {}})");
    EXPECT_EQ(Team().TeamRole(), TEAM_ROLE::NOT_MEMBER);
    EXPECT_TRUE(Team().Chat()->messages.empty());
}

TEST_F(TeamStateTest, AnAidUpdateIsCompletedButAFreshRequestReplaces) {
    SignInAsMember();
    Heard aids(Hub().OnStandaloneTeamAid);
    PushOwnAid({{"n", "Me"}, {"f", qint64(1000)}});
    // Carries neither name nor finish time, so it updates the aid in place: the name "Me" is kept
    // from the first push and the collected count becomes 2.
    PushOwnAid({{"c", 2}});
    EXPECT_EQ(aids.at(1)->name, "Me");
    EXPECT_EQ(Team().Chat()->aids.at(0)->collectedCount, 2);

    // With name and finish time given again it is a new request: the list still has one aid, but
    // its collected count is back to 0.
    PushOwnAid({{"n", "Me"}, {"f", qint64(9000)}});
    EXPECT_EQ(Team().Config().aidFinishTime, 9000);
    EXPECT_THAT(Column(Team().Chat()->aids, &TeamAidViewModel::collectedCount), ElementsAre(0));
}

// Two kinds of id are in play: an invitation names the person, 9, while an answer names the
// request, 17. Result 4 in the pushed "stjr" leaves request 17 open.
TEST_F(TeamStateTest, JoinRequestsAreAnsweredByAnAnswerOrAnInvitation) {
    SignInAsMember();
    const auto answered = [] { return Column(Team().JoinRequests(), &TeamJoinRequestedPerson::isAnswered); };
    PushSample("sti");
    Push("tjrr", R"({"i": 9, "r": 18})");
    PushSample("stjr");
    EXPECT_THAT(answered(), ElementsAre(false, false));
    InviteToTeamRequest(9).Send();
    EXPECT_THAT(answered(), ElementsAre(false, true));
    SetTeamRequest(17, TEAM_REQUEST_RESPONSE::DECLINED).Send();
    EXPECT_THAT(answered(), ElementsAre(true, true));
}

TEST_F(TeamStateTest, InvitationsCountUntilThePlayerJoins) {
    server.Seed(R"({"notifications": {"ic": 2}})");
    SignIn();
    Push("addnotification", R"({"type": 4})");
    // 2 from the seed plus the one pushed. Joining clears the count without sending "utif" to the
    // server.
    EXPECT_EQ(Notifications().TeamInvite().InviteCount(), 3);
    Push("stj", R"({"r": 0})");
    EXPECT_FALSE(Notifications().TeamInvite().AnyInvite());
    EXPECT_THAT(server.Received("utif"), IsEmpty());
}

TEST_F(TeamStateTest, APushedConfigurationCanOnlySwitchTeamsOff) {
    SignInAsMember();
    Push("stcr", R"({"i": true, "c": 5})");
    // The pushed "c" of 5 is not taken over; the capacity stays at 30.
    EXPECT_EQ(Team().Config().capacity, 30);
    EXPECT_TRUE(Team().Config().IsTeamEventsActive());
    EXPECT_EQ(Team().Config().GetIdFromUrl("unknown"), 1);
    Push("stcr", R"({"i": false})");
    EXPECT_FALSE(Team().Config().IsTeamEventsActive());
}

TEST_F(TeamStateTest, BoardsAreOrderedAndFindThePlayer) {
    SignInAsMember();
    const auto battle = ReadSample<SetTeamBattleBoardViewModel>("tbbr");
    EXPECT_EQ(battle.HighlightIndex(), 2);
    EXPECT_EQ(battle.MyTeam()->team.id, 3);

    const auto chest = ReadSample<TeamChestProgressResultModel>("tcpr");
    // The sample ranks are 0, 2, 1. Rank 0 sorts behind the ranked people and not before them.
    EXPECT_THAT(Column(chest.people, &TeamPerson::cupRank), ElementsAre(1, 2, 0));
    EXPECT_FALSE(chest.CanClaimChests());

    const auto page = ReadSample<GetTeamPeopleViewModel>("sti");
    // The page itself carries no role for the player; role 1 was set at sign-in.
    EXPECT_EQ(page.MyRole(), TeamViewType::COLEADER);
    EXPECT_EQ(page.teamPeople.at(0).chipAid, 5'000'000'000);
}

// A lower role number is the higher role, so going from 2 to 1 is a promotion. Without an old role
// the line just states the new one. An unknown act gives an empty sentence, whereas text that is
// not JSON gives no information object.
TEST_F(TeamStateTest, SystemLinesReadAsSentences) {
    const std::vector<std::pair<const char*, const char*>> cases{
        {R"({"act": "added", "who": "Ece"})", "Ece joined the team."},
        {R"({"act": "leave", "who": "Ece"})", "Ece left the team."},
        {R"({"act": "kicked", "who": "Ece", "by": "Can"})", "Ece was removed from the team."},
        {R"({"act": "role", "who": "Ece", "new_role": 2})", "Ece is now Member."},
        {R"({"act": "role", "who": "Ece", "by": "Can", "old_role": 2, "new_role": 1})",
         "Can promoted Ece to Co-leader."},
        {R"({"act": "role", "who": "Ece", "by": "Can", "old_role": 1, "new_role": 2})", "Can demoted Ece to Member."},
        {R"({"act": "danced", "who": "Ece"})", ""},
    };
    for (const auto& [json, sentence] : cases) {
        // The names keep their direction to themselves.
        const QString names = QString(sentence).replace("Ece", Isolated("Ece")).replace("Can", Isolated("Can"));
        EXPECT_EQ(ParseAs<TeamChatViewModel>({{"m", json}}).teamActInformation->Text(), names);
    }
    EXPECT_FALSE(ParseAs<TeamChatViewModel>({{"m", "not JSON"}}).teamActInformation);
}

// The fold runs the lookup for each enum in the list, value by value. A new result enum has to be
// added to the call in the test below to be covered.
template <class... Results>
void LookUpEveryText() {
    const auto lookUp = [](const auto& results) {
        for (const auto result : results) Localization::GetText(TeamActionResultNotifier::GetKey(result));
    };
    (lookUp(EnumValues<Results>()), ...);
}

TEST_F(TeamStateTest, EveryResultHasItsText) {
    LookUpEveryText<CREATE_TEAM_RESULT, EDIT_TEAM_RESULT, JOIN_TEAM_RESULT, LEAVE_TEAM_RESULT, KICK_FROM_TEAM_RESULT,
                    SET_TEAM_ROLE_RESULT, TEAM_REQUEST_RESULT, TEAM_REQUEST_RESPONSE, INVITE_TEAM_RESULT,
                    CREATE_TEAM_AID_RESULT, SEND_TEAM_AID_RESULT>();
    // The lookups return nothing to compare, so an empty log is the evidence that the keys have
    // texts.
    EXPECT_EQ(Logged(), "");
    EXPECT_EQ(TeamActionResultNotifier::GetKey(JOIN_TEAM_RESULT(2)), "TEAM.NOTIFICATIONS.JOIN_TEAM_RESULT.2");
    EXPECT_EQ(TeamActionResultNotifier::GetKey(TeamChestClaimResultCode::FAIL), "");
    EXPECT_TRUE(TeamActionResultNotifier::NotifyUniqueExceptSuccess(TEAM_REQUEST_RESPONSE::ACCEPTED));
}

}  // namespace
}  // namespace tessel
