#pragma once

#include "net/AbstractSFSZoneRequest.h"
#include "net/ServerResponse.h"
#include "net/ServerZoneCmds.h"

// Small messages about the hall itself and the player's place in it.
namespace tessel {

/// Asks how many people are in the hall.
class GetOnlinePeopleRequest : public AbstractSFSZoneRequest {
public:
    QString CMD() const override { return ServerZoneCmds::GET_ONLINE_PEOPLE; }
};

/// How many people are in the hall.
class SetOnlinePeopleViewModel : public ServerResponse {
public:
    int totalCount = 0;
    int onlineCount = 0;

private:
    void ParseEvent(const BaseEvent& event) override;
};

/// The server is going down for maintenance.
class MaintenanceViewModel : public ServerResponse {
public:
    /// A date and time, as text.
    QString plannedFinishAt;
    /// The stakes of interrupted tables were given back.
    bool isRefundedBet = false;

private:
    void Parse(const SFSObject& data) override;
};

/// Asks for a link to share: 0 refers a friend, 1 invites to the table.
class GetInviteLinkRequest : public AbstractSFSZoneRequest {
public:
    explicit GetInviteLinkRequest(int shareType) : shareType(shareType) {}
    QString CMD() const override { return ServerZoneCmds::GET_INVITE_LINK; }
    SFSObject Params() const override { return {{"t", shareType}}; }

    int shareType;
};

/// The link to share.
class GetInviteLinkResponse : public ServerResponse {
public:
    QString link;

private:
    void Parse(const SFSObject& data) override;
};

/// Asks for the address of the survey.
class GetZiraradoLinkRequest : public AbstractSFSZoneRequest {
public:
    QString CMD() const override { return ServerZoneCmds::GET_ZIRARADO_LINK; }
};

/// The address of the survey; empty on failure.
class GetZiraradoLinkResponse : public ServerResponse {
public:
    bool isSuccess = false;
    QString link;

private:
    void Parse(const SFSObject& data) override;
};

/// The stars that the player gave the app, and where the player was asked.
class RateUsRequest : public AbstractSFSZoneRequest {
public:
    RateUsRequest(int rate, QString place, QString description)
        : rate(rate), place(std::move(place)), description(std::move(description)) {}
    QString CMD() const override { return ServerZoneCmds::RATE_US; }
    SFSObject Params() const override { return {{"result", rate}, {"place", place}, {"message", description}}; }

    int rate;
    QString place;
    QString description;
};

/// Deletes the account, with the player's reasons.
class DeleteUserRequest : public AbstractSFSZoneRequest {
public:
    DeleteUserRequest(bool reasonConnection, bool reasonDesign, bool reasonMatchMaking, bool reasonDealing,
                      bool reasonOther, QString comment);
    QString CMD() const override { return ServerZoneCmds::DELETE_USER; }
    SFSObject Params() const override { return {{"r", reasons}, {"c", comment}}; }

    /// A "1" or a "0" for each reason.
    QString reasons;
    QString comment;
};

/// Tells the server where to send push notifications.
class SetPushRegistrationIdRequest : public AbstractSFSZoneRequest {
public:
    SetPushRegistrationIdRequest(QString registrationId, bool useFirebase)
        : registrationId(std::move(registrationId)), useFirebase(useFirebase) {}
    QString CMD() const override { return ServerZoneCmds::SET_PUSH_REGISTRATION_ID; }
    SFSObject Params() const override;

    QString registrationId;
    bool useFirebase;
};

/// Tells the server where the recordings of this player's sessions are.
class SetRecordingTrackerVisitorUrlRequest : public AbstractSFSZoneRequest {
public:
    explicit SetRecordingTrackerVisitorUrlRequest(QString visitorUrl) : visitorUrl(std::move(visitorUrl)) {}
    QString CMD() const override { return ServerZoneCmds::SET_RECORDING_TRACKER_VISITOR_URL; }
    SFSObject Params() const override { return {{"u", visitorUrl}}; }

    QString visitorUrl;
};

}  // namespace tessel
