#pragma once

#include <QQmlComponent>

#include "platform/scene/SceneNode.h"
#include "platform/scene/widgets/Picture.h"

namespace tessel::rewards {

class SlotMachineManager;

/// One picture that the reels carry.
class SlotItemData : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    SlotItemData() = default;
    SlotItemData(QString name, QString sprite) : name(std::move(name)), sprite(std::move(sprite)) {}

    SCENE_VALUE(QString, name);
    SCENE_VALUE(QString, sprite);
};

/// One reel: a window over a column of cells that steps down one cell at a time and lifts the cell that leaves the
/// bottom back to the top. It stops when its middle row shows its target, with an overshoot and a bounce back.
class Slot : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    /// Given by the machine that builds the reel.
    SCENE_OPTIONAL(QQmlComponent, slotItemTemplate);
    /// The column that moves; the reel itself stays where the machine lays it out.
    SCENE_REF(SceneNode, strip);

public:
    void Initialize(int matrisRow, QList<SlotItemData*> pictures, float offsetY, float stepSeconds, float bounceSeconds,
                    float lowestY, SlotMachineManager* owner);
    /// Rolls until `StartTime`, then stops on the target.
    void Spin(int winnerID, double startTime);
    void FixSlotPosition();
    void Roll();

    double StartTime = 0;
    int winner = -1;
    int newItemIndex = 0;
    /// The picture that each cell shows.
    std::vector<int> spriteIndex;

    int ItemCount() const { return itemCountPerSlot; }
    int BottomIndex() const { return bottomObjIndex; }
    /// The cell in the row that decides.
    int CheckedIndex() const;
    /// The picture that the middle of the window shows, or -1.
    int ShownInMiddle() const;
    float Step() const { return templateHeight * (itemOffsetYScale + 1); }

private:
    friend class SlotMachineManager;

    void LoadItems();
    void CheckStop();
    void MoveUp();
    void ShowPicture(int cell, int picture);

    QList<SlotItemData*> itemDatas;
    QList<Picture*> slotItemsImages;
    QPointer<SlotMachineManager> manager;
    int itemCountPerSlot = 0;
    int bottomObjIndex = 0;
    int stopRow = 0;
    float slotRollTime = 0.1f;
    float reverseRollTime = 0.2f;
    float startYPoint = 0;
    float templateHeight = 0;
    float itemOffsetYScale = 0;
};

}  // namespace tessel::rewards
