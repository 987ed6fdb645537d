/*
 * Registers the two redeem answers with the hub and reads them, with fallbacks for fields that the
 * server leaves out.
 */
#include "protocol/zone/RedeemMessages.h"

#include "net/CommandRegistry.h"
#include "net/SFSUtils.h"
#include "protocol/common/SignedIn.h"

namespace tessel {
namespace {

const CommandFamily redeeming([](CommandRegistry& commands, SFSObserver& hub) {
    commands.AddResponse(ServerZoneCmds::GENERIC_REDEEM_CODE, hub.OnGenericRedeemCode);
    commands.AddResponse(ServerZoneCmds::GET_INVITE_CODE_DEVICE_CONFIG, hub.OnGetInviteCodeConfg);
});

}  // namespace

void GenericRedeemCodeResponse::Parse(const SFSObject& data) {
    codeType = REDEEM_CODE_TYPE(ReadOr(data, "codeType", 0));
    resultCode = ReadOr(data, "resultCode", 0);
    // Stays empty when the answer has no list, which differs from a list without products.
    if (const auto products = data.Find<SFSArray>("items")) items = ProductItem::ToList(*products);
}

void GetInviteCodeDeviceConfigResponse::Parse(const SFSObject& data) {
    const bool isAlreadyRedeem = ReadOr(data, "isAlreadyRedeem", true);
    redeemRemainingTime = CountdownTimer(ReadOr<qint64>(data, "redeemRemainingTime"));
    isNewUser = ReadOr(data, "isNewUser", true);
    // Falls back to the opposite of the redeem flag. With both fields missing, that flag is true
    // and the device counts as not new.
    isNewDevice = ReadOr(data, "isNewDevice", !isAlreadyRedeem);
    dbId = SignedIn::DbId();
}

}  // namespace tessel
