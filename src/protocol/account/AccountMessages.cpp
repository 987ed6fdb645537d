/*
 * Gives the account messages their wire form and registers their commands with the hub. A request
 * names its command in CMD and its payload in Params, while a response copies the received object
 * into its fields in Parse. Optional fields keep "not sent" apart from a value: on reading they
 * become an empty optional, on writing a null. Most other missing fields fall back to a default,
 * so a sparse message can still be read.
 */
#include "protocol/account/AccountMessages.h"

#include "net/CommandRegistry.h"
#include "net/SFSUtils.h"
#include "ui/utils/UserUtils.h"

namespace tessel {
namespace {

const CommandFamily family([](CommandRegistry& commands, SFSObserver& hub) {
    commands.AddResponse(ServerZoneCmds::LINK_ACCOUNT_RESPONSE, hub.OnAccountLinkResponse);
    commands.AddResponse(ServerZoneCmds::SET_BONUS, hub.OnSetBonus);
    commands.AddEcho(ServerZoneCmds::GET_BONUS, hub.OnGetBonusRequest);
    commands.AddResponse(ServerZoneCmds::SET_ADJUST_ATTRIBUTE, hub.OnSetAdjustAttribute);
});

// An absent object gives no profile at all, while an empty one gives a profile full of defaults.
std::optional<LinkProfile> ReadProfile(const SFSObject& data, const char* key) {
    const auto profile = ReadOptional<SFSObject>(data, key);
    return profile ? std::optional(LinkProfile(*profile)) : std::nullopt;
}

// The key stays in the message either way. A text that is present but empty goes out as an empty
// string, not as null.
sfs::SFSValue TextOrNull(const std::optional<QString>& text) {
    return text ? sfs::SFSValue(*text) : sfs::SFSValue();
}

}  // namespace

void PermissionsViewModel::Parse(const SFSObject& data) {
    // A message without the key withdraws an earlier grant.
    email = ReadOr(data, "email", false);
}

LinkProfile::LinkProfile(const SFSObject& data)
    : tesselId(UserUtils::TesselId(ReadOr(data, "uid", 0))),
      chip(ReadOr<qint64>(data, "chip")),
      tesselMoney(ReadOr<qint64>(data, "tesselMoney")),
      profilePhoto(ReadOr(data, "profilePhoto", "")),
      firstName(ReadOr(data, "firstName", "")) {}

AccountLinkingRequest::AccountLinkingRequest(LOGIN_TYPES linkType, QString accessToken, const ISFSRequest* details)
    : parameters{{"accountType", int(linkType)}, {"accessToken", accessToken}} {
    // Only the parameters are taken, here and now, so the caller's request need not outlive this
    // constructor. Without details the key is left out.
    if (details) parameters.Put("details", details->Params());
}

QString AccountLinkingRequest::CMD() const {
    return ServerZoneCmds::LINK_ACCOUNT;
}

void AccountLinkingResponse::Parse(const SFSObject& data) {
    // A reply that carries no result counts as an error.
    linkResult = ACCOUNT_LINK_RESULT(ReadOr(data, "linkResult", int(ACCOUNT_LINK_RESULT::ERROR)));
    accountType = LOGIN_TYPES(data.Get<int>("accountType"));
    currentProfile = ReadProfile(data, "currentProfile");
    alreadyLinkedProfile = ReadProfile(data, "alreadyLinkedProfile");
    refreshToken = ReadOptional<QString>(data, "refreshToken");
}

QString AddictionCounterRequest::CMD() const {
    return ServerZoneCmds::GET_BONUS;
}

void AddictionCounterResponse::Parse(const SFSObject& data) {
    timeAsMs = data.Get<int>("timeAsMs");
    nextIndex = data.Get<int>("nextIndex");
}

QString SetAdjustAttributeRequest::CMD() const {
    return ServerZoneCmds::SET_ADJUST_ATTRIBUTE;
}

SFSObject SetAdjustAttributeRequest::Params() const {
    return {
        {"trackerName", TextOrNull(attribution.trackerName)},
        {"adjustDeviceId", TextOrNull(attribution.adjustDeviceId)},
        {"googlePlayAdid", TextOrNull(attribution.googlePlayAdid)},
        {"idfa", TextOrNull(attribution.idfa)},
        {"network", TextOrNull(attribution.network)},
        {"campaing", TextOrNull(attribution.campaign)},  // The server's spelling.
        {"adGroup", TextOrNull(attribution.adGroup)},
        {"creative", TextOrNull(attribution.creative)},
        {"clickLabel", TextOrNull(attribution.clickLabel)},
        {"plugin", "firebase"},
    };
}

void SetAdjustAttributeResponse::Parse(const SFSObject& data) {
    // Only an explicit true counts as stored.
    isSuccess = ReadOr(data, "isSuccess", false);
}

QString SetUserSettingsRequest::CMD() const {
    return ServerZoneCmds::SET_USER_SETTINGS;
}

QString RewardForAdsRequest::CMD() const {
    return ServerZoneCmds::REWARD_FOR_ADS;
}

}  // namespace tessel
