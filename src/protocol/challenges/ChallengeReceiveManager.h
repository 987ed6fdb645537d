#pragma once

#include <memory>
#include <vector>

#include "platform/system/Callback.h"

namespace tessel {

class AcceptChallengeRequest;
class ReceiveChallengeViewModel;
class RejectChallengeRequest;

/// Keeps received challenges until they are answered or expire. It is made before any screen, so that screens which
/// hear the same messages find it up to date.
class ChallengeReceiveManager : public Tracked {
public:
    using Challenge = std::shared_ptr<ReceiveChallengeViewModel>;

    ChallengeReceiveManager();

    /// Private ones first, newest first; then public ones, oldest first. Reading drops those that expired.
    const std::vector<Challenge>& Challenges();
    std::vector<Challenge> PrivateChallenges() { return ChallengesOfKind(true); }
    std::vector<Challenge> PublicChallenges() { return ChallengesOfKind(false); }

    /// In seconds.
    float PrivateChallengeLifeTime() const;
    float PublicChallengeLifeTime() const;
    /// Seconds on the real-time clock.
    double GetExpiredTime(const ReceiveChallengeViewModel& challenge) const;

    void RemoveExpiredChallenges();
    /// Removes that player's first challenge only.
    void RemoveChallengeByDbId(int dbId);

private:
    std::vector<Challenge> ChallengesOfKind(bool isPrivate);
    void OnReceiveChallenge(const Challenge& challenge);
    void OnAcceptChallenge(const AcceptChallengeRequest& request);
    void OnRejectChallenge(const RejectChallengeRequest& request);
    void Clear() { challenges.clear(); }

    std::vector<Challenge> challenges;
};

}  // namespace tessel
