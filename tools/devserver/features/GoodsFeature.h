#pragma once

#include "devserver/Feature.h"
#include "platform/system/Event.h"

namespace tessel::devserver {

/// Hands out products, at once or as rewards that wait to be collected. A product is
/// `{"productType": 1, "value2:long": 500}`, with a "productId" for an avatar or a pack.
class GoodsFeature : public Feature {
public:
    explicit GoodsFeature(DevServer& server);

    /// Changes the account's variables. A timed product is extended by `value` milliseconds.
    static void Credit(Account& account, int productType, qint64 value, int productId = 0);
    static void Credit(Account& account, const SFSArray& products);

    /// Adds `{"type": 3, "rewards": [products], "details": {...}}` to the account's rewards, and returns its new id.
    int Grant(Account& account, SFSObject reward);

    /// Raised with each reward that was collected.
    Event<Account*, SFSObject> onClaimed;

private:
    void Claim(Account& sender, const SFSObject& params);

    int lastRewardId = 9000;
};

}  // namespace tessel::devserver
