/*
 * Holds the open friend requests and the ids of new buddies. It listens from construction on, so
 * events can change both lists before Parse runs. Answers remove requests, while blocking only
 * changes the status on one, and Requests() filters by that status on each call.
 */
#include "protocol/notifications/FriendRequestNotifications.h"

#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "net/SFSUtils.h"
#include "platform/system/Error.h"
#include "protocol/buddies/BuddyRequests.h"
#include "protocol/buddies/TesselBuddy.h"

namespace tessel {
namespace {

// Erases at most one match and ignores a missing id: removing 4 from 4, 7, 4 leaves 7, 4. Key
// tells which member to compare when the list holds objects and not plain ids.
template <class List, class Key = std::identity>
void RemoveFirst(List& list, int id, Key key = {}) {
    const auto found = std::ranges::find(list, id, key);
    if (found != list.end()) list.erase(found);
}

}  // namespace

FriendRequestNotifications::FriendRequestNotifications() {
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(hub.OnAddFriendNotification, this, &FriendRequestNotifications::OnAddFriendNotification);
    listening.Add(hub.OnSetBuddyRequestResult, this, &FriendRequestNotifications::OnSetBuddyRequestResult);
    listening.Add(hub.OnBlockUnblockUser, this, &FriendRequestNotifications::OnBlockUnblockUser);
    listening.Add(hub.OnBuddyAdd, this, &FriendRequestNotifications::OnBuddyAdd);
    listening.Add(hub.OnBuddyRemove, this, &FriendRequestNotifications::OnBuddyRemove);
    listening.Add(hub.OnClearNewBuddies, this, &FriendRequestNotifications::OnClearNewBuddies);
}

void FriendRequestNotifications::Parse(const SFSObject& data) {
    // Replaces the ids, whereas the requests below are appended. Read before the check that can
    // throw, so the ids are kept even when the request list is missing.
    newBuddyDbIds = ReadOr<std::vector<int>>(data, "newBuddyDbIds");
    const auto list = data.Find<SFSArray>("friendRequestList");
    if (!list) throw Error("GetSFSArray  friendRequestList is NULL");
    for (const sfs::SFSValue& entry : *list)
        requests.push_back(MakeResponse<BuddyRequestViewModel>(entry.As<SFSObject>()));
}

std::vector<FriendRequestNotifications::Request> FriendRequestNotifications::Requests() const {
    std::vector<Request> shown = requests;
    // Filters a copy; the blocked requests stay stored, so unblocking the sender brings them back.
    std::erase_if(shown, [](const Request& request) { return request->IsUserBlocked(); });
    return shown;
}

bool FriendRequestNotifications::IsNewBuddy(int dbId) const {
    return std::ranges::count(newBuddyDbIds, dbId) > 0;
}

void FriendRequestNotifications::OnSetBuddyRequestResult(const SetBuddyRequestResultRequest& answer) {
    // Answers name requests by their own id, unlike blocking, which looks them up by the sender's.
    for (const int id : answer.ids) RemoveFirst(requests, id, &BuddyRequestViewModel::Id);
}

void FriendRequestNotifications::OnBlockUnblockUser(const BlockUnblockUserRequest& block) {
    const auto request = std::ranges::find(requests, block.dbId, &BuddyRequestViewModel::senderDbId);
    // Changes the shared object, so whoever holds this request sees the new status too.
    if (request != requests.end()) (*request)->blockStatus = block.status;
}

void FriendRequestNotifications::OnBuddyAdd(const BuddyAddRemoveViewModel& change) {
    newBuddyDbIds.push_back(change.TesselBuddy()->DbId());
}

void FriendRequestNotifications::OnBuddyRemove(const BuddyAddRemoveViewModel& change) {
    RemoveFirst(newBuddyDbIds, change.TesselBuddy()->DbId());
}

void FriendRequestNotifications::OnClearNewBuddies(const ClearNewBuddyRequest& request) {
    for (const int dbId : request.dbIds) RemoveFirst(newBuddyDbIds, dbId);
}

}  // namespace tessel
