#pragma once

#include "protocol/buddies/BuddyRequestViewModel.h"
#include "protocol/notifications/INotification.h"

namespace tessel {

class BlockUnblockUserRequest;
class BuddyAddRemoveViewModel;
class ClearNewBuddyRequest;
class SetBuddyRequestResultRequest;

/// The friend requests that wait for an answer, and the buddies added since the player last looked.
class FriendRequestNotifications : public INotification {
public:
    using Request = std::shared_ptr<BuddyRequestViewModel>;

    FriendRequestNotifications();
    void Parse(const SFSObject& data) override;
    void Dispose() override { listening.Clear(); }

    /// Leaves out those from blocked players.
    std::vector<Request> Requests() const;
    /// May hold an id twice.
    const std::vector<int>& NewBuddyDbIds() const { return newBuddyDbIds; }
    bool IsNewBuddy(int dbId) const;

private:
    void OnAddFriendNotification(const Request& request) { requests.push_back(request); }
    void OnSetBuddyRequestResult(const SetBuddyRequestResultRequest& answer);
    void OnBlockUnblockUser(const BlockUnblockUserRequest& block);
    void OnBuddyAdd(const BuddyAddRemoveViewModel& change);
    void OnBuddyRemove(const BuddyAddRemoveViewModel& change);
    void OnClearNewBuddies(const ClearNewBuddyRequest& request);

    Subscriptions listening;
    std::vector<Request> requests;
    std::vector<int> newBuddyDbIds;
};

}  // namespace tessel
