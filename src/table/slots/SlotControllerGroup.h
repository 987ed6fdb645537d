#pragma once

#include "table/slots/SlotController.h"

namespace tessel {

/// Cells in one grid of a group.
struct SlotGroupIndex {
    std::vector<SlotIndex> slotIndexes;
    SlotController* slotController = nullptr;
};

/// Several grids that act as one. A drop goes to the nearest of those that are active.
class BaseOfSlotControllerGroup : public SceneNode, public ISlotController {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Drops look for empty cells only.
    SCENE_VALUE(bool, isShouldEmptyOnDrag, true);

    void SetSlotControllers(const QList<SlotController*>& grids) { controllers = grids; }
    QList<SlotController*> SlotControllers() const { return controllers.value_or(QList<SlotController*>()); }
    const QList<SlotController*>& ActiveSlotControllers() const { return activeSlotControllers; }

    /// A size for each grid, in order. Those with any cells become the active ones.
    void SetSlots(const std::vector<PageSlotIndex>& sizes);
    virtual void Reset();

    std::vector<int> SelectedCardsIDs() const override;
    bool AnyEmptySlot() const override;
    std::optional<SlotIndex> IndexOnSlot(const CardActor* card) const override;
    /// Both are null for a card that no grid holds.
    const Slot* GetSlot(const CardActor* card) const;
    SlotController* GetSlotController(const CardActor* card) const;
    std::optional<SlotGroupIndex> FindNearest(const QList<QVector2D>& positions, bool isShouldEmpty) const;

    bool Remove(CardActor* card) override;
    bool PutFirstEmptyCell(CardActor* card) override;
    bool Put(const CardActors& cards, bool isForced, bool isShiftable) override;
    /// Into the first active grid.
    bool Put(std::optional<SlotIndex> index, CardActor* card, float animTime, bool isImmediately, bool isVisual);
    bool PutNotChange(CardActor* card, float animTime, bool isImmediately) override;

    Event<> OnSlotsUpdated;

private:
    bool AnnounceIf(bool hasChanged);

    std::optional<QList<SlotController*>> controllers;
    QList<SlotController*> activeSlotControllers;
};

/// A group whose template lists its grids.
class SlotControllerGroup : public BaseOfSlotControllerGroup {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(SlotController, slotControllers);

public:
    void SetControllers() { SetSlotControllers(slotControllers); }
    QList<SlotController*> GetSlotControllers(const QString& tag) const;
};

}  // namespace tessel
