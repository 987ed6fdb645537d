#pragma once

#include "net/AbstractSFSZoneRequest.h"
#include "net/ServerResponse.h"
#include "net/ServerZoneCmds.h"

namespace tessel {

/// Tells the server that it may now read the player's Facebook friends.
class FBFriendPermissionGrantedRequest : public AbstractSFSZoneRequest {
public:
    explicit FBFriendPermissionGrantedRequest(QString accessToken) : accessToken(std::move(accessToken)) {}
    QString CMD() const override { return ServerZoneCmds::FB_FRIEND_PERMISSION_GRANTED; }
    SFSObject Params() const override { return {{"accessToken", accessToken}}; }

    QString accessToken;
};

/// Hands the server a token with the permissions it asked for.
class SetFacebookPermissionRequest : public AbstractSFSZoneRequest {
public:
    explicit SetFacebookPermissionRequest(QString accessToken) : accessToken(std::move(accessToken)) {}
    QString CMD() const override { return ServerZoneCmds::SET_FACEBOOK_PERMISSION; }
    SFSObject Params() const override { return {{"accessToken", accessToken}}; }

    QString accessToken;
};

/// The permissions that the server now holds.
class PermissionGrantedViewModel : public ServerResponse {
public:
    bool IsAllGranted() const { return emailGranted; }

    bool emailGranted = false;

private:
    void Parse(const SFSObject& data) override;
};

/// Reports which Facebook users the player invited.
class SetInvitationRequest : public AbstractSFSZoneRequest {
public:
    explicit SetInvitationRequest(QStringList to, QString requestId = {})
        : to(std::move(to)), requestId(std::move(requestId)) {}
    QString CMD() const override { return ServerZoneCmds::SET_INVITATION; }
    SFSObject Params() const override { return {{"to", to}, {"requestId", requestId}}; }

    QStringList to;
    QString requestId;
};

/// The invitations were counted.
class SetInvitationResponse : public ServerResponse {
public:
    int notClaimedInvitationCount = 0;

private:
    void Parse(const SFSObject& data) override;
};

/// The chips earned by inviting friends.
class SetInvitedFriendRewardViewModel : public ServerResponse {
public:
    qint64 TotalReward() const { return qint64(rewardCount) * oneRewardAmount; }
    qint64 RewardedFriendCount() const { return qint64(friendCountForReward) * rewardCount; }

    int rewardCount = 0;
    int oneRewardAmount = 0;
    int friendCountForReward = 0;
    int notClaimedInvitationCount = 0;

private:
    void Parse(const SFSObject& data) override;
};

/// Whom the player has invited so far, and the reward that waits.
class FacebookInvitationDataViewModel : public ServerResponse {
public:
    bool HasInvitationReward() const { return fbInvitationReward != nullptr; }

    QStringList invitedFriendList;
    int notClaimedInvitationCount = 0;
    /// Not on the wire: the account sets it when the reward is pushed.
    std::shared_ptr<SetInvitedFriendRewardViewModel> fbInvitationReward;

private:
    void Parse(const SFSObject& data) override;
};

/// A list of friends as the server words it.
class SetFriendListViewModel : public ServerResponse {
public:
    struct People {
        static People From(const SFSObject& data);

        int coin = 0;
        int dbId = 0;
        QString profilePhoto;
        QString name;
        int level = 0;
    };

    std::vector<People> peoples;

private:
    void Parse(const SFSObject& data) override;
};

}  // namespace tessel
