/*
 * Registers the slot machine's two commands and parses their replies: the pay table with its
 * reels, and the result of a spin. It also expands a combination shorter than the reels into the
 * placements it can take, with -1 on the reel left open.
 */
#include "protocol/mini_games/SlotMachineMessages.h"

#include "net/CommandRegistry.h"
#include "net/SFSUtils.h"
#include "platform/system/Error.h"

namespace tessel {
namespace {

const CommandFamily slotMachine([](CommandRegistry& commands, SFSObserver& hub) {
    commands.AddResponse(ServerZoneCmds::GET_SLOT_MACHINE_CONFIG, hub.OnSlotMachineConfig);
    commands.AddResponse(ServerZoneCmds::RUN_SLOT_MACHINE, hub.OnRunSlotMachine);
});

using Combo = SlotMachineConfigViewModel::Combo;

// A missing list becomes three zeros. One that is present keeps its own length, so callers can't
// count on three entries.
std::vector<int> ReadPerReel(const SFSObject& data, QAnyStringView key) {
    return ReadOr(data, key, std::vector<int>(SlotMachineConfigViewModel::ReelCount, 0));
}

}  // namespace

Combo Combo::From(const SFSObject& data) {
    return {.comboIndexes = ReadPerReel(data, "combo"), .rewardCoefficient = ReadOr(data, "rewardCoefficient", 0)};
}

std::vector<Combo> SlotMachineConfigViewModel::GetPermIllusions(const Combo& combo) {
    const int length = int(combo.comboIndexes.size());
    if (length == 0) return {};
    if (length == ReelCount) return {combo};
    if (length > ReelCount) throw Error("Combo index count cant be higher than 3");

    std::vector<Combo> placements;
    for (int firstReel = 0; firstReel < ReelCount; ++firstReel) {
        std::vector<int> symbols(ReelCount, -1);
        // The modulo wraps the run past the last reel. Symbols 4, 5 give 4 5 -1, then -1 4 5, then
        // 5 -1 4, all with the same coefficient.
        for (int i = 0; i < length; ++i) symbols[(firstReel + i) % ReelCount] = combo.comboIndexes[i];
        placements.push_back({symbols, combo.rewardCoefficient});
    }
    return placements;
}

void SlotMachineConfigViewModel::Parse(const SFSObject& data) {
    BaseOfMiniGameBetableConfigViewModel::Parse(data);
    combos = SFSUtils::GetArray(ReadOr<SFSArray>(data, "combos"), Combo::From);
    // A combination sent without a coefficient was read as 0, so it is dropped here as well.
    std::erase_if(combos, [](const Combo& combo) { return combo.rewardCoefficient <= 0; });
    std::ranges::stable_sort(combos, std::greater(), &Combo::rewardCoefficient);

    betAmounts = ReadOr(data, "betAmounts", std::vector<qint64>{0});
    // Strips are appended, so the list must be empty beforehand.
    for (const std::vector<int>& strip : SFSUtils::GetTwoDimensionalIntList(ReadOr<SFSArray>(data, "slots"))) {
        slotItemIndexes.push_back({strip});
    }
    itemIds = ReadOr(data, "itemIds", std::vector<int>{0});
}

void SlotMachineResponseViewModel::Parse(const SFSObject& data) {
    BaseOfMiniGameResponseViewModel::Parse(data);
    rewardCoefficient = ReadOr(data, "rewardCoefficient", 0);
    itemIndexes = ReadPerReel(data, "itemsIndexes");
    isBigWin = ReadOr(data, "ib", false);
}

}  // namespace tessel
