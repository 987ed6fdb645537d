/*
 * Reads the offers that sell timed products for tessel money, and carries the purchase request and
 * its result. Durations are parsed in one place, which packs and avatars use as well.
 */
#include "protocol/products/ProductExchange.h"

#include "net/CommandRegistry.h"
#include "net/SFSUtils.h"

namespace tessel {
namespace {

// One command is registered twice, so that the server's answer and the echo of the request reach
// different hub members.
const CommandFamily family([](CommandRegistry& commands, SFSObserver& hub) {
    commands.AddResponse(ServerZoneCmds::EXCHANGE_PRODUCT, hub.OnProductExchange);
    commands.AddEcho(ServerZoneCmds::EXCHANGE_PRODUCT, hub.OnProductExchangeSend);
});

}  // namespace

std::vector<ExchangeDuration> ExchangeDuration::ConvertToList(const SFSObject& owner) {
    // A missing list reads as an empty one, which the owners shown as offers or packs take to mean
    // free.
    return SFSUtils::GetArray(ReadOr<SFSArray>(owner, "exchangeDurations"), ParseAs<ExchangeDuration>);
}

void ExchangeDuration::Parse(const SFSObject& data) {
    index = ReadOr(data, "index", 0);
    durationMs = ReadOr<qint64>(data, "durationMs");
    money = ReadOr<qint64>(data, "money");
}

// Only this constructor sets `isValid`; a default-constructed offer also has no durations, and the
// flag keeps it from passing as free.
ProductExchangeViewModel::ProductExchangeViewModel(const SFSObject& data)
    : productType(PRODUCT_TYPES(data.Get<int>("exchangeProductType"))),
      durations(ExchangeDuration::ConvertToList(data)),
      isValid(true) {
    for (const int place : ReadOr<std::vector<int>>(data, "places")) places.push_back(EXCHANGE_PLACES(place));
}

bool ProductExchangeViewModel::IsOfferedAt(EXCHANGE_PLACES place) const {
    return std::ranges::find(places, place) != places.end();
}

QString ProductExchangeRequest::CMD() const {
    return ServerZoneCmds::EXCHANGE_PRODUCT;
}

SFSObject ProductExchangeRequest::Params() const {
    // A request without an id sends 0. `Equals` still tells the two apart: no id and id 0 look the
    // same on the wire but do not compare equal.
    return {{"id", id.value_or(0)}, {"type", int(productType)}, {"index", durationIndex}};
}

bool ProductExchangeRequest::Equals(const ProductExchangeRequest& other) const {
    return productType == other.productType && durationIndex == other.durationIndex && id == other.id;
}

void ProductExchangeResponse::Parse(const SFSObject& data) {
    // An answer that lacks the flag counts as a failed purchase.
    isSuccess = ReadOr(data, "isSuccess", false);
}

}  // namespace tessel
