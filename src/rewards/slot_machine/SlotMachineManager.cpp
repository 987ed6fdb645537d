/*
 * Builds the reels and runs them as a relay: Spin starts them together but gives only the first a
 * near stop time, and each reel that finishes sets the time of the next. Because one reel at a
 * time is due to stop, the two counters double as reel indexes in the events. WinItemsIDs must
 * hold one target for each reel before Spin is called.
 */
#include "rewards/slot_machine/SlotMachineManager.h"

#include "platform/scene/Templates.h"
#include "platform/system/Clock.h"
#include "platform/system/Error.h"
#include "platform/system/Log.h"

namespace tessel::rewards {

namespace {

/// Keeps other reels rolling until their turn comes.
constexpr double waitingReelSeconds = 60;

}  // namespace

void SlotMachineManager::Initialize(QList<SlotItemData*> itemDatas, float columns, float rows) {
    slotItemsData = std::move(itemDatas);
    const int reelCount = int(std::floor(columns));
    const int rowCount = std::max(1, int(std::floor(rows)));
    const float spare = float(slotsObject->height()) - rows * itemHeight;
    // Spreads four fifths of the spare height over the gaps between rows, as a share of the item
    // height. Three rows of 100 in a height of 400 leave 100: 100 / 2 * 0.8 / 100 = 0.4, so a step
    // is 140.
    itemOffsetYScale = spare / (rowCount == 1 ? 1 : rows - 1) * 0.8f / itemHeight;
    const float step = itemHeight * (itemOffsetYScale + 1);
    for (int n = 0; reels.size() < reelCount; ++n) {
        auto* reel = Instantiate<Slot>(slotTemplate, slotsObject);
        reel->setObjectName(QString("slot_%1").arg(n));
        reel->slotItemTemplate = slotItemTemplate;
        // The whole-number division puts the middle row at 0: three rows start one step below it.
        reel->Initialize(rowCount, slotItemsData, itemOffsetYScale, slotRollTime, reverseRollTime,
                         -float(rowCount / 2) * step, this);
        reels.append(reel);
    }
}

void SlotMachineManager::Spin() {
    if (isRunning) {
        Log::Warning("Slot machine is already running");
        return;
    }
    if (reels.isEmpty()) throw Error("Slot machine not initialized");
    if (reels.size() != qsizetype(WinItemsIDs.size())) throw Error("WinItemsIndex must be same size with slots count!");
    const double now = Clock::GameSeconds();
    for (int i = 0; i < reels.size(); ++i) {
        reels[i]->Spin(WinItemsIDs[i], now + rollTimeAtStart + (i == 0 ? 0 : waitingReelSeconds));
    }
    isRunning = true;
}

void SlotMachineManager::SlotStopping() {
    OnSlotStopping.Execute(rollStoppingCount);
    // Wraps after the last reel, so the next spin counts from 0 again.
    rollStoppingCount = (rollStoppingCount + 1) % int(reels.size());
}

void SlotMachineManager::SlotRollComplete() {
    OnSlotCompleteEvent.Execute(rollDoneCount);
    ++rollDoneCount;
    if (rollDoneCount < reels.size()) {
        reels[rollDoneCount]->StartTime = Clock::GameSeconds() + timeBetweenSlots;
        return;
    }
    // Cleared before the event, so that listeners find the machine idle and may spin it again.
    isRunning = false;
    rollDoneCount = 0;
    // The reels rest where they stopped and stay in view until the next spin.
    OnSlotMachineCompleteEvent.Execute();
}

}  // namespace tessel::rewards
