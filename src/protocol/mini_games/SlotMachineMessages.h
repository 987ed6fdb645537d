#pragma once

#include "protocol/mini_games/MiniGameBases.h"

namespace tessel {

/// Asks for the reels and the pay table.
class SlotMachineConfigRequest : public AbstractSFSZoneRequest {
public:
    QString CMD() const override { return ServerZoneCmds::GET_SLOT_MACHINE_CONFIG; }
};

/// The reels and the pay table. Without stakes it offers a single one of 0.
class SlotMachineConfigViewModel : public BaseOfMiniGameBetableConfigViewModel {
public:
    static constexpr int ReelCount = 3;

    /// Symbols that pay a multiple of the stake.
    struct Combo {
        static Combo From(const SFSObject& data);

        /// A symbol id for each reel; -1 stands for any.
        std::vector<int> comboIndexes;
        int rewardCoefficient = 0;
    };

    /// The symbol ids along one reel.
    struct ItemIndexesInSlot {
        std::vector<int> itemIndexes;
    };

    /// The ways a combination can lie on the reels; none for an empty one. Throws when it is longer than the reels.
    static std::vector<Combo> GetPermIllusions(const Combo& combo);

    /// Those that pay, best first.
    std::vector<Combo> combos;
    /// A symbol's position here picks its picture.
    std::vector<int> itemIds;
    std::vector<ItemIndexesInSlot> slotItemIndexes;

private:
    void Parse(const SFSObject& data) override;
};

/// One spin.
class SlotMachinePlayRequest : public BaseOfMiniGamePlayRequest {
public:
    SlotMachinePlayRequest(int betIndex, int configIndex)
        : BaseOfMiniGamePlayRequest(configIndex), betIndex(betIndex) {}
    QString CMD() const override { return ServerZoneCmds::RUN_SLOT_MACHINE; }
    SFSObject Params() const override { return BaseOfMiniGamePlayRequest::Params().Put("betIndex", betIndex); }

    int betIndex;
};

/// Where the reels stop and what that pays.
class SlotMachineResponseViewModel : public BaseOfMiniGameResponseViewModel {
public:
    /// 0 for a loss.
    int rewardCoefficient = 0;
    /// A position along each reel.
    std::vector<int> itemIndexes;
    bool isBigWin = false;

private:
    void Parse(const SFSObject& data) override;
};

}  // namespace tessel
