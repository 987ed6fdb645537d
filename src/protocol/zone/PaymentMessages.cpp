/*
 * Builds the purchase and ad revenue requests, reads the verdict on a receipt and ties that
 * verdict's command to its hub event.
 */
#include "protocol/zone/PaymentMessages.h"

#include "app/config/GameConfigs.h"
#include "app/vocabulary/PlatformUtils.h"
#include "net/CommandRegistry.h"
#include "net/SFSUtils.h"

namespace tessel {
namespace {

const CommandFamily payments([](CommandRegistry& commands, SFSObserver& hub) {
    commands.AddResponse(ServerZoneCmds::SET_PAYMENT_RESULT, hub.OnSetPaymentResult);
});

}  // namespace

PaymentRequest::PaymentRequest(QString receipt, float price, QString currencyCode, QString productId, STORE_PATHS path)
    : receipt(std::move(receipt)),
      price(price),
      currencyCode(std::move(currencyCode)),
      productId(std::move(productId)),
      path(path) {}

SFSObject PaymentRequest::Params() const {
    // The receipt travels as Base64 of its UTF-8 bytes, so "{}" is sent as "e30=".
    SFSObject params{
        {"price", price},
        {"currencyCode", currencyCode},
        {"payment_data", QString::fromLatin1(receipt.toUtf8().toBase64())},
        {"platformId", PlatformUtils::CurrentPlatformId()},
        {"appVersion", GameConfigs::Instance().AppVersion()},
        {"path", EnumName(path)},
    };
    // Without a product id the key is left out altogether, rather than sent with an empty value.
    if (!productId.isEmpty()) params.Put("productId", productId);
    return params;
}

void PaymentVerifyResponseView::Parse(const SFSObject& data) {
    resultCode = RESULT_CODES(data.Get<int>("resultCode"));
    productId = data.Get<QString>("sku");
    // A missing field reads as true; the member's initial false lasts only until an answer is
    // parsed.
    isProduction = ReadOr(data, "isProduction", true);
}

SFSObject ImpressionAdRevenue::Params() const {
    // Starts from the base's parameters because they hold the event name, which tells apart events
    // that share one command.
    SFSObject params = BaseOfInHouseAnalyticRequest::Params();
    params.Put("publisher_revenue", revenue);
    params.Put("adunit_format", adUnitFormat);
    params.Put("currency", currency);
    return params;
}

}  // namespace tessel
