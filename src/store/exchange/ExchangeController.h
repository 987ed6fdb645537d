#pragma once

#include <memory>

namespace tessel {

class ProductExchangeRequest;

namespace store {

/// Sends the exchanges of tessel money.
class ExchangeController {
public:
    /// What the next answer is about. Null before the first exchange.
    static std::shared_ptr<ProductExchangeRequest> LastRequest();
};

}  // namespace store

}  // namespace tessel
