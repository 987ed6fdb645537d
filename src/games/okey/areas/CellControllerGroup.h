#pragma once

#include "games/okey/areas/CellController.h"
#include "table/slots/SlotControllerGroup.h"

namespace tessel::okey {

/// All the areas of opened groups, as the Okey 101 table addresses them.
class CellControllerGroup : public BaseOfSlotControllerGroup {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetCellControllers(const QList<CellController*>& areas, float animTime);
    void SetSpecialId(int id);
    void ResetCellControllers();

    /// Into the area for the first group's kind.
    void OpenHand(const OpenHandItems& groups, PlayerActor* playerActor, bool isVisual, bool isImmediately);
    /// Items of a group that no area has are skipped.
    void AddCards(const AddCardItems& addCardItems, bool isVisual);
    void ReplaceCards(const ReplaceCardItems& replaceCardItems, bool isVisual);
    CardActors CollectGroups(const std::vector<int>& groupIndexes);
    void ResetAddCardRestricts();

    /// Both take the tiles that they use out of `cardActors`.
    AddCardItems GetCardsCanBeAdded(CardActors& cardActors, const ReplaceCardItems& replaceCardItems,
                                    CellController::AddRules rules);
    ReplaceCardItems GetCardsCanBeReplace(CardActors& cardActors, ReplaceCardItems replaceCardItems,
                                          const AddCardItems& addCardItems);
    bool IsMeldableCardActor(CardActor* cardActor, bool isBoardHasSingleTile);
    bool IsReplacableCardActor(CardActor* cardActor);
    /// Whether any seat has opened with pairs.
    static bool HasAnyPairCell();

    void ShowHighLightOnSlots(CardActor* cardActor);
    void ClearHighlightOnSlots();
    void CellPanelStatus(bool isMyTurn, float duration);
    /// Whether the areas take drops.
    void SetStatus(bool status);

    Event<AddCardItem> OnAddCard;
    Event<ReplaceCardItem> OnReplaceCard;

private:
    CellController* AreaOf(int groupIndex) const;
    void ForwardAdd(const AddCardItem& item) { OnAddCard.Execute(item); }
    void ForwardReplace(const ReplaceCardItem& item) { OnReplaceCard.Execute(item); }

    QList<CellController*> cellControllers;
    float animationTime = 1;
    int specialId = -1;
    Subscriptions listening;
};

}  // namespace tessel::okey
