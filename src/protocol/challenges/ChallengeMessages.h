#pragma once

#include "app/vocabulary/Games.h"
#include "net/ServerResponse.h"
#include "net/ServerZoneCmds.h"
#include "protocol/rooms/BaseOfGameRequest.h"

namespace tessel {

class TesselBuddy;

/// An invitation to another player's table.
class ReceiveChallengeViewModel : public ServerResponse {
public:
    QString userName;
    QString userPhoto;
    QString userBadge;
    int gameRoomId = 0;
    int challengerDbId = 0;
    qint64 potReward = 0;
    int potTrick = 0;
    GAME_TYPES gameType{};
    int betAmount = 0;
    bool isPrivate = false;
    int finishMax = 0;
    int finishMin = 0;
    /// The seat on offer.
    int place = 0;
    int userLevel = 0;
    GAME_FINISH_TYPE gameFinishType = GAME_FINISH_TYPE::SCORE;
    int roundCount = 0;
    /// Seconds on the real-time clock.
    double receiveTime = 0;

private:
    void Parse(const SFSObject& data) override;
};

/// The online strangers who can be invited: buddies and blocked players are left out.
class SetChallengeablePeopleViewModel : public ServerResponse {
public:
    /// One row of the invitation list.
    struct People {
        static People From(const SFSObject& data);
        static People FromBuddy(std::shared_ptr<TesselBuddy> buddy, bool isChallenged);

        bool IsBuddy() const { return tesselBuddyArg != nullptr; }

        QString name;
        int dbId = 0;
        int level = 0;
        QString profilePhoto;
        qint64 chip = 0;
        QString displayBadge;
        bool isChallenged = false;
        std::shared_ptr<TesselBuddy> tesselBuddyArg;
    };

    std::vector<People> peoples;

private:
    void Parse(const SFSObject& data) override;
};

/// Asks who can be invited to a table.
class GetChallengeablePeopleRequest : public AbstractSFSZoneRequest {
public:
    explicit GetChallengeablePeopleRequest(int gameRoomId) : gameRoomId(gameRoomId) {}
    QString CMD() const override { return ServerZoneCmds::GET_CHALLENGEABLE_PEOPLE; }
    SFSObject Params() const override { return {{"gameRoomId", gameRoomId}}; }

    int gameRoomId;
};

/// Invites one player to a seat; `place` is 0 when no seat was picked.
class SendChallengeRequest : public AbstractSFSZoneRequest {
public:
    SendChallengeRequest(int dbId, int place) : dbId(dbId), place(place) {}
    QString CMD() const override { return ServerZoneCmds::SEND_CHALLENGE; }
    SFSObject Params() const override { return {{"dbId", dbId}, {"place", place}}; }

    int dbId;
    int place;
};

/// Invites everybody at once.
class SuperChallengeRequest : public AbstractSFSZoneRequest {
public:
    QString CMD() const override { return ServerZoneCmds::SUPER_CHALLENGE; }
};

/// Takes the offered seat.
class AcceptChallengeRequest : public BaseOfGameRequest {
public:
    explicit AcceptChallengeRequest(ReceiveChallengeViewModel challenge) : receivedChallenge(std::move(challenge)) {}
    QString CMD() const override { return ServerZoneCmds::ACCEPT_CHALLENGE; }
    SFSObject Params() const override;
    JoinPath Path() const override { return JoinPath::accept_challenge; }

    ReceiveChallengeViewModel receivedChallenge;
};

/// Declines an invitation. The challenger is never told: only the echo runs, connected or not.
class RejectChallengeRequest : public AbstractSFSZoneRequest {
public:
    explicit RejectChallengeRequest(int challengerDbId) : challengerDbId(challengerDbId) {}
    QString CMD() const override { return ServerZoneCmds::REJECT_CHALLENGE; }
    SFSObject Params() const override { return {{"challengerDbId", challengerDbId}}; }
    bool Send() override;

    int challengerDbId;
};

/// Has the server nudge an offline player, and remembers who was nudged.
class SendPushNotificatonRequest : public AbstractSFSZoneRequest {
public:
    enum class CAUSES { CHALLENGE_SEND = 0 };

    SendPushNotificatonRequest(CAUSES cause, int toUserId) : cause(cause), toUserId(toUserId) {}
    QString CMD() const override { return ServerZoneCmds::SEND_PUSH_NOTIFICATION; }
    SFSObject Params() const override { return {{"cause", int(cause)}, {"toUserId", toUserId}}; }
    bool Send() override;

    CAUSES cause;
    int toUserId;
};

}  // namespace tessel
