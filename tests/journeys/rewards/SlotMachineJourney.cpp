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
    void OpenMachine() {
        SignIn();
        Tap("SlotMachineBig");
        WaitForMenu(Menus::SlotMachine);
        WaitFor([&] { return Machine().MachineState() == MACHINE_STATES::READY; }, "the machine to be ready");
    }

    SlotMachineMenu& Machine() { return *Get<SlotMachineMenu>("SlotMachine"); }
    SlotMachineManager& Reels() { return *Machine().findChild<SlotMachineManager*>(); }
    SlotMachineSpinButton& SpinButton() { return *Machine().findChild<SlotMachineSpinButton*>(); }
    bool IsSpinning() { return Reels().IsRunning(); }
    void WaitForRest() {
        WaitFor([&] { return !IsSpinning() && Machine().ButtonsActive(); }, "the reels to stop", 30);
    }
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

TEST_F(SlotMachineJourney, ReelsStopLeftToRightOnTheServersPicturesAndPayTheWin) {
    OpenMachine();
    Reels().OnSlotStopping.AddListener(&watcher, [this](int n) { stops.emplace_back(n, Clock::GameSeconds()); });
    Picture("slot-ready");
    const qint64 start = Chips();
    const qint64 bet = 10'000;  // the largest stake under 5% of the balance
    EXPECT_EQ(TextOf("SlotMachine/BetAmount"), ProductStringUtils::ChipToString(bet).toStdString());

    Script().slotStops.push_back(threeSevens);
    Tap("SlotMachine/Spin");
    Tap("SlotMachine/Spin");
    Step();
    EXPECT_EQ(server.Received("run_slot_machine").size(), 1u) << "a second tap while the play is out sends nothing";
    EXPECT_EQ(server.Received("run_slot_machine").back().Get<int>("configIndex"), 3);
    Advance(1.2);
    EXPECT_TRUE(IsSpinning());
    Picture("slot-rolling");
    WaitForRest();
    ASSERT_EQ(stops.size(), 3u);
    for (int n = 0; n < 3; ++n) EXPECT_EQ(stops[n].first, n);
    EXPECT_GT(stops[1].second, stops[0].second + 0.3) << "each reel waits for the one on its left";
    EXPECT_GT(stops[2].second, stops[1].second + 0.3);
    EXPECT_EQ(MiddleRow(), std::vector<int>(3, 11)) << "all three show the seven";
    EXPECT_EQ(Chips(), start - bet + 100 * bet);
    EXPECT_TRUE(IsShown("SlotMachine/BigWin"));
    EXPECT_EQ(TextOf("SlotMachine/BigWinAmount"), "$1.000.000");
    WaitForText(Text("SLOT_MACHINE.RESULT_WIN", {"$1,0M"}));
    Picture("slot-big-win");
    EXPECT_EQ(TextOf("SlotMachine/Chips"), ProductStringUtils::ChipToString(Chips()).toStdString());
}

}  // namespace

}  // namespace tessel::rewards
