#pragma once

#include "table/slots/ISlotController.h"
#include "table/slots/SlotGridLayout.h"

namespace tessel {

/// Holds cards in rows and columns, perhaps on several pages, and moves each card that it receives to its cell.
/// The pages are stacked: a row's number is page x rows + row.
class SlotController : public SceneNode, public ISlotController {
    Q_OBJECT
    QML_ELEMENT

public:
    using CardGroups = std::vector<std::vector<int>>;

    /// The cells that a drop would take, and how far the first card is from the first of them.
    struct Nearest {
        std::vector<SlotIndex> slotIndexes;
        float minDistance = std::numeric_limits<float>::max();
    };

    static constexpr float putSeconds = 0.5f;

    /// The scale of a card in a cell.
    SCENE_VALUE(float, slotScale, 1);
    /// Cards become children of the panel. Otherwise they keep their parent, which must be centred on the screen.
    SCENE_VALUE(bool, canChangeParent, false);
    /// The grid itself when left out.
    SCENE_OPTIONAL(QQuickItem, panel);
    /// Where cards go when they leave the panel.
    SCENE_OPTIONAL(QQuickItem, defaultParent);

    /// The cells are the one row of `slotsInLine`, children of the panel.
    SCENE_VALUE(bool, useRealSlots, true);
    SCENE_LIST(GamePlacement, slotsInLine);
    SCENE_OPTIONAL(SlotGridLayout, slotsGridLayoutGroup);
    SCENE_VALUE(bool, isRightGridLayoutGroup, false);

    /// Otherwise they are computed: from this child of the panel on, `offset` apart (y up).
    SCENE_OPTIONAL(QQuickItem, startTransform);
    SCENE_VALUE(QPointF, offset);
    SCENE_VALUE(float, pageWidth, 0);

    /// Builds the cells, all empty.
    virtual void SetSlots(int rowCount, int columnCount, int pageCount);
    /// Empties every cell without raising OnSlotsUpdated.
    virtual void Reset();
    void SetPuttableOnlyOne(SlotIndex index);

    int TotalRowCount() const { return totalRowCount; }
    int ColumnCount() const { return columnCount; }
    int RowCount() const { return PageCount > 0 ? totalRowCount / PageCount : 0; }

    /// In row order.
    const std::vector<Slot>& ActiveSlots() const { return activeSlots; }
    /// The cell that holds the card; for no card, the first empty one. Null when there is none.
    const Slot* GetSlot(const CardActor* card) const;
    /// Throws for an index outside the grid.
    const Slot& GetSlotByIndex(SlotIndex index) const { return activeSlots[PositionOf(index)]; }
    Slot& GetSlotByIndex(SlotIndex index) { return activeSlots[PositionOf(index)]; }
    QVector2D GetSlotPos(SlotIndex index) const { return GetSlotByIndex(index).Placement().Position(); }

    tessel::CardActors CardActors() const;
    std::vector<int> SelectedCardsIDs() const override { return CardActorUtils::Ids(CardActors()); }
    bool AnyEmptySlot() const override { return GetSlot(nullptr) != nullptr; }
    std::optional<SlotIndex> IndexOnSlot(const CardActor* card) const override;

    /// The runs of neighbouring cards, row by row.
    virtual CardGroups CardIdsBySlotGroup() const { return CardIdsBySlotGroup(std::nullopt); }
    /// The same, as if that card were not there.
    CardGroups CardIdsBySlotGroup(std::optional<int> excludeId) const;
    std::optional<std::vector<int>> FindGroupByCard(int cardId) const;
    /// A run of neighbouring cards and the cell of its first.
    struct Group {
        SlotIndex start;
        tessel::CardActors cards;
    };
    /// The same runs, row by row, from the left.
    std::vector<Group> LaidGroups() const;
    /// The first of that many empty cells side by side, with an empty cell or the row's end on either side, so that
    /// what is put there joins no neighbour: nearest the end of that row, else of the next rows.
    std::optional<SlotIndex> FindRoomApart(int length, int row) const;

    /// A visual put only moves the card; no cell changes.
    bool Put(std::optional<SlotIndex> index, CardActor* card, float animTime, bool isImmediately, bool isVisual);
    bool Put(const tessel::CardActors& cards, bool isForced, bool isShiftable) override;
    bool PutFirstEmptyCell(CardActor* card) override;
    bool PutNotChange(CardActor* card, float animTime, bool isImmediately) override;
    bool Remove(CardActor* card) override;
    void ClearSlot(Slot& slot);

    /// A cell for each position, side by side in one row, or none at all.
    Nearest FindNearest(const QList<QVector2D>& itemPoses, bool isShouldEmpty) const;
    /// A free cell that leaves a gap to the cards around it, where there is room for that.
    std::optional<SlotIndex> FindBestSlotIndex() const;
    /// The nearest cell of the row that the card could have: to the right if possible, else to the left.
    std::optional<SlotIndex> FindBestColumn(SlotIndex index, const CardActor* card) const;

    static QList<QVector2D> PositionsOf(const tessel::CardActors& cards);
    /// Screen pixels in canvas units.
    static QVector2D GetVectorOnScaledCanvas(float x, float y);

    /// An inactive grid offers no cell to a drop.
    bool IsActive = true;
    int PageCount = 0;
    Event<> OnSlotsUpdated;

protected:
    /// Whether the cards in the grid may be picked up.
    virtual bool IsPlayable() const { return true; }
    virtual QVector2D StartPos() const;

    QQuickItem* Panel() const { return panel ? panel : const_cast<SlotController*>(this); }

    /// For real cells: fits the panel behind the grid to that many cells, when the grid has a layout.
    void SetGridLayoutBgPanelSize(int rowCount, int columnCount);
    /// For real cells: the first columnCount of them are the active ones, the others are hidden.
    void SetStatus(int rowCount, int columnCount);

private:
    size_t PositionOf(SlotIndex index) const;
    void UseRealSlots(int count);
    void GenerateSlots(int rowCount);
    void MoveToCell(CardActor* card, SlotIndex index, float animTime, bool isVisual);
    std::vector<SlotIndex> FreeRunFrom(SlotIndex start, int length, bool isShouldEmpty) const;
    bool Insert(CardActor* card, SlotIndex target);
    std::optional<SlotIndex> CellToReturnTo(const CardActor* card) const;

    std::vector<Slot> activeSlots;
    int totalRowCount = 0;
    int columnCount = 0;
};

}  // namespace tessel
