/*
 * Fits the shared Okey table to the classic mode by giving the base class its slot group, finish
 * deck and sorting, and by setting the middle panel after the base has been enabled. It also
 * decides whether a hand may finish.
 */
#include "games/okey/classic/OkeyGameClassic.h"

#include "games/okey/rules/TileUtils.h"
#include "games/okey/rules/sorting/OkeyClassicSort.h"
#include "games/okey/table/OkeyInspectorElements.h"

namespace tessel::okey {

OkeyGameClassic::OkeyGameClassic(okey::OkeyInspectorElements* inspectorElements, ObjectPool* pool)
    : OkeyGame(inspectorElements, pool), sorting(std::make_shared<OkeyClassicSort>()) {}

void OkeyGameClassic::Enable() {
    OkeyGame::Enable();
    elements->okeyMiddlePanel->PanelState(OkeyMiddlePanelStates::Classic);
}

SlotControllerGroup* OkeyGameClassic::SlotControllerGroup() const {
    return elements->okeySlotControllerGroup;
}

GamePlacement* OkeyGameClassic::FinishDeckPlacement() const {
    return elements->okeyFinishDeckClassic;
}

bool OkeyGameClassic::IsValidHand(const TileGroups& hand, const QString& message) const {
    const auto isPair = [this](const Tiles& group) { return TileUtils::isPairSet(group, SpecialId()); };
    const auto isRunOrSet = [this](const Tiles& group) {
        return TileUtils::isSerialOkeyClassic(group, SpecialId()) || TileUtils::isMan(group, SpecialId());
    };
    // A hand of pairs is accepted at once, without the base check and whether or not the player is
    // going for pairs. A player who is going for pairs cannot finish with runs and sets.
    if (std::ranges::all_of(hand, isPair)) return true;
    return !AmGoingPair() && std::ranges::all_of(hand, isRunOrSet) && OkeyGame::IsValidHand(hand, message);
}

}  // namespace tessel::okey
