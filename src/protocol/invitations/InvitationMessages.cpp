#include "protocol/invitations/InvitationMessages.h"

#include "net/CommandRegistry.h"
#include "net/SFSUtils.h"

namespace tessel {
namespace {

const CommandFamily invitations([](CommandRegistry& commands, SFSObserver& hub) {
    commands.AddResponse(ServerZoneCmds::PERMISSION_GRANTED, hub.OnPermissionGranted);
    commands.AddResponse(ServerZoneCmds::SET_INVITATION, hub.OnSetInvitation);
    commands.AddResponse(ServerZoneCmds::SET_INVITED_FRIEND_REWARD, hub.OnSetInvitedFriendReward);
});

}  // namespace

void PermissionGrantedViewModel::Parse(const SFSObject& data) {
    emailGranted = ReadOr(data, "emailGranted", true);
}

void SetInvitationResponse::Parse(const SFSObject& data) {
    notClaimedInvitationCount = ReadOr(data, "notClaimedInvitationCount", 0);
}

void SetInvitedFriendRewardViewModel::Parse(const SFSObject& data) {
    rewardCount = ReadOr(data, "rewardCount", 1);
    oneRewardAmount = ReadOr(data, "oneRewardAmount", 100);
    friendCountForReward = ReadOr(data, "friendCountForReward", 50);
    notClaimedInvitationCount = ReadOr(data, "notClaimedInvitationCount", 50);
}

void FacebookInvitationDataViewModel::Parse(const SFSObject& data) {
    invitedFriendList = ReadOr<QStringList>(data, "invitedFriendList");
    notClaimedInvitationCount = ReadOr(data, "notClaimedFriendCount", 0);
}

SetFriendListViewModel::People SetFriendListViewModel::People::From(const SFSObject& data) {
    return {
        .coin = data.Get<int>("coin"),
        .dbId = data.Get<int>("dbId"),
        .profilePhoto = data.Get<QString>("profilePhoto"),
        .name = data.Get<QString>("name"),
        .level = data.Get<int>("level"),
    };
}

void SetFriendListViewModel::Parse(const SFSObject& data) {
    peoples = SFSUtils::GetArray(data.Require<SFSArray>("people"), People::From);
}

}  // namespace tessel
