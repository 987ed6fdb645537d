#include "store/exchange/ExchangeController.h"

namespace tessel::store {

std::shared_ptr<ProductExchangeRequest> ExchangeController::LastRequest() {
    // TODO(store): answer the request that was sent last.
    return {};
}

}  // namespace tessel::store
