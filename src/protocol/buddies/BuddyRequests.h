#pragma once

#include "net/AbstractSFSZoneRequest.h"
#include "net/ServerZoneCmds.h"
#include "protocol/buddies/BlockStatus.h"

namespace tessel {

NAMED_ENUM(REPORT_REASONS, UnsuitableProfilePhoto = 1, UnsuitableProfileName = 2, UnsuitableChat = 3, Others = 9,
           Cheating = 10);

/// Sends a friend request.
class AddBuddyRequest : public AbstractSFSZoneRequest {
public:
    explicit AddBuddyRequest(int dbId) : dbId(dbId) {}
    QString CMD() const override { return ServerZoneCmds::FRIEND_REQUEST; }
    SFSObject Params() const override { return {{"receiverDbId", dbId}}; }

    int dbId;
};

/// Ends one or more friendships.
class RemoveBuddyRequest : public AbstractSFSZoneRequest {
public:
    explicit RemoveBuddyRequest(std::vector<int> dbIds) : dbIds(std::move(dbIds)) {}
    QString CMD() const override { return ServerZoneCmds::REMOVE_FRIEND; }
    SFSObject Params() const override { return {{"dbIds", dbIds}}; }

    std::vector<int> dbIds;
};

/// Has the server look again for buddies among the player's Facebook friends.
class RefreshBuddiesRequest : public AbstractSFSZoneRequest {
public:
    QString CMD() const override { return ServerZoneCmds::UPDATE_FB_BUDDIES; }
};

/// Marks new buddies as seen.
class ClearNewBuddyRequest : public AbstractSFSZoneRequest {
public:
    explicit ClearNewBuddyRequest(std::vector<int> dbIds) : dbIds(std::move(dbIds)) {}
    QString CMD() const override { return ServerZoneCmds::CLEAR_NEW_BUDDIES; }
    SFSObject Params() const override { return {{"dbIds", dbIds}}; }

    std::vector<int> dbIds;
};

/// Answers friend requests by their notification ids.
class SetBuddyRequestResultRequest : public AbstractSFSZoneRequest {
public:
    enum class RESULTS { REJECT = 0, ACCEPT = 1 };

    SetBuddyRequestResultRequest(RESULTS result, int id) : result(result), ids{id} {}
    SetBuddyRequestResultRequest(RESULTS result, std::vector<int> ids) : result(result), ids(std::move(ids)) {}
    QString CMD() const override { return ServerZoneCmds::SET_BUDDY_REQUEST_RESULT; }
    SFSObject Params() const override { return {{"ids", ids}, {"result", int(result)}}; }

    RESULTS result;
    std::vector<int> ids;
};

/// Mutes, blocks, reports or forgives a player. Only a report carries the reasons and the comment.
class BlockUnblockUserRequest : public AbstractSFSZoneRequest {
public:
    BlockUnblockUserRequest(int dbId, BLOCK_STATUS status, std::vector<REPORT_REASONS> checks = {},
                            QString comment = {})
        : dbId(dbId), status(status), checks(std::move(checks)), comment(std::move(comment)) {}
    QString CMD() const override { return ServerZoneCmds::BLOCK_USER; }
    SFSObject Params() const override;

    int dbId;
    BLOCK_STATUS status;
    std::vector<REPORT_REASONS> checks;
    QString comment;
};

/// Sends a buddy the daily gift of chips.
class SendChipRequest : public AbstractSFSZoneRequest {
public:
    explicit SendChipRequest(int targetUid) : targetUid(targetUid) {}
    QString CMD() const override { return ServerZoneCmds::SEND_CHIP; }
    SFSObject Params() const override { return {{"tid", targetUid}}; }

    int targetUid;
};

}  // namespace tessel
