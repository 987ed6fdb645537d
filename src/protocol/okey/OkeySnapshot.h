#pragma once

#include "protocol/okey/OkeyOpeningMessages.h"
#include "protocol/table/BaseOfSyncGameStateViewModel.h"

namespace tessel::okey {

/// The whole state of a running Okey table.
class SyncGameStateViewModel : public BaseOfSyncGameStateViewModel, public OpeningMinimums {
public:
    class PlayerState : public BasePlayerState {
    public:
        /// The seat's discards.
        std::vector<int> stack;
        bool isGoingPair = false;
        int openHandScore = 0;

    private:
        void Parse(const SFSObject& data) override;
    };

    /// A group on the table, with the seat that opened it.
    struct OpenedGroup {
        static OpenedGroup From(const SFSObject& data);

        OpenHandItem item;
        int playerId = 0;
    };

    std::vector<std::shared_ptr<PlayerState>> PlayerStates() const { return PlayerStatesAs<PlayerState>(); }

    int middleCardId = 0;
    int deckSize = 0;
    std::vector<int> specialCardIds;
    std::vector<OpenedGroup> openHandItems;

private:
    void Parse(const SFSObject& data) override;
};

}  // namespace tessel::okey
