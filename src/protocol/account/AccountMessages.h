#pragma once

#include "app/vocabulary/Login.h"
#include "net/AbstractSFSZoneRequest.h"
#include "net/ServerResponse.h"

namespace tessel {

/// What the player has allowed.
class PermissionsViewModel : public ServerResponse {
public:
    bool Email() const { return email; }
    void SetEmail(bool value) { email = value; }
    bool IsAllGranted() const { return email; }

private:
    void Parse(const SFSObject& data) override;

    bool email = false;
};

/// One of the two profiles between which a player chooses when linking.
class LinkProfile {
public:
    explicit LinkProfile(const SFSObject& data);

    /// The public player number.
    int TesselId() const { return tesselId; }
    qint64 Chip() const { return chip; }
    qint64 TesselMoney() const { return tesselMoney; }
    const QString& ProfilePhoto() const { return profilePhoto; }
    const QString& FirstName() const { return firstName; }

private:
    int tesselId = 0;
    qint64 chip = 0;
    qint64 tesselMoney = 0;
    QString profilePhoto;
    QString firstName;
};

/// Ties the account to a sign-in, by the access token and the details of its authenticator.
class AccountLinkingRequest : public AbstractSFSZoneRequest {
public:
    AccountLinkingRequest(LOGIN_TYPES linkType, QString accessToken, const ISFSRequest* details = nullptr);

    QString CMD() const override;
    SFSObject Params() const override { return parameters; }

private:
    SFSObject parameters;
};

/// How linking went.
class AccountLinkingResponse : public ServerResponse {
public:
    ACCOUNT_LINK_RESULT LinkResult() const { return linkResult; }
    LOGIN_TYPES AccountType() const { return accountType; }
    const std::optional<LinkProfile>& CurrentProfile() const { return currentProfile; }
    const std::optional<LinkProfile>& AlreadyLinkedProfile() const { return alreadyLinkedProfile; }
    const std::optional<QString>& RefreshToken() const { return refreshToken; }

private:
    void Parse(const SFSObject& data) override;

    ACCOUNT_LINK_RESULT linkResult = ACCOUNT_LINK_RESULT::ERROR;
    LOGIN_TYPES accountType{};
    std::optional<LinkProfile> currentProfile;
    std::optional<LinkProfile> alreadyLinkedProfile;
    std::optional<QString> refreshToken;
};

/// Claims the bonus for time played.
class AddictionCounterRequest : public AbstractSFSZoneRequest {
public:
    QString CMD() const override;
};

/// The next step of the bonus for time played.
class AddictionCounterResponse : public ServerResponse {
public:
    int TimeAsMs() const { return timeAsMs; }
    int NextIndex() const { return nextIndex; }

private:
    void Parse(const SFSObject& data) override;

    int timeAsMs = 0;
    int nextIndex = 0;
};

/// Reports where this install came from.
class SetAdjustAttributeRequest : public AbstractSFSZoneRequest {
public:
    /// What is absent travels as a null.
    struct Attribution {
        std::optional<QString> trackerName, adjustDeviceId, googlePlayAdid, idfa, network, campaign, adGroup, creative,
            clickLabel;
    };

    explicit SetAdjustAttributeRequest(Attribution attribution) : attribution(std::move(attribution)) {}

    QString CMD() const override;
    SFSObject Params() const override;

private:
    Attribution attribution;
};

/// Whether the server stored the attribution.
class SetAdjustAttributeResponse : public ServerResponse {
public:
    bool IsSuccess() const { return isSuccess; }

private:
    void Parse(const SFSObject& data) override;

    bool isSuccess = false;
};

/// Stores on/off settings on the server, by their USER_APP_SETTINGS names.
class SetUserSettingsRequest : public AbstractSFSZoneRequest {
public:
    SetUserSettingsRequest(QStringList names, std::vector<bool> values)
        : names(std::move(names)), values(std::move(values)) {}
    SetUserSettingsRequest(const QString& name, bool value) : names{name}, values{value} {}

    QString CMD() const override;
    SFSObject Params() const override { return {{"settingName", names}, {"setting", values}}; }

private:
    QStringList names;
    std::vector<bool> values;
};

/// Claims the chips for a watched video.
class RewardForAdsRequest : public AbstractSFSZoneRequest {
public:
    QString CMD() const override;
};

}  // namespace tessel
