/*
 * Plays the horse race through the app's screen while a development server runs the races. Each
 * test writes the server's script first, so that the winner or the length of the phases is known,
 * and then follows the server's betting state from one phase to the next. Taps act for the
 * signed-in player, and a bot joins and bets by commands sent straight to the server. Stakes,
 * notices, chat bubbles and results are judged on the screen, and payments on the server's
 * balance.
 */
#include <QJSValue>
#include <cmath>

#include "app/GameManager.h"
#include "devserver/Account.h"
#include "devserver/DevServer.h"
#include "devserver/Room.h"
#include "devserver/features/HorseRaceFeature.h"
#include "platform/scene/Scene.h"
#include "protocol/account/AccountViewModel.h"
#include "rewards/horse_race/HorseRaceGameplay.h"
#include "rewards/horse_race/WinnerHorseSetter.h"
#include "social/table_chat/PublicChatItem.h"
#include "support/Journey.h"
#include "support/ShownTexts.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::rewards {
namespace {

class HorseRaceJourney : public Journey {
protected:
    devserver::HorseRaceFeature& Race() { return server.Get<devserver::HorseRaceFeature>(); }
    HorseRaceGameplay* Screen() { return Get<HorseRaceGameplay>("HorseRace"); }
    // The balance comes from the server's account, so a stake or a prize counts here once the
    // server has booked it, whatever the screen shows.
    qint64 Chips() { return server.Player().Number("coin"); }

    void EnterRace() {
        Reveal("HorseRace/PlayBtn");
        Tap("HorseRace/PlayBtn");
        WaitForMenu(Menus::HorseRace);
    }

    // What a player says leaves the horses' cards, the players and the buttons in sight in every shape; the window
    // takes its own shape again afterwards.
    void ExpectSpeechClear(const devserver::Account& speaker) {
        const QSize own = Window().size();
        for (const QSize shape : everyShape) {
            Resize(shape);
            Advance(0.1);
            ASSERT_TRUE(BubbleOf(speaker).IsOn()) << "the bubble at " << shape.width();
            const QRectF sheet =
                Scene::CanvasBounds(Require(Scene::FindByName(&BubbleOf(speaker), "Sheet"), "The sheet"));
            for (const QString path : {"HorseRace/Horses", "HorseRace/Photo", "HorseRace/Chips", "HorseRace/Back"}) {
                for (const QQuickItem* item : FindAll(path)) {
                    // Both rectangles are in canvas units, so they compare directly. Edges that
                    // merely touch do not count as an overlap.
                    EXPECT_FALSE(Scene::CanvasBounds(item).intersects(sheet))
                        << "a bubble over " << path.toStdString() << " at " << shape.width();
                }
            }
        }
        Resize(own);
        Advance(0.1);
    }

    // A bubble belongs to its speaker's seat. The seat is found by the account's database id,
    // written as a string, and looked up afresh on each call, so no pointer is held across a
    // resize.
    social::PublicChatItem& BubbleOf(const devserver::Account& speaker) {
        const HorseRacePlayer* seat = Require(Screen()->GetPlayerByDbId(QString::number(speaker.DbId())), "The seat");
        return *Require(qobject_cast<social::PublicChatItem*>(seat->publicChatItem), "The bubble");
    }

    void BotBets(devserver::Account& bot, int horse) {
        server.RunCommand(bot, "makeBet", {{"betAmountIndex", 1}, {"horseId", horse}});
    }

    double ContrastOf(const QString& path) { return tessel::ContrastOf(Grab(), WaitFor(path)); }

    // The test framework builds a new fixture for each test, so the bot exists before the test's
    // first line and can act before the player signs in.
    devserver::Account& bot = server.AddBot("Sinan Usta", {{"level", 31}, {"coin", qint64(90'000)}});
};

TEST_F(HorseRaceJourney, TwoPlayersBetAndTheWinnerIsPaidAfterThePhotoFinish) {
    // Fixing the winner decides both bets below: the player's horse 2 wins and the bot's horse 3
    // loses.
    Race().script.winner = 2;
    SignIn();
    EnterRace();
    WaitFor([&] { return Race().IsBetting(); }, "the bets to open");
    server.RunCommand(bot, "joinhorserace", {});
    Advance(1);
    Screenshot("rewards-horse-race-bets");

    // The room's chat is the current one: a word pops in the speaker's bubble and stands in the chat's log.
    Require(server.Player().CurrentRoom(), "The race room")->Say(bot, "Hadi iki numara!");
    WaitFor([&] { return BubbleOf(bot).IsOn(); }, "the bot's bubble");
    Advance(0.6);
    Screenshot("rewards-horse-race-speech");
    ExpectSpeechClear(bot);
    Tap("HorseRace/Chat");
    WaitForMenu(Menus::PublicChat);
    Tap("TextTab");
    WaitForText("Hadi iki numara!");
    Back();
    WaitForMenu(Menus::HorseRace);

    // Read before the bet, this balance serves two checks: the stake taken right after it, and the
    // gain once the race is over.
    const qint64 chips = Chips();
    Tap("HorseRace/Horse2/Bet");
    WaitFor("HorseRace/Horse2/MyBet");
    // The bot backs another horse than the player, so the two seats must show two different marks.
    BotBets(bot, 3);
    WaitFor("HorseRace/Horse3/Bet");
    Advance(0.5);
    // A fifth of the 250.000 chips preselects the largest step below it.
    EXPECT_EQ(Chips(), chips - 5000);
    // From here the flag stays set until the result is out. It is what the wait for the photo
    // finish watches further down.
    EXPECT_TRUE(Screen()->DidIPlay());
    // Each seat marks the horse it backed in that horse's colour.
    const auto markOf = [&](const devserver::Account& player) {
        const HorseRacePlayer* seat = Require(Screen()->GetPlayerByDbId(QString::number(player.DbId())), "The seat");
        return Require(seat->findChild<Picture*>("BetMark"), "The mark")->colorValue();
    };
    // Horses count from 1 and the colour list from 0: horse 2 takes entry 1, and the bot's horse 3
    // takes entry 2.
    EXPECT_EQ(markOf(server.Player()), Screen()->property("horseColors").toList().value(1).value<QColor>());
    EXPECT_EQ(markOf(bot), Screen()->property("horseColors").toList().value(2).value<QColor>());
    Screenshot("rewards-horse-race-stakes");

    // With a stake in the race, Back brings a notice and leaves the player on the screen.
    Back();
    WaitForText(Text("HORSE_RACE.CANT_LOGOUT"));
    EXPECT_EQ(MenuManager::CurrentMenu(), Menus::HorseRace);

    WaitFor([&] { return !Race().IsBetting(); }, "the race", 15);
    Advance(4);
    EXPECT_FALSE(IsShown("HorseRace/RaceResult"));
    // The winner, known from the start, stays hidden until the race is over.
    EXPECT_FALSE(IsShown("HorseRace/Winner"));
    // Once the gates open my stake still reads on the horse that carries it, as bold letters must: a contrast of 3.
    EXPECT_GE(ContrastOf("HorseRace/Horse2/MyBet"), 3);
    Screenshot("rewards-horse-race-running");
    // The bets are closed by now, so a tap on another horse is answered with a notice.
    Tap("HorseRace/Horse1/Bet");
    WaitForText(Text("HORSE_RACE.RACE_INPROGRESS"));
    WaitFor([&] { return !Screen()->DidIPlay(); }, "the photo finish", 15);
    EXPECT_TRUE(IsShown("HorseRace/RaceResult"));
    EXPECT_EQ(TextOf("HorseRace/Winner/WinnerNumber"), "2");
    // The outcome reads at arm's length in every shape: at least 20 pixels of type in a window 720 high.
    QQuickItem* outcome = Find("HorseRace/RaceResult");
    // The square of 100 units measures how much the scene enlarges the item, and 720 over the
    // window's height brings any window to one scale. If 100 units cover 150 pixels in a window
    // 1080 high, the scale is 1.5 * 720 / 1080 = 1, and the type needs 20 units.
    const double shownScale = outcome->mapRectToScene(QRectF(0, 0, 100, 100)).height() / 100 * 720 / Window().height();
    // fontInfo tells the size the text really got after any shrinking to fit, where the font
    // property would tell the size asked for.
    const QJSValue font = outcome->findChild<QQuickItem*>()->property("fontInfo").value<QJSValue>();
    EXPECT_GE(font.property("pixelSize").toNumber() * shownScale, 20);
    EXPECT_GE(ContrastOf("HorseRace/Horse2/MyBet"), 3);
    Screenshot("rewards-horse-race-result");
    // The starting figure was taken before the 5.000 chips were staked, so a mere return of the
    // stake would not pass: the prize has to exceed it.
    EXPECT_GT(Chips(), chips);
    // The list runs from the newest winner to the oldest.
    EXPECT_EQ(Screen()->LatestWinners().front(), 2);

    Advance(3);
    WaitFor([&] { return Race().IsBetting(); }, "the next bets");
    // The stake is settled, so the same key that was refused during the race now leads to the
    // lobby.
    Back();
    WaitForMenu(Menus::MainLobby);
}

// The room's configuration names how many of the latest winners to show, each with a mark in the top bar.
TEST_F(HorseRaceJourney, MoreLatestWinnersThanTheBarHoldsLeaveTheCountdownInSight) {
    Race().script.latestWinnersShown = 500;
    // Short phases keep the nine races below brief.
    Race().script.betSeconds = 1;
    Race().script.raceSeconds = 1;
    Race().script.photoFinishSeconds = 0.5;
    SignIn();
    EnterRace();
    WaitFor([&] { return Race().IsBetting(); }, "the bets to open");
    // Each round waits for the bets to close and then to open again. They are open when the loop
    // starts, so waiting for the opening alone would return at once and count no race.
    for (int race = 0; race < 9; ++race) {
        WaitFor([&] { return !Race().IsBetting(); }, "a race");
        WaitFor([&] { return Race().IsBetting(); }, "the next bets");
    }
    const QList<WinnerHorseSetter*> marks = Screen()->findChildren<WinnerHorseSetter*>();
    // Nine races have been run and the script asks for 500 marks, yet the bar holds seven. The
    // count includes marks that are hidden.
    EXPECT_EQ(marks.size(), 7);
    const QSize own = Window().size();
    for (const QSize shape : everyShape) {
        Resize(shape);
        Advance(0.1);
        // The countdown's parent is measured, so the marks must keep clear of the whole box around
        // the figures.
        const QRectF countdown = Scene::CanvasBounds(WaitFor("HorseRace/Countdown")->parentItem());
        for (const WinnerHorseSetter* mark : marks) {
            // A hidden mark covers nothing, wherever its bounds lie, so it is left out.
            if (mark->isVisible()) {
                EXPECT_LE(Scene::CanvasBounds(mark).right(), countdown.left()) << shape.width();
            }
        }
    }
    Resize(own);
    SettleAfterResize();
    Screenshot("rewards-horse-race-many-winners");
}

TEST_F(HorseRaceJourney, APlayerWhoEntersMidRaceSeesItFromThatPoint) {
    Race().script.winner = 5;
    // The bot joins and bets before the player signs in, so the race carries a stake that is not
    // the player's.
    server.RunCommand(bot, "joinhorserace", {});
    BotBets(bot, 5);
    SignIn();
    // The race starts on the server while the player is still outside the race screen, and three
    // more seconds pass before the player enters it.
    WaitFor([&] { return !Race().IsBetting(); }, "the race", 15);
    Advance(3);
    EnterRace();
    Advance(0.5);
    const HorseRaceManager* view = Screen()->findChild<HorseRaceManager*>();
    ASSERT_EQ(view->Horses().size(), 6);
    EXPECT_EQ(view->State(), HorseRaceManager::RaceState::RUN);
    // A good part of the race has gone: the leader's marker is well along its track.
    const QQuickItem* marker = WaitFor("HorseRace/LeadMarker");
    EXPECT_GT(marker->x(), 300);
    Screenshot("rewards-horse-race-joined");
    EXPECT_TRUE(Screen()->RaceInProgress());
    // The bot's stake on horse 5 must not be taken for the player's own.
    EXPECT_FALSE(Screen()->DidIPlay());
    EXPECT_TRUE(IsShown("HorseRace/Horse5/Bet"));
    WaitFor([&] { return Race().IsBetting(); }, "the next bets", 15);
    Back();
    WaitForMenu(Menus::MainLobby);
}

TEST_F(HorseRaceJourney, APlayerBackMidRaceWithAStakeGetsTheResult) {
    Race().script.winner = 4;
    SignIn();
    EnterRace();
    WaitFor([&] { return Race().IsBetting(); }, "the bets to open");
    Tap("HorseRace/Horse4/Bet");
    // The mark shows that the stake has been placed, which has to be so before the app restarts.
    WaitFor("HorseRace/Horse4/MyBet");
    server.RunCommand(bot, "joinhorserace", {});
    WaitFor([&] { return !Race().IsBetting(); }, "the race", 15);

    // The app starts anew while the server goes on with the same race.
    RestartApp();
    SignIn();
    EnterRace();
    Advance(0.5);
    // The bet was tapped before the restart, so the new screen has to pick the stake up again on
    // entering, and with it the refusal to leave.
    EXPECT_TRUE(Screen()->DidIPlay());
    Back();
    WaitForText(Text("HORSE_RACE.CANT_LOGOUT"));
    WaitFor("HorseRace/RaceResult", 15);
    // The result clears the flag here too, although the bet was placed before the restart.
    EXPECT_FALSE(Screen()->DidIPlay());
}

}  // namespace
}  // namespace tessel::rewards
