#pragma once

#include <functional>
#include <optional>

#include "devserver/Feature.h"

namespace tessel::devserver {

/// The wheels, the daily bonuses and the codes. The server draws every outcome; tests may fix them.
class RewardsFeature : public Feature {
public:
    explicit RewardsFeature(DevServer& server);

    struct Script {
        /// The slice that the next spins stop on; random without one.
        std::optional<int> wheelIndex;
        /// The hours until the next free spin after a claim.
        double freeSpinHours = 4;
        /// Overrides the result of the next redeemed code.
        std::optional<int> redeemResult;
    } script;

    /// Moves a mission of the account to `progress`; at its target the server grants its reward.
    void ProgressMission(Account& account, int missionId, qint64 progress);
    /// Adds one to every mission of that type that runs now and, with `counts`, is one that counts this.
    void CountMission(Account& account, int missionType,
                      const std::function<bool(const SFSObject& mission)>& counts = {});

private:
    void RunFreeWheel(Account& sender, const SFSObject& params);
    void ClaimFreeWheel(Account& sender, const SFSObject& params);
    void RunSpecialWheel(Account& sender, const SFSObject& params);
    void ClaimDailyReward(Account& sender, const SFSObject& params);
    void OpenLuckyChest(Account& sender, const SFSObject& params);
    void GetBonus(Account& sender, const SFSObject& params);
    void InviteEligibility(Account& sender, const SFSObject& params);
    void Redeem(Account& sender, const SFSObject& params);

    int WheelIndex(const SFSArray& slices);
    /// The prize of the last free spin of each player, by database id.
    std::map<int, SFSObject> pendingFreePrizes;
};

}  // namespace tessel::devserver
