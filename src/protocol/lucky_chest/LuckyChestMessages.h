#pragma once

#include "app/timers/CountdownTimer.h"
#include "net/AbstractSFSZoneRequest.h"
#include "net/ServerResponse.h"
#include "net/ServerZoneCmds.h"
#include "protocol/products/ProductItem.h"

namespace tessel {

/// Opens the lucky chest.
class LuckyChestRequest : public AbstractSFSZoneRequest {
public:
    QString CMD() const override { return ServerZoneCmds::CLAIM_LUCKY_CHEST; }
};

/// What the chest held, already credited, and the wait for the next one.
class LuckyChestResponse : public ServerResponse {
public:
    LuckyChestResponse() = default;
    explicit LuckyChestResponse(qint64 remainingMs) : remainingTimeForNext(remainingMs) {}

    CountdownTimer remainingTimeForNext;
    std::vector<ProductItem> rewards;

private:
    void Parse(const SFSObject& data) override;
};

}  // namespace tessel
