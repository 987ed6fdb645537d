/*
 * Adds up the friends each account invites and, whenever the count reaches a full set, announces
 * the rewards and keeps the remainder towards the next one. The counts live in memory, by account
 * id.
 */
#include "devserver/DevServer.h"

namespace tessel::devserver {

namespace {

/// Counts the Facebook friends that a player invited, and pays for each full set.
class InvitationsFeature : public Feature {
public:
    explicit InvitationsFeature(DevServer& server) : Feature(server) {
        server.OnCommand("setinvitation", this, &InvitationsFeature::Invited);
        server.OnCommand("fb_friend_permission_granted", [](Account&, const SFSObject&) {});
    }

private:
    int FriendsPerReward() const {
        const auto settings = server.fixtures.Require<SFSObject>("settings").Get<SFSObject>("invitationSettings");
        // At least 1, since Invited divides by this number.
        return std::max(1, settings.Get<int>("friendCountForReward"));
    }

    void Invited(Account& sender, const SFSObject& params) {
        // A reference into the map, zero for a new account, so the changes below are stored at
        // once.
        int& count = notClaimed[sender.DbId()];
        count += int(params.Require<QStringList>("to").size());
        const int perReward = FriendsPerReward();
        if (count < perReward) return sender.Push("setinvitation", {{"notClaimedInvitationCount", count}});
        // With 5 friends per reward, 11 invitations give 2 rewards and leave 1.
        const int rewards = count / perReward;
        count %= perReward;
        sender.Push("setinvitedfriendreward", {{"rewardCount", rewards},
                                               {"oneRewardAmount", 5000},
                                               {"friendCountForReward", perReward},
                                               {"notClaimedInvitationCount", count}});
    }

    std::map<int, int> notClaimed;
};

const RegisterFeature<InvitationsFeature> registration;

}  // namespace

}  // namespace tessel::devserver
