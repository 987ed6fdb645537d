#pragma once

#include "app/vocabulary/Products.h"

namespace tessel::store {

/// The store's screen.
class StoreMenu {
public:
    NESTED_ENUM(TABS, CHIP = 0, TESSEL_MONEY = 1, PREMIUM_FEATURE = 2, EXCLUSIVE_OFFER = 3);

    static void OpenStore(STORE_PATHS path, TABS tab);
};

}  // namespace tessel::store
