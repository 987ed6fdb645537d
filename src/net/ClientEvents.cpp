/*
 * Unpacks the client's raw events into typed view models, one ParseEvent for each shape of event.
 * Keys that may be absent are read with Find, which yields an optional, and the others with Get.
 * Some fields are read only when an earlier one calls for them, so the order inside those methods
 * matters.
 */
#include "net/ClientEvents.h"

#include <algorithm>

#include "app/vocabulary/VariableNames.h"
#include "protocol/buddies/TesselBuddy.h"

namespace tessel {
namespace {

bool ContainsAny(const QStringList& changed, const QStringList& names) {
    // One shared name is enough; if either list is empty, the answer is false.
    return std::ranges::any_of(names, [&](const QString& name) { return changed.contains(name); });
}

}  // namespace

void ConnectionViewModel::ParseEvent(const BaseEvent& event) {
    success = event.Get<bool>("success");
    // The message is read only on failure and stays empty after a success.
    if (!success) errorMessage = event.Find<QString>("errorMessage").value_or("");
}

void ConnectionLostViewModel::ParseEvent(const BaseEvent& event) {
    reason = event.Get<QString>("reason");
}

void LoginViewModel::ParseEvent(const BaseEvent& event) {
    // An answer without the flag counts as a successful login.
    success = event.Find<bool>("success").value_or(true);
    // Two levels can be empty: without a data object, data itself stays unset; with one that lacks
    // the token, data is set but its refreshToken is not.
    if (const auto sent = event.Find<SFSObject>("data")) data = DataSFSModel{sent->Find<QString>("gpgsRefreshToken")};
}

void PingPongViewModel::ParseEvent(const BaseEvent& event) {
    lagValue = event.Get<int>("lagValue");
}

void RoomChangeViewModel::ParseEvent(const BaseEvent& event) {
    room = event.Get<sfs::RoomPtr>("room");
}

void RoomGroupSubscriptionViewModel::ParseEvent(const BaseEvent& event) {
    groupId = event.Get<QString>("groupId");
}

void RoomVariableUpdateViewModel::ParseEvent(const BaseEvent& event) {
    room = event.Get<sfs::RoomPtr>("room");
    changedVars = event.Get<QStringList>("changedVars");
}

bool RoomVariableUpdateViewModel::AnyVarsChanged(const QStringList& names) const {
    return ContainsAny(changedVars, names);
}

void UserEnterExitRoomViewModel::ParseEvent(const BaseEvent& event) {
    user = event.Get<sfs::UserPtr>("user");
    room = event.Get<sfs::RoomPtr>("room");
}

void UserVariableUpdateViewModel::ParseEvent(const BaseEvent& event) {
    user = event.Get<sfs::UserPtr>("user");
    changedVars = event.Get<QStringList>("changedVars");
}

bool UserVariableUpdateViewModel::IsMembershipFeatureUpdated() const {
    using namespace UserVariableNames;
    // Any one of these finish times will do. Whose variables changed is not checked here, so a
    // caller that cares must also ask IsMine.
    return ContainsAny(changedVars, {ADD_BUDDY_FINISH_TIME, DISCOVERY_HIGHLIGHT_FINISH_TIME, DISCOVERY_FINISH_TIME,
                                     PRIVATE_TABLE_FINISH_TIME, REMOVE_ADS_FINISH_TIME, SPECIAL_BADGES_FINISH_TIME,
                                     WHO_VIEW_FINISH_TIME});
}

void SpectatorToPlayerViewModel::ParseEvent(const BaseEvent& event) {
    user = event.Get<sfs::UserPtr>("user");
    room = event.Get<sfs::RoomPtr>("room");
    playerId = event.Get<int>("playerId");
}

void AdminMessageViewModel::ParseEvent(const BaseEvent& event) {
    message = event.Get<QString>("message");
    // Optional, so a notice with text alone leaves data unset.
    data = event.Find<SFSObject>("data");
}

void ModeratorMessageViewModel::ParseEvent(const BaseEvent& event) {
    message = event.Get<QString>("message");
}

void BuddyEventViewModel::ParseEvent(const BaseEvent& event) {
    isItMe = event.Get<bool>("isItMe");
    // For the player's own event no buddy is read, and both pointers stay null.
    if (!isItMe) ReadBuddy(event);
}

// Kept apart from ParseEvent so that BuddyAddRemoveViewModel can read the buddy without needing an
// isItMe key.
void BuddyEventViewModel::ReadBuddy(const BaseEvent& event) {
    buddy = event.Get<sfs::BuddyPtr>("buddy");
    tesselBuddy = std::make_shared<tessel::TesselBuddy>(buddy);
}

void BuddyVariablesUpdateViewModel::ParseEvent(const BaseEvent& event) {
    // Must run first, since IsItMe below returns what it reads.
    BuddyEventViewModel::ParseEvent(event);
    if (!IsItMe()) changedVars = event.Get<QStringList>("changedVars");
}

bool BuddyVariablesUpdateViewModel::IsInGameTableUpdated() const {
    // For the player's own event changedVars was never filled, so this returns false.
    return changedVars.contains(BuddyVariableNames::GAME_ROOM_ID);
}

void CreateRoomErrorViewModel::ParseEvent(const BaseEvent& event) {
    error = event.Get<QString>("error");
}

}  // namespace tessel
