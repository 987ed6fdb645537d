/*
 * Rolls one reel as a loop of short tweens: Roll lowers the strip by one step, and CheckStop then
 * either lifts the lowest cell to the top and rolls again, or stops. The strip sinks further with
 * each step while the cells climb within it, until Spin puts both back. The manager can move
 * StartTime while the reel rolls, since it is read again after each step.
 */
#include "rewards/slot_machine/Slot.h"

#include "platform/scene/Templates.h"
#include "platform/scene/animation/Tween.h"
#include "platform/system/Clock.h"
#include "rewards/slot_machine/SlotMachineManager.h"

namespace tessel::rewards {

namespace {

// Wraps negative indexes too: -1 of 5 gives (-1 + 5) % 5 = 4. An empty list gives 0.
int Cyclic(int index, int count) {
    return count > 0 ? (index % count + count) % count : 0;
}

}  // namespace

void Slot::Initialize(int matrisRow, QList<SlotItemData*> pictures, float offsetY, float stepSeconds,
                      float bounceSeconds, float lowestY, SlotMachineManager* owner) {
    stopRow = (matrisRow + 1) / 2;
    // Two cells more than the window shows: three rows use five cells, so one can leave below
    // while another waits above.
    itemCountPerSlot = matrisRow + 2;
    itemDatas = std::move(pictures);
    itemOffsetYScale = offsetY;
    slotRollTime = stepSeconds;
    reverseRollTime = bounceSeconds;
    startYPoint = lowestY;
    manager = owner;
    LoadItems();
}

void Slot::LoadItems() {
    newItemIndex = 0;
    spriteIndex.assign(itemCountPerSlot, 0);
    for (int cell = 0; cell < itemCountPerSlot; ++cell) {
        auto* image = Instantiate<Picture>(slotItemTemplate, strip);
        image->setObjectName(QString("item_%1").arg(cell));
        if (cell == 0) templateHeight = float(image->height());
        slotItemsImages.append(image);
    }
    // A second pass, because Step() needs the templateHeight that the first one measured.
    for (int cell = 0; cell < itemCountPerSlot; ++cell) {
        slotItemsImages[cell]->SetPosition({0, startYPoint + Step() * float(cell)});
        ShowPicture(cell, newItemIndex);
        newItemIndex = Cyclic(newItemIndex + 1, int(itemDatas.size()));
    }
    bottomObjIndex = 0;
}

void Slot::ShowPicture(int cell, int picture) {
    spriteIndex[cell] = picture;
    if (picture >= 0 && picture < itemDatas.size())
        slotItemsImages[cell]->SetSprite(Sprite(itemDatas[picture]->sprite));
}

// Meant for the moment after a roll and before MoveUp. With three rows the cells then stand at -2,
// -1, 0, 1 and 2 steps, so the third from the bottom is in the middle.
int Slot::CheckedIndex() const {
    return stopRow == 0 ? bottomObjIndex : Cyclic(bottomObjIndex + 2, itemCountPerSlot);
}

int Slot::ShownInMiddle() const {
    for (int cell = 0; cell < itemCountPerSlot; ++cell) {
        const float y = strip->Position().y() + slotItemsImages[cell]->Position().y();
        if (std::abs(y) < Step() / 2) return spriteIndex[cell];
    }
    return -1;
}

void Slot::Spin(int winnerID, double startTime) {
    StartTime = startTime;
    winner = winnerID;
    newItemIndex = 0;
    FixSlotPosition();
    Roll();
}

void Slot::FixSlotPosition() {
    // A move still running would carry the strip away from its reset place, and its completion
    // would go on rolling.
    Tweens::KillAll(strip);
    strip->SetPosition({0, 0});
    for (int cell = 0; cell < itemCountPerSlot; ++cell)
        slotItemsImages[cell]->SetPosition({0, startYPoint + Step() * float(cell)});
    bottomObjIndex = 0;
}

void Slot::Roll() {
    const float y = strip->Position().y() - Step();
    Tweens::MoveY(strip, y, slotRollTime).SetEase(Ease::Linear).OnComplete(Guarded(this, [this] { CheckStop(); }));
}

void Slot::CheckStop() {
    // A target that no picture carries would never come round: such a reel stops wherever its turn finds it.
    const bool isKnown = winner >= 0 && winner < itemDatas.size();
    const bool isShown = !isKnown || spriteIndex[CheckedIndex()] == winner;
    if (Clock::GameSeconds() < StartTime || !isShown) {
        MoveUp();
        Roll();
        return;
    }
    manager->SlotStopping();
    const float y = strip->Position().y();
    // A quarter step in a quarter of the step time keeps the rolling speed, so the reel does not
    // jerk before it bounces.
    const float overshoot = Step() / 4;
    Tweens::Sequence(strip)
        .Append(Tweens::MoveY(strip, y - overshoot, slotRollTime / 4).SetEase(Ease::Linear))
        .Append(Tweens::MoveY(strip, y, reverseRollTime).SetEase(Ease::Linear))
        .OnComplete(Guarded(this, [this] {
            // Leaves the cells at rest in the window's rows before the manager hears that the reel
            // is done.
            MoveUp();
            if (manager) manager->SlotRollComplete();
        }));
}

// The strip has just dropped one step, so the lowest cell goes one step above the highest.
// Pictures are fed in list order, so a target within the list comes round in time.
void Slot::MoveUp() {
    const int top = Cyclic(bottomObjIndex - 1, itemCountPerSlot);
    const float topY = slotItemsImages[top]->Position().y();
    slotItemsImages[bottomObjIndex]->SetPosition({0, topY + Step()});
    ShowPicture(bottomObjIndex, newItemIndex);
    newItemIndex = Cyclic(newItemIndex + 1, int(itemDatas.size()));
    bottomObjIndex = Cyclic(bottomObjIndex + 1, itemCountPerSlot);
}

}  // namespace tessel::rewards
