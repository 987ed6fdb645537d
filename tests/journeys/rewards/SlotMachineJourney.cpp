/*
 * Plays the slot machine through the app's own screens, with the answers coming from a development
 * server that the tests steer. Stops or result codes are queued on the server's script before a
 * tap on the spin button; the request goes out, the answer sets the reels moving, and the tests
 * compare reels, labels and balance with the server's record. The order matters: the rules must
 * have arrived before a spin, and the reels must rest before results are read. Refused, unanswered
 * and unshowable plays are covered too, as are two sibling games whose rules fail to come.
 */
#include "journeys/rewards/MiniGamesJourney.h"
#include "platform/system/Clock.h"
#include "rewards/mini_games/MiniGamesLeaderboardMenu.h"
#include "rewards/slot_machine/SlotMachineMenu.h"
#include "ui/utils/ProductStringUtils.h"

namespace tessel::rewards {

namespace {

using STATES = AutoActionButton::STATES;

class SlotMachineJourney : public MiniGamesJourney {
protected:
    // Seeing the menu is not enough: its rules come from the server afterwards, and a spin needs
    // them, so this waits for READY as well.
    void OpenMachine() {
        SignIn();
        Tap("SlotMachineBig");
        WaitForMenu(Menus::SlotMachine);
        WaitFor([&] { return Machine().MachineState() == MACHINE_STATES::READY; }, "the machine to be ready");
    }

    SlotMachineMenu& Machine() { return *Get<SlotMachineMenu>("SlotMachine"); }
    // Searched for below the open machine at every call and dereferenced unchecked, so call it
    // after OpenMachine.
    SlotMachineManager& Reels() { return *Machine().findChild<SlotMachineManager*>(); }
    SlotMachineSpinButton& SpinButton() { return *Machine().findChild<SlotMachineSpinButton*>(); }
    bool IsSpinning() { return Reels().IsRunning(); }
    // Asks for both conditions, since stopped reels alone do not show that the machine takes
    // another tap.
    void WaitForRest() {
        WaitFor([&] { return !IsSpinning() && Machine().ButtonsActive(); }, "the reels to stop", 30);
    }
    // Gives picture numbers, not strip positions: the stops 16, 16 and 14 read back as 11, 11, 11.
    std::vector<int> MiddleRow() {
        std::vector<int> shown;
        for (const Slot* reel : Machine().findChildren<Slot*>()) shown.push_back(reel->ShownInMiddle());
        return shown;
    }
    /// The number and game time of each reel's stop.
    std::vector<std::pair<int, double>> stops;
    Tracked watcher;
};

// The middle rows of the fixture's strips: stop 16, 16 and 14 line up three sevens.
const std::vector<int> threeSevens{16, 16, 14};
const std::vector<int> noLine{1, 2, 3};

TEST_F(SlotMachineJourney, EachChipGameSaysSoWhenItsRulesDoNotComeAndAsksAgainOnATap) {
    SignIn();
    // The element type is deduced from the first entry, which therefore names std::tuple; the two
    // bare braces are converted to it.
    for (const auto& [button, menu, command] :
         {std::tuple{"SlotMachineBig", Menus::SlotMachine, "get_slot_machine_config"},
          {"ScratchAndWinBtn", Menus::ScratchAndWin, "get_scratch_n_win_config"},
          {"FootballBetsBtn", Menus::FootballBets, "get_football_matches"}}) {
        // The screens stay loaded once shown, so each note is named under its own.
        const QString note = QString(EnumName(menu)) + "/Unanswered";
        // Set before the tap, because opening the screen is what sends the request.
        server.faults.ignoredCommands = {command};
        Tap(button);
        WaitForMenu(menu);
        // Together with the 1.5 allowed below, this pins the note to between 9 and 10.5 seconds
        // after the menu is up.
        Advance(9);
        EXPECT_FALSE(IsShown(note)) << command;
        WaitFor(note + "/Retry", 1.5);
        EXPECT_TRUE(Sees(Text("MINI_GAMES.NO_ANSWER"))) << command;
        Screenshot(QString("rewards-unanswered-") + button);
        server.faults = {};
        Tap(note + "/Retry");
        const auto* game = qobject_cast<BaseOfMiniGameMenu*>(MenuManager::GetMenu(menu));
        WaitFor([&] { return game->MachineState() == MACHINE_STATES::READY; }, "the rules");
        EXPECT_FALSE(IsShown(note)) << command;
        // The next game's button is in the lobby, so every round has to end there.
        MenuManager::CloseAllMenus(Menus::MainLobby);
        WaitForMenu(Menus::MainLobby);
    }
}

TEST_F(SlotMachineJourney, ReelsStopLeftToRightOnTheServersPicturesAndPayTheWin) {
    OpenMachine();
    // Game time is noted along with the reel's number, so that both the order and the gaps can be
    // checked after the reels rest.
    Reels().OnSlotStopping.AddListener(&watcher, [this](int n) { stops.emplace_back(n, Clock::GameSeconds()); });
    Picture("slot-ready");
    Tap("SlotMachine/Info");
    WaitFor("SlotMachine/PayoffRight");
    EXPECT_TRUE(IsShown("SlotMachine/PayoffLeft"));
    Picture("slot-pay-table");
    Tap("SlotMachine/Info");
    WaitUntilGone("SlotMachine/PayoffRight");
    const qint64 start = Chips();
    const qint64 bet = 10'000;  // the largest stake under 5% of the balance
    EXPECT_EQ(TextOf("SlotMachine/BetAmount"), ProductStringUtils::ChipToString(bet).toStdString());

    Script().slotStops.push_back(threeSevens);
    Tap("SlotMachine/Spin");
    // Comes before the Step that lets the server's record be read, so the first play is still
    // unanswered.
    Tap("SlotMachine/Spin");
    Step();
    EXPECT_EQ(server.Received("run_slot_machine").size(), 1u) << "a second tap while the play is out sends nothing";
    EXPECT_EQ(server.Received("run_slot_machine").back().Get<int>("configIndex"), 3);
    Advance(1.2);
    EXPECT_TRUE(IsSpinning());
    Picture("slot-rolling");
    WaitForRest();
    // An assertion that ends the test, as the lines below index three entries and would read past
    // the end of a shorter list.
    ASSERT_EQ(stops.size(), 3u);
    for (int n = 0; n < 3; ++n) EXPECT_EQ(stops[n].first, n);
    EXPECT_GT(stops[1].second, stops[0].second + 0.3) << "each reel waits for the one on its left";
    EXPECT_GT(stops[2].second, stops[1].second + 0.3);
    EXPECT_EQ(MiddleRow(), std::vector<int>(3, 11)) << "all three show the seven";
    // The stake of 10,000 goes and a hundredfold 1,000,000 comes back, a net gain of 990,000. The
    // big win sign shows the full 1,000,000, without taking off the stake.
    EXPECT_EQ(Chips(), start - bet + 100 * bet);
    EXPECT_TRUE(IsShown("SlotMachine/BigWin"));
    EXPECT_EQ(TextOf("SlotMachine/BigWinAmount"), Figure("$1.000.000").toStdString());
    WaitForText(Text("SLOT_MACHINE.RESULT_WIN", {Figure("$1,0M")}));
    Picture("slot-big-win");
    EXPECT_EQ(TextOf("SlotMachine/Chips"), ProductStringUtils::ChipToString(Chips()).toStdString());
}

TEST_F(SlotMachineJourney, HoldingSpinsOnUntilATapOrTooFewChipsAndOthersWinsPassThroughTheBand) {
    OpenMachine();
    // Queued ahead because the repeating spins start by themselves, with no moment between them to
    // script the next.
    for (int i = 0; i < 6; ++i) Script().slotStops.push_back(noLine);
    QQuickItem* spin = Get<QQuickItem>("SlotMachine/Spin");
    Press(*ReachablePoint(spin));
    Advance(AutoActionButton::holdSeconds + 0.1);
    Release();
    EXPECT_EQ(SpinButton().State(), STATES::AUTO_RUN);
    EXPECT_TRUE(Sees(Text("SLOT_MACHINE.TAB_TO_STOP")));
    WaitFor([&] { return server.Received("run_slot_machine").size() >= 3; }, "the spins to repeat", 60);

    server.Player().Push(
        "ir", devserver::FromJson(R"({"ch": 0, "p": [{"n": "Zeynep", "p": "", "i": 4242, "c:long": 7500000}]})"));
    WaitForText(Text("SLOT_MACHINE.OTHER_BIG_WINNER", {"Zeynep", Figure("$7.500.000")}));
    Picture("slot-auto-band");

    Tap("SlotMachine/Spin");
    EXPECT_EQ(SpinButton().State(), STATES::MANUAL_RUN) << "a tap ends the repeat";
    // Counted after the tap, so the spin under way is already included and the number must stand
    // still from here.
    const size_t spins = server.Received("run_slot_machine").size();
    WaitForRest();
    Advance(2);
    EXPECT_EQ(server.Received("run_slot_machine").size(), spins) << "the spin under way finishes, and no other starts";

    // Too few chips for the stake end a repeat too, and lead to the store.
    server.Player().SetVariables({{"coin", 12'000.0}});
    // With 12,000 chips one more stake of 10,000 can be paid, leaving 2,000. That is why exactly
    // one further request is expected before the button changes.
    Press(*ReachablePoint(spin));
    Advance(AutoActionButton::holdSeconds + 0.1);
    Release();
    WaitFor([&] { return SpinButton().State() == STATES::INSUFFICIENT_CHIP; }, "the balance to fall short", 30);
    EXPECT_TRUE(Sees(Text("SLOT_MACHINE.BUY_CHIP")));
    EXPECT_EQ(server.Received("run_slot_machine").size(), spins + 1);
    Picture("slot-buy-chips");
    Tap("SlotMachine/Spin");
    WaitForMenu(Menus::Store);
}

TEST_F(SlotMachineJourney, RefusedOrUnshowableSpinsUnlockTheMachineWithoutMovingChips) {
    OpenMachine();
    const qint64 start = Chips();
    // A finger that slides off the button before it is held long enough spins nothing.
    const QVector2D onSpin = *ReachablePoint(Get<QQuickItem>("SlotMachine/Spin"));
    Press(onSpin);
    MoveTo(onSpin + QVector2D(0, -300));
    Release();
    Advance(AutoActionButton::holdSeconds + 0.5);
    EXPECT_TRUE(server.Received("run_slot_machine").empty());

    Script().forcedResultCode = 1;
    Tap("SlotMachine/Spin");
    WaitForText(Text("MINI_GAMES.UNKNOWN_ERROR"));
    EXPECT_TRUE(Machine().GameButtonsActive());
    EXPECT_FALSE(IsSpinning());

    Script().forcedResultCode = 2;
    Tap("SlotMachine/Spin");
    WaitForText(Text("MINI_GAMES.CONFIG_UPDATE"));
    // The first request came from opening the machine; the second shows that this refusal makes it
    // fetch the rules anew.
    Await("get_slot_machine_config", 2);
    // Cleared so that the next spin is decided by its stops, not by a refusal.
    Script().forcedResultCode.reset();
    WaitFor([&] { return Machine().GameButtonsActive(); }, "the new rules");

    // A stop position beyond the reel's strip names no picture, so the reels must not roll for ever.
    AllowLog("A spin that stops on no picture was not shown");
    Script().slotStops.push_back({99, 0, 0});
    Tap("SlotMachine/Spin");
    // The two refused spins count as requests too, so this one is the third.
    WaitFor([&] { return server.Received("run_slot_machine").size() == 3; }, "the spin");
    WaitFor([&] { return Machine().GameButtonsActive(); }, "the machine to unlock");
    EXPECT_FALSE(IsSpinning());
    EXPECT_EQ(TextOf("SlotMachine/Chips"), ProductStringUtils::ChipToString(Chips()).toStdString());

    // An answer that never comes frees only the way out.
    Script().withholdAnswers = true;
    Tap("SlotMachine/Spin");
    Skip(5.5);
    // The game's buttons stay locked while the answer is out, yet the leaderboard and the way back
    // must still work.
    EXPECT_FALSE(Machine().GameButtonsActive());
    Tap("SlotMachine/Leaderboard");
    WaitForMenu(Menus::MiniGamesLeaderboard);
    EXPECT_EQ(Await("getleaderboard").Get<int>("type"), int(LEADERBOARD_TYPES::SLOT_MACHINE));
    Back();
    WaitForMenu(Menus::SlotMachine);
    Back();
    WaitForMenu(Menus::MainLobby);
    EXPECT_EQ(server.Received("usi").back().Get<int>("ch"), 0);
    // At most the starting balance, not equal to it: the last two spins were not refused, so a
    // stake may be gone.
    EXPECT_LE(Chips(), start);
}

}  // namespace

}  // namespace tessel::rewards
