#include "store/exchange/ExchangeController.h"

#include "app/toasts/InGameNotification.h"
#include "net/SFSObserver.h"
#include "protocol/products/ProductExchange.h"

namespace tessel::store {

std::shared_ptr<ProductExchangeRequest> ExchangeController::LastRequest() {
    return Instance() ? Instance()->lastRequest : nullptr;
}

bool ExchangeController::IsInProgress() {
    return Instance() && Instance()->isInProgress;
}

void ExchangeController::OnStarted() {
    // Ahead of the buttons, which read the flag when they hear the same.
    SFSObserver& hub = SFSObserver::Instance();
    hub.OnProductExchangeSend.AddListenerToFirst(this, &ExchangeController::OnSent);
    hub.OnProductExchange.AddListenerToFirst(this, &ExchangeController::OnAnswer);
    hub.OnConnectionLost.AddListenerToFirst(this, &ExchangeController::OnConnectionLost);
}

void ExchangeController::OnSent(const ProductExchangeRequest& request) {
    lastRequest = std::make_shared<ProductExchangeRequest>(request);
    isInProgress = true;
}

void ExchangeController::OnAnswer(const ProductExchangeResponse& answer) {
    isInProgress = false;
    const char* key = answer.IsSuccess() ? "PRODUCT_EXCHANGE.RESPONSE.SUCCESS" : "PRODUCT_EXCHANGE.RESPONSE.FAIL";
    InGameNotification::AddWithLocalizationUnique(key, SOUNDS::EXCHANGE_SUCCESSFUL);
}

}  // namespace tessel::store
