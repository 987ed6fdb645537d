#pragma once

#include "games/okey/table/OkeyGame.h"

namespace tessel::okey {

/// Classic Okey: the first to arrange a whole rack into runs and sets, or into pairs, wins the hand.
class OkeyGameClassic : public OkeyGame {
public:
    OkeyGameClassic(okey::OkeyInspectorElements* inspectorElements, ObjectPool* pool);

    GAME_TYPES GameMode() const override { return GAME_TYPES::OKEY_CLASSIC; }
    void Enable() override;
    bool IsValidHand(const TileGroups& hand, const QString& message) const override;

protected:
    tessel::SlotControllerGroup* SlotControllerGroup() const override;
    GamePlacement* FinishDeckPlacement() const override;
    std::shared_ptr<const BaseOfSorting> BestHandSorting() const override { return sorting; }

private:
    std::shared_ptr<const BaseOfSorting> sorting;
};

}  // namespace tessel::okey
