#pragma once

#include "platform/system/Event.h"
#include "rewards/slot_machine/Slot.h"

namespace tessel::rewards {

/// The reels of the slot machine. The screen names each reel's target and spins; the reels roll together and stop
/// one after another from the left, and tell of each stop as it begins and of the end of the spin.
class SlotMachineManager : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_TEMPLATE(slotTemplate);
    SCENE_TEMPLATE(slotItemTemplate);
    /// The row that holds the reels.
    SCENE_REF(QQuickItem, slotsObject);
    SCENE_VALUE(float, slotRollTime, 0.08f);
    SCENE_VALUE(float, timeBetweenSlots, 0.35f);
    SCENE_VALUE(float, rollTimeAtStart, 1.2f);
    SCENE_VALUE(float, reverseRollTime, 0.18f);
    SCENE_VALUE(float, itemHeight, 100);

public:
    /// Builds the reels that are missing; those that exist keep their set-up.
    void Initialize(QList<SlotItemData*> itemDatas, float columns, float rows);
    void Spin();

    bool IsRunning() const { return isRunning; }
    const QList<Slot*>& Slots() const { return reels; }
    float ItemOffsetYScale() const { return itemOffsetYScale; }

    /// One target picture for each reel.
    std::vector<int> WinItemsIDs;

    Event<> OnSlotMachineCompleteEvent;
    Event<int> OnSlotStopping;
    Event<int> OnSlotCompleteEvent;

private:
    friend class Slot;

    void SlotStopping();
    void SlotRollComplete();

    QList<SlotItemData*> slotItemsData;
    QList<Slot*> reels;
    float itemOffsetYScale = 0;
    bool isRunning = false;
    int rollDoneCount = 0;
    int rollStoppingCount = 0;
};

}  // namespace tessel::rewards
