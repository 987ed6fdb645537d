#include "devserver/BareClient.h"
#include "devserver/Fixtures.h"
#include "devserver/Room.h"
#include "devserver/features/GoodsFeature.h"
#include "devserver/features/TeamsFeature.h"
#include "journeys/okey/OkeyTable.h"
#include "journeys/social/SocialJourney.h"
#include "offline/rules/Card.h"
#include "platform/system/Clock.h"
#include "social/bubbles/MessageItem.h"
#include "support/AtRest.h"
#include "support/Directions.h"
#include "support/TilePlayer.h"

namespace tessel::social {

namespace {

// A name and a message that end in an open right-to-left override; the message first closes an isolate it never
// opened, to reach past whatever holds it.
const QString overridden = "Kemal Usta\u202e";
const QString breakingOut = "selam\u2069\u202e";
const QString nextLine = "ikinci satır";

class DirectionsJourney;

struct Place {
    const char* name;
    void (DirectionsJourney::*visit)();
};

/// Everywhere another player's text is shown inside a larger one, nothing that it holds turns the rest around.
class DirectionsJourney : public SocialJourney, public testing::WithParamInterface<Place> {
public:
    // The places that join other players' texts into a larger one.
    void TableChat() {
        script.turnMs = 60'000;
        SitDown(GAME_TYPES::SOLO);
        WaitFor("SeatRight/Gift", 60);
        WaitForTableAtRest(*this);
        devserver::Room& room = *Require(player.CurrentRoom(), "The table");
        devserver::Account& neighbour = *Require(room.AtSeat(2), "A neighbour");
        neighbour.SetVariables({{"name", overridden}});
        room.Say(neighbour, breakingOut);
        room.Say(neighbour, nextLine);
        Tap("Chat");
        WaitForMenu(Menus::PublicChat);
        Tap("TextTab");
        WaitForText(nextLine);
        ExpectDirectionsKeptApart("the table's chat log");
        // The line that tells of a newcomer holds his name.
        const QStringList before = Overridden();
        room.Join(server.AddBot(breakingOut));
        WaitFor([&] { return std::ranges::any_of(Overridden(), [&](auto& text) { return !before.contains(text); }); },
                "the line about the spectator");
        ExpectDirectionsKeptApart("the table's chat log, with a spectator");
    }

    void HallChat() {
        LinkAccount();
        SignIn();
        devserver::BareClient other(server);
        other.Self().SetVariables({{"name", overridden}});
        ASSERT_TRUE(other.SignIn());
        Tap("GlobalChat");
        WaitForMenu(Menus::GlobalChat);
        WaitFor([&] { return !IsShown("Hall/Waiting"); }, "the first lines");
        other.Send("gm", {{"m", breakingOut}});
        other.Send("gm", {{"m", nextLine}});
        WaitForText(nextLine);
        Tap(All<MessageItem>().last()->findChild<QQuickItem*>("Report"));
        WaitForMenu(Menus::InfoBox);
        ExpectDirectionsKeptApart("the question before a report");
    }

    void TeamChat() {
        LinkAccount();
        devserver::TeamsFeature& teams = server.Get<devserver::TeamsFeature>();
        const int teamId = teams.TeamNamed("Kahve Dostları");
        teams.Enrol(player, teamId);
        devserver::Account& mate = *teams.Members(teamId)[0];
        mate.SetVariables({{"name", overridden}});
        SignIn();
        Tap("TeamsBtn");
        WaitForMenu(Menus::TeamView);
        server.RunCommand(mate, "stm", {{"m", breakingOut}});
        server.RunCommand(mate, "stm", {{"m", nextLine}});
        Tap("TeamView/TeamChat");
        WaitForMenu(Menus::GlobalChat);
        WaitForText(nextLine);
        ExpectDirectionsKeptApart("the team's chat");
        // The team's own line about her holds her name.
        const QStringList before = Overridden();
        server.RunCommand(mate, "ctl");
        WaitFor([&] { return std::ranges::any_of(Overridden(), [&](auto& text) { return !before.contains(text); }); },
                "the line about the leaver");
        ExpectDirectionsKeptApart("the team's chat, with a line about a member");
    }

    void RoundWinner() {
        script.roundCount = 2;
        script.turnMs = 60'000;
        script.pace = 0.5;
        // With every top card the right neighbour wins the first round.
        devserver::Cards strong;
        for (int suit = 0; suit < 4; ++suit) {
            for (const int card : offline::Card::GetCardIds(Suits(suit), "a,k,q")) strong.push_back(card);
        }
        script.deals = {{.hands = {{}, strong}}};
        RenameEveryone("tablePlayers");
        SitDown(GAME_TYPES::GAME358);
        const QStringList before = Overridden();
        me.PlayUntil([&] { return HasANewText(before); }, "the news of the round's winner");
        ExpectDirectionsKeptApart("the news of the round's winner");
    }

    // The only name that the penalty's notice can be made to hold is mine: the others never throw the okey away.
    void Okey101Penalty() {
        using namespace okey;
        script.turnMs = 120'000;
        script.deals = {{.hands = {{Black(2)}}, .ground = {Black(1)}}};
        player.SetVariables({{"name", overridden}});
        SitDown(GAME_TYPES::OKEY_101);
        TilePlayer tiles{*this};
        tiles.WaitForMove();
        const QStringList before = Overridden();
        tiles.Discard(Black(2));
        WaitForANewText(before, "the penalty's notice");
        ExpectDirectionsKeptApart("the penalty's notice");
    }

    void Discovery() {
        RenameEveryone("discoveryPeople");
        LinkAccount();
        player.accountData.Put("permissions", SFSObject{{"email", true}});
        player.SetVariables({{"discovery_finish_time", Clock::UtcMs() - 1000}});
        SignIn();
        player.SetVariables({{"discovery", SFSObject{{"limit", 1}, {"reset_time", Clock::UtcMs() + 3'600'000}}}});
        Tap("DiscoveryBtn");
        WaitForMenu(Menus::Socilazing);
        WaitFor("Dislike");
        Tap("Dislike");
        Advance(0.6);
        Tap("Dislike");
        WaitForMenu(Menus::DiscoveryOutOfFree);
        WaitFor([&] { return HasANewText({}); }, "the person not to lose");
        ExpectDirectionsKeptApart("the last person before the swipes run out");
    }

    void InviteReward() {
        SignIn();
        SFSObject reward = devserver::FromJson(R"({"type": 2, "rewards": [{"productType": 1, "value2:long": 5000}]})");
        server.Get<devserver::GoodsFeature>().Grant(
            player, reward.Put("details", SFSObject{{"installedUserName", overridden}}));
        Tap("MainLobby/RewardsBtn");
        WaitForMenu(Menus::GroupedReward);
        WaitFor([&] { return HasANewText({}); }, "the reward for the friend who came");
        ExpectDirectionsKeptApart("the reward for an invited friend");
    }

    void SentGift() {
        LinkAccount();
        devserver::Account& buddy = server.AddBot(overridden, {{"level", 27}});
        player.AddBuddy(buddy);
        // The row offers a gift where it does not offer a game.
        buddy.SetOnline(false);
        SignIn();
        Tap("BuddiesBtn");
        WaitForMenu(Menus::Socilazing);
        const QStringList before = Overridden();
        Tap("BuddyRow/SendChip");
        WaitForANewText(before, "the notice of the gift");
        ExpectDirectionsKeptApart("the notice of a sent gift");
    }

    void AlreadyInvited() {
        LinkAccount();
        player.AddBuddy(server.AddBot(overridden, {{"level", 27}}));
        script.fillsSeats = false;
        SitDown(GAME_TYPES::SOLO);
        Tap("SideMenu");
        Tap("GameTableMenu/Social");
        WaitForMenu(Menus::Socilazing);
        Tap("BuddyRow/Challenge");
        Await("sendchallenge");
        const QStringList before = Overridden();
        Tap("BuddyRow/Challenged");
        WaitForANewText(before, "the notice that she is invited already");
        ExpectDirectionsKeptApart("the notice of an invitation sent before");
    }

    void SlotMachineTicker() {
        SignIn();
        Tap("SlotMachineBig");
        WaitForMenu(Menus::SlotMachine);
        SFSObject winner{{"n", overridden}, {"p", QString()}, {"i", 4242}, {"c", qint64(7'500'000)}};
        player.Push("ir", {{"ch", 0}, {"p", SFSArray().Add(winner)}});
        WaitFor([&] { return !Overridden().isEmpty(); }, "the winner in the band");
        ExpectDirectionsKeptApart("the slot machine's band of winners");
    }

    void BuddyMessages() {
        LinkAccount();
        devserver::Account& buddy = server.AddBot(overridden, {{"level", 27}});
        player.AddBuddy(buddy);
        server.RunCommand(buddy, "sendchip", {{"tid", player.DbId()}});
        for (const QString& text : {breakingOut, nextLine})
            server.RunCommand(buddy, "buddymessage", {{"receiver", player.DbId()}, {"message", text}});
        SignIn();
        OpenProfile(buddy, TABS::MESSAGE);
        WaitForText(nextLine);
        // Her gift waits above the messages, with her name.
        WaitFor([&] { return Overridden().size() >= 3; }, "the gift and the messages");
        ExpectDirectionsKeptApart("a buddy's messages and gift");
    }

    void Report() {
        devserver::Account& stranger = server.AddBot(overridden, {{"level", 27}});
        SignIn();
        OpenProfile(stranger, TABS::MESSAGE);
        WaitFor("Stranger");
        const QStringList before = Overridden();
        Tap("ReportTab");
        // Reporting comes with blocking.
        Tap("Blocking/Block");
        Tap("Blocking/Report");
        WaitForMenu(Menus::ReportUser);
        Tap("UnsuitableChat");
        Tap("ReportUser/Send");
        WaitFor([&] { return std::ranges::any_of(Overridden(), [&](auto& text) { return !before.contains(text); }); },
                "the thanks for the report");
        ExpectDirectionsKeptApart("the thanks for a report");
    }

protected:
    /// Every text on the screen that holds an override inside a larger one keeps it inside its own isolate. Alone in
    /// its label, a player's text turns nothing but itself.
    void ExpectDirectionsKeptApart(const char* place) {
        QStringList larger = Overridden();
        larger.removeIf([](const QString& text) { return text == overridden || text == breakingOut; });
        EXPECT_FALSE(larger.isEmpty()) << place << " shows none of the texts inside another";
        for (const QString& text : larger)
            EXPECT_TRUE(KeepsDirectionsApart(text)) << place << ": " << text.toStdString();
    }

    QStringList Overridden() const { return Texts().filter(QChar(0x202e)); }

    /// Whether a text that holds an override shows now that did not before.
    bool HasANewText(const QStringList& before) const {
        return std::ranges::any_of(Overridden(), [&](const QString& text) {
            return text != overridden && text != breakingOut && !before.contains(text);
        });
    }

    void WaitForANewText(const QStringList& before, const QString& what) {
        WaitFor([&] { return HasANewText(before); }, what);
    }

    /// Gives every person of that fixture the overriding name.
    void RenameEveryone(const QString& fixture) {
        SFSArray people;
        for (const sfs::SFSValue& value : server.fixtures.Get<SFSArray>(fixture))
            people.Add(SFSObject(value.As<SFSObject>()).Put("name", overridden));
        server.fixtures.Put(fixture, people);
    }

    devserver::Account& player = server.Player();
};

TEST_P(DirectionsJourney, NoPlayersTextTurnsTheRestAround) {
    (this->*GetParam().visit)();
}

const Place places[] = {
    {"TableChat", &DirectionsJourney::TableChat},         {"HallChat", &DirectionsJourney::HallChat},
    {"TeamChat", &DirectionsJourney::TeamChat},           {"SlotMachineTicker", &DirectionsJourney::SlotMachineTicker},
    {"BuddyMessages", &DirectionsJourney::BuddyMessages}, {"Report", &DirectionsJourney::Report},
    {"RoundWinner", &DirectionsJourney::RoundWinner},     {"Okey101Penalty", &DirectionsJourney::Okey101Penalty},
    {"Discovery", &DirectionsJourney::Discovery},         {"InviteReward", &DirectionsJourney::InviteReward},
    {"SentGift", &DirectionsJourney::SentGift},           {"AlreadyInvited", &DirectionsJourney::AlreadyInvited},
};

INSTANTIATE_TEST_SUITE_P(Places, DirectionsJourney, testing::ValuesIn(places),
                         [](const testing::TestParamInfo<Place>& place) { return std::string(place.param.name); });

}  // namespace
}  // namespace tessel::social
