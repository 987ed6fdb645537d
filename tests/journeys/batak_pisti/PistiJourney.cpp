/*
 * Plays pisti for two through the app's own screens against a scripted server. The two bluff tests
 * fix the hands and the ground, so their scores can be worked out beforehand. Each test fills in
 * `script` before `SitDown`, and `me.WaitForMove` lets the other player's reply land before scores
 * are read.
 */
#include "journeys/batak_pisti/OnlineTable.h"
#include "offline/rules/Card.h"
#include "platform/scene/Scene.h"

namespace tessel {
namespace {

using PistiJourney = OnlineTable;

int Club(const char* rank) {
    return offline::Card::GetCardId(Suits::CLUBS, rank);
}

int Heart(const char* rank) {
    return offline::Card::GetCardId(Suits::HEARTS, rank);
}

TEST_F(PistiJourney, TheWaitForTheGameLeavesTheDeckInSight) {
    // Keeps the second seat empty until the test itself admits a bot, so the waiting message can
    // be seen in both its forms.
    script.fillsSeats = false;
    SitDown(GAME_TYPES::PISTI_SOLO_CLASSIC);
    const auto expectDeckInSight = [&] {
        EXPECT_FALSE(Scene::CanvasBounds(WaitFor("GameStart")).intersects(Scene::CanvasBounds(WaitFor("TableDeck"))));
    };
    Advance(0.5);
    expectDeckInSight();

    const std::string alone = TextOf("GameStart/Message");
    auto& tables = server.Get<devserver::TablesFeature>();
    tables.TableOf(server.Player())->Admit(tables.IdleBot());
    WaitFor([&] { return IsShown("GameStart/Message") && TextOf("GameStart/Message") != alone; }, "the other player");
    Advance(0.5);
    expectDeckInSight();
    Screenshot("pisti-starting");
}

TEST_F(PistiJourney, PistisBluffsAndTheirAnswers) {
    // The other player takes a pile whenever possible, and else plays the first card of the hand.
    script.deals = {
        {.hands = {{Heart("6"), Heart("7"), Heart("10"), Heart("9")}, {Club("7"), Club("8"), Club("q"), Club("k")}},
         .ground = {Club("a"), Club("4"), Club("5"), Club("6")}}};
    // My heart 6 takes the four ground cards through the club 6. The other player then lays the
    // club 7 on the empty ground, where my heart 7 makes a pisti.
    SitDown(GAME_TYPES::PISTI_SOLO_BLUFF);
    me.WaitForMove();
    Screenshot("pisti-table-dealt");

    me.Play(Heart("6"));
    WaitFor([&] { return me.Card(Club("a")); }, "the closed cards to be shown");
    Advance(0.6);
    // Side by side, they leave the deck in sight.
    for (const char* rank : {"a", "4", "5"}) {
        EXPECT_FALSE(Scene::CanvasBounds(me.Card(Club(rank))).intersects(Scene::CanvasBounds(Find("TableDeck"))))
            << rank;
    }
    Screenshot("pisti-table-revealed");
    me.WaitForMove();
    // The one point is the club ace's; the five cards are the ground's four and my heart 6.
    EXPECT_EQ(me.Seat(1)->RoundScore(), 1);
    EXPECT_EQ(me.Seat(1)->CollectCardsCount, 5);

    // A true pisti goes down face down without the switch.
    me.Play(Heart("7"));
    Advance(0.3);
    WaitForTableAtRest(*this);
    Screenshot("pisti-table-pisti");
    // Each cry stands clear of the counters that it is about, on one line.
    for (const char* seat : {"SeatNear", "SeatFar"}) {
        const QRectF cry = Scene::CanvasBounds(WaitFor(QString(seat) + "/Words"));
        for (const QQuickItem* letters : Find(QString(seat) + "/Words")->childItems()) {
            EXPECT_EQ(letters->property("lineCount").toInt(), 1) << seat;
        }
        for (const char* counter : {"/Points", "/Pistis"}) {
            EXPECT_FALSE(cry.intersects(Scene::CanvasBounds(WaitFor(seat + QString(counter))))) << seat << counter;
        }
    }
    me.WaitForMove();
    // The flag goes with a card laid face down, so a matching one carries it too.
    EXPECT_TRUE(server.Received("playcard").back().Get<bool>("isBluff"));
    EXPECT_EQ(me.Seat(1)->PistiCount(), 1);
    // The ace's 1 and the pisti's 10. A doubted pisti would bring 20, so this is a lower bound.
    EXPECT_GE(me.Seat(1)->RoundScore(), 11);

    const int scores = me.Seat(1)->RoundScore() + me.Seat(2)->RoundScore();
    Tap("BluffSwitch/Switch");
    Advance(0.4);
    Screenshot("pisti-table-bluffing");
    me.Play(Heart("10"));
    me.WaitForMove();
    EXPECT_TRUE(server.Received("playcard").back().Get<bool>("isBluff"));
    // Summing both seats makes the check hold whichever of them gets the ten.
    EXPECT_EQ(me.Seat(1)->RoundScore() + me.Seat(2)->RoundScore(), scores + 10);
    PlayToResult();
    Screenshot("pisti-bluff-result");
}

TEST_F(PistiJourney, DoubtingATruePistiCostsDouble) {
    script.firstStarter = 2;
    // The restart in `Rejoin` falls within my turn, which must outlast it.
    script.turnMs = 60'000;
    script.deals = {
        {.hands = {{Heart("7"), Heart("9"), Heart("q"), Heart("k")}, {Heart("6"), Club("7"), Club("8"), Club("10")}},
         .ground = {Club("3"), Club("4"), Club("5"), Club("6")}}};
    // Seat 2 starts and takes the ground with the heart 6, which scores nothing. My heart 7 then
    // lies alone for its club 7.
    SitDown(GAME_TYPES::PISTI_SOLO_BLUFF);
    me.Play(Heart("7"));
    me.WaitForMove();
    Rejoin();
    // My move is now an answer, not a card, and the face-down card's identity stays unknown even
    // after the restart.
    EXPECT_TRUE(me.LitCards().empty());
    EXPECT_FALSE(me.Card(Club("7")));
    Screenshot("pisti-table-answering");

    Tap("BluffAnswer/Bluff");
    WaitFor([&] { return me.Card(Club("7")); }, "the card to be shown");
    me.WaitForMove();
    EXPECT_EQ(me.Seat(2)->RoundScore(), 20);
    Skip(1);
    // My heart 9, queen and king; the doubted pair has left the table.
    EXPECT_EQ(All<CardActor>().size(), 3);
}

}  // namespace
}  // namespace tessel
