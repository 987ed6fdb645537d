/*
 * Ties the zone-wide answers to their hub events, reads them, and builds the parameters of
 * requests that need more than a one-line body. Optional fields go through ReadOr, which supplies
 * a fallback; the others are read directly.
 */
#include "protocol/zone/ZoneMessages.h"

#include "app/config/GameConfigs.h"
#include "net/CommandRegistry.h"
#include "net/SFSUtils.h"

namespace tessel {
namespace {

const CommandFamily zone([](CommandRegistry& commands, SFSObserver& hub) {
    commands.AddResponse(ServerZoneCmds::SET_ONLINE_PEOPLE, hub.OnSetOnlinePeople);
    commands.AddResponse(ServerZoneCmds::MAINTENANCE_MODE, hub.OnMaintenanceMode);
    commands.AddResponse(ServerZoneCmds::GET_INVITE_LINK, hub.OnGetInviteLink);
    commands.AddResponse(ServerZoneCmds::SET_ZIRARADO_LINK, hub.OnZiraradoLink);
});

}  // namespace

void SetOnlinePeopleViewModel::ParseEvent(const BaseEvent& event) {
    // Overrides the event stage rather than Parse, so it has to take the payload out of the event
    // itself.
    const auto data = event.Get<SFSObject>("params");
    totalCount = data.Get<int>("totalCount");
    onlineCount = data.Get<int>("onlineCount");
}

void MaintenanceViewModel::Parse(const SFSObject& data) {
    plannedFinishAt = ReadOr<QString>(data, "plannedEndTime");
    isRefundedBet = ReadOr(data, "isRefundedBet", false);
}

void GetInviteLinkResponse::Parse(const SFSObject& data) {
    link = ReadOr<QString>(data, "inviteLink");
}

void GetZiraradoLinkResponse::Parse(const SFSObject& data) {
    isSuccess = data.Get<bool>("s");
    // The link is read only on success; after a failure it keeps its earlier value.
    if (isSuccess) link = data.Get<QString>("l");
}

DeleteUserRequest::DeleteUserRequest(bool reasonConnection, bool reasonDesign, bool reasonMatchMaking,
                                     bool reasonDealing, bool reasonOther, QString comment)
    : comment(std::move(comment)) {
    // Appends one digit per reason, and only its position tells which reason it is, so the order
    // must not change. Connection and dealing alone give "10010".
    for (const bool isGiven : {reasonConnection, reasonDesign, reasonMatchMaking, reasonDealing, reasonOther}) {
        reasons += isGiven ? '1' : '0';
    }
}

SFSObject SetPushRegistrationIdRequest::Params() const {
    return {
        {"deviceUniqueIdentifier", ""}, {"registrationId", registrationId},
        {"useFirebase", useFirebase},   {"appVersion", GameConfigs::Instance().AppVersion()},
        {"onesignalPlayerId", ""},
    };
}

}  // namespace tessel
