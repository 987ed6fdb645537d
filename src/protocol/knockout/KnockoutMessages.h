#pragma once

#include "net/ServerResponse.h"
#include "net/ServerZoneCmds.h"
#include "protocol/rooms/BaseOfGameRequest.h"

namespace tessel {

/// Queues for the next table of a tournament.
class JoinKnockoutQueueRequest : public AbstractSFSZoneRequest {
public:
    explicit JoinKnockoutQueueRequest(int knockoutId) : knockoutId(knockoutId) {}
    QString CMD() const override { return ServerZoneCmds::JOIN_KNOCKOUT_QUEUE; }
    SFSObject Params() const override { return {{"knockoutId", knockoutId}}; }

    int knockoutId;
};

/// The player is in the queue.
class JoinKnockoutQueueResponse : public ServerResponse {};

/// Leaves the queue.
class LeaveKnockoutQueueRequest : public AbstractSFSZoneRequest {
public:
    QString CMD() const override { return ServerZoneCmds::LEAVE_KNOCKOUT_QUEUE; }
};

/// Whether the player got out of the queue in time.
class LeaveKnockoutQueueResponse : public ServerResponse {
public:
    bool isSuccess = false;

private:
    void Parse(const SFSObject& data) override;
};

/// The players whom the server matched.
class KnockoutMatchedResponse : public ServerResponse {
public:
    struct KnockOutProfileViewModel {
        static KnockOutProfileViewModel From(const SFSObject& data);

        QString photoUrl;
        int dbId = 0;
        QString name;
    };

    std::vector<KnockOutProfileViewModel> profiles;

private:
    void Parse(const SFSObject& data) override;
};

/// Enters a tournament at one of its stakes.
class StartKnockoutRequest : public BaseOfGameRequest {
public:
    StartKnockoutRequest(int betAmountIndex, int knockoutId) : betAmountIndex(betAmountIndex), knockoutId(knockoutId) {}
    QString CMD() const override { return ServerZoneCmds::START_KNOCKOUT; }
    SFSObject Params() const override { return {{"knockoutId", knockoutId}, {"betAmountIndex", betAmountIndex}}; }
    bool ShowLooading() const override { return false; }
    JoinPath Path() const override { return JoinPath::knockout_start; }

    int betAmountIndex;
    int knockoutId;
};

/// The stake at which a tournament was entered.
class StartKnockoutResponse : public ServerResponse {
public:
    int betAmountIndex = 0;

private:
    void Parse(const SFSObject& data) override;
};

/// Gives up the running tournament.
class DeleteKnockoutRequest : public AbstractSFSZoneRequest {
public:
    explicit DeleteKnockoutRequest(int knockoutId) : knockoutId(knockoutId) {}
    QString CMD() const override { return ServerZoneCmds::DELETE_KNOCKOUT; }
    SFSObject Params() const override { return {{"knockoutId", knockoutId}}; }

    int knockoutId;
};

}  // namespace tessel
