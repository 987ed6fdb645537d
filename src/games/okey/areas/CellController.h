#pragma once

#include <QPointer>
#include <QQmlComponent>

#include "app/pools/ObjectPool.h"
#include "games/okey/areas/TileGroup.h"
#include "table/seats/PlayerActorOkeySubModule.h"
#include "table/slots/SlotController.h"

namespace tessel {
class PlayerActor;
}

namespace tessel::okey {

using OpenHandItems = std::vector<OpenHandItem>;
using AddCardItems = std::vector<AddCardItem>;
using ReplaceCardItems = std::vector<ReplaceCardItem>;

/// The part of an Okey 101 table where everybody's runs and sets, or everybody's pairs, lie open.
///
/// A visual lay only moves tiles, ahead of the server's answer. The confirmed lay that follows records them.
class CellController : public SlotController {
    Q_OBJECT
    QML_ELEMENT
    SCENE_TEMPLATE(highlightTemplate);
    /// The area's position and scale in each layout. The area follows its layout's place when that moves. The
    /// expanded view uses the place of my turn, so the groups look the same in both.
    SCENE_REF(QQuickItem, defaultTurnRect);
    SCENE_REF(QQuickItem, myTurnRect);
    /// How many rows of a page, and how many pages, hold a tile: the last one in use counts, and the empty ones before.
    SCENE_STATE(int, usedRows, SetUsedRows, 0);
    SCENE_STATE(int, usedPages, SetUsedPages, 0);

public:
    SCENE_ENUM(CellType, type, CellType::None);

    static CellType GetCellTypeByCards(TileSpan ids, int specialId);

    void Reset() override;
    using SlotController::CardIdsBySlotGroup;
    CardGroups CardIdsBySlotGroup() const override;
    bool ContainsGroupIndex(int groupIndex) const { return groups.contains(groupIndex); }

    // Laying.
    using SlotController::Put;
    void Put(const OpenHandItems& openHandItems, PlayerActor* playerActor, bool isVisual, float animTime,
             bool isImmediately);
    /// The player's drop on a marked slot, which raises OnAddCard or OnReplaceCard.
    bool Put(const tessel::CardActors& cards, bool isForced, bool isShiftable) override;
    /// Both tell whether the tile had a slot to go to.
    bool AddCard(const AddCardItem& item, bool isVisual, float animTime);
    bool ReplaceCard(const ReplaceCardItem& item, bool isVisual, float animTime);
    tessel::CardActors CollectGroups(const std::vector<int>& groupIndexes);
    void ResetAddCardRestricts();
    /// The slot `offset` beyond the one next to that end.
    std::optional<SlotIndex> GetSlotIndex(int groupIndex, ADD_WAY addWay, int offset) const;
    std::optional<int> GetIndexInGroup(const ReplaceCardItem& item) const;

    // Searching. The items passed in count as laid already.
    /// How an add search chooses.
    struct AddRules {
        /// Leaves okeys out, and gives each tile one place only.
        bool skipOkey = false;
        /// Keeps to the limit on each end.
        bool useRestrict = true;
        bool addUntilStayOneCard = false;
    };
    AddCardItems GetCardsCanBeAdded(const tessel::CardActors& cardActors, const ReplaceCardItems& replaceCardItems,
                                    AddRules rules);
    /// Appends to `replaceCardItems`.
    void GetCardsCanReplace(const tessel::CardActors& cardActors, ReplaceCardItems& replaceCardItems,
                            const AddCardItems& addCardItems) const;

    // Looks.
    /// Marks the slots that would take the tile. Only they accept a drop.
    void ShowHighlight(CardActor* cardActor);
    void ClearHighlight();
    void CellPanelStatus(bool isMyTurn, float duration);
    void UpdateSibling() { SetAsLastSibling(); }

    int SpecialId = -1;
    /// The item's group index is -1 when no recorded group lies there.
    Event<AddCardItem> OnAddCard;
    Event<ReplaceCardItem> OnReplaceCard;

protected:
    void OnCreated() override;
    bool IsPlayable() const override { return false; }

private:
    void MoveTo(QQuickItem* place, float duration);
    void FollowPlace();
    void MeasureUse();
    bool PutGroup(const OpenHandItem& item, bool isVisual, float animTime, bool isImmediately);
    int StartColumn(const Tiles& group) const;
    void PutLineGroup(const tessel::CardActors& cards, bool isVisual, float animTime, bool isImmediately);
    void RecordOpening(const TileGroups& opened, PlayerActor* playerActor) const;
    int GetGroupIndex(SlotIndex slot) const;
    int GroupHolding(const CardActor* card) const;
    ADD_WAY GetAddWay(SlotIndex slot) const;
    std::optional<SlotIndex> SlotOfOkey(const ReplaceCardItem& item) const;
    void Mark(std::optional<SlotIndex> slot);

    Tiles IdsAfter(int groupIndex, const ReplaceCardItems& swaps, const AddCardItems& adds) const;
    void FindPlaces(CardActor* tile, const ReplaceCardItems& swaps, AddRules rules, AddCardItems& found);
    /// The add that `tile` would make at that end of the group, whose ids are `ids` with this search's changes.
    std::optional<AddCardItem> TryAddToGroup(int groupIndex, const Tiles& ids, CardActor* tile, ADD_WAY addWay) const;
    bool IsCompatibleWithGroup(const Tiles& ids, int tileId, ADD_WAY addWay) const;

    /// Where the next group goes.
    int currentRowCount = 0;
    int currentColumnCount = 0;
    /// By the server's index.
    std::map<int, TileGroup> groups;
    std::unique_ptr<ObjectPool> highlightPool;
    /// The layout's place that the area stands at, and the watch on it.
    QPointer<QQuickItem> place;
    std::vector<QMetaObject::Connection> placeMoves;
};

}  // namespace tessel::okey
