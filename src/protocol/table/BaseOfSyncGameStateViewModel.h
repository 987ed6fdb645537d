#pragma once

#include "net/ServerResponse.h"
#include "protocol/table/PlayerScore.h"

namespace tessel {

/// The whole state of a running table, sent when the player enters it or comes back.
class BaseOfSyncGameStateViewModel : public ServerResponse {
public:
    /// One seat. Each family derives its own PlayerState.
    class BasePlayerState : public ServerResponse {
    public:
        bool HasGift() const { return gift > 0; }

        int playerId = 0;
        int gift = 0;
        std::vector<RoundScore> scores;
        bool hasPot = false;
        RoundScore currentRoundScore;

    protected:
        void Parse(const SFSObject& data) override;
    };

    /// In display order; absent for a spectator.
    std::optional<std::vector<int>> ownCards;
    int currentPlayerId = 0;
    int cardDealerPlayerId = 0;
    std::vector<std::shared_ptr<BasePlayerState>> playerStates;
    int availableMovesRemainingTime = 0;
    int availableMovesTotalTime = 0;

protected:
    void Parse(const SFSObject& data) override;
    /// A time in milliseconds: ten seconds when missing, never negative.
    static int ReadTime(const SFSObject& data, QAnyStringView key);

    template <class State>
    void ParsePlayerStates(const SFSObject& data) {
        for (const sfs::SFSValue& seat : data.Require<SFSArray>("playerGameStates")) {
            playerStates.push_back(MakeResponse<State>(seat.As<SFSObject>()));
        }
    }

    template <class State>
    std::vector<std::shared_ptr<State>> PlayerStatesAs() const {
        std::vector<std::shared_ptr<State>> states;
        for (const auto& seat : playerStates) {
            if (auto state = std::dynamic_pointer_cast<State>(seat)) states.push_back(std::move(state));
        }
        return states;
    }
};

}  // namespace tessel
