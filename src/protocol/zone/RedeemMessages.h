#pragma once

#include "app/timers/CountdownTimer.h"
#include "net/AbstractSFSZoneRequest.h"
#include "net/ServerResponse.h"
#include "net/ServerZoneCmds.h"
#include "protocol/products/ProductItem.h"

namespace tessel {

NAMED_ENUM(REDEEM_CODE_TYPE, PROMO_CODE = 1, INVITE_CODE = 2);
NAMED_ENUM(REDEEM_PROMO_CODE_RESULTS, FAILED = 0, SUCCESS = 1, ALREADY_REDEEM = 2, REACHED_TO_MAXIMUM = 3);
NAMED_ENUM(REDEEM_INVITE_CODE_RESULTS, INVALID_CODE = 0, SUCCESS = 1, ALREADY_REDEEM = 2, INSTALL_DAY_EXPIRED = 3,
           INTERNAL_ERROR = 4, NOT_ENOUGH_COMPLETED_GAME = 5, DEACTIVE = 6);

/// Redeems a typed code; the server works out its kind.
class GenericRedeemCodeRequest : public AbstractSFSZoneRequest {
public:
    explicit GenericRedeemCodeRequest(QString code) : code(std::move(code)) {}
    QString CMD() const override { return ServerZoneCmds::GENERIC_REDEEM_CODE; }
    SFSObject Params() const override { return {{"code", code}}; }

    QString code;
};

/// What a code was worth.
class GenericRedeemCodeResponse : public ServerResponse {
public:
    std::optional<std::vector<ProductItem>> items;
    REDEEM_CODE_TYPE codeType{};
    /// One of the two result enums above, by `codeType`.
    int resultCode = 0;

private:
    void Parse(const SFSObject& data) override;
};

/// Asks whether this player on this device may still redeem an invite code.
class GetInviteCodeDeviceConfigRequest : public AbstractSFSZoneRequest {
public:
    QString CMD() const override { return ServerZoneCmds::GET_INVITE_CODE_DEVICE_CONFIG; }
};

/// Whether, and for how long, an invite code may be redeemed.
class GetInviteCodeDeviceConfigResponse : public ServerResponse {
public:
    CountdownTimer redeemRemainingTime;
    bool isNewUser = false;
    bool isNewDevice = false;
    /// Who was signed in when this arrived.
    int dbId = 0;

private:
    void Parse(const SFSObject& data) override;
};

}  // namespace tessel
