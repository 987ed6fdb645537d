#include "store/exchange/ExchangeController.h"

#include "app/toasts/InGameNotification.h"
#include "net/EngineSmartFoxManager.h"
#include "net/SFSObserver.h"
#include "platform/sfs/SmartFox.h"
#include "protocol/products/ProductExchange.h"

namespace tessel::store {
namespace {

/// How long an exchange's answer may take on a line that otherwise looks alive.
constexpr double answerPatienceSeconds = 15;

}  // namespace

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
    answerPatience.Stop();
    answerPatience.SetOnTimeOver([this](Timer&) { OnUnanswered(); });
    answerPatience.Start(answerPatienceSeconds * 1000);
}

void ExchangeController::OnAnswer(const ProductExchangeResponse& answer) {
    isInProgress = false;
    answerPatience.Stop();
    const char* key = answer.IsSuccess() ? "PRODUCT_EXCHANGE.RESPONSE.SUCCESS" : "PRODUCT_EXCHANGE.RESPONSE.FAIL";
    InGameNotification::AddWithLocalizationUnique(key, SOUNDS::EXCHANGE_SUCCESSFUL);
}

void ExchangeController::OnConnectionLost() {
    isInProgress = false;
    answerPatience.Stop();
}

void ExchangeController::OnUnanswered() {
    if (!isInProgress) return;
    // Freeing the button on a live line could send the money twice; a new line brings the account as it stands.
    if (sfs::SmartFox* line = EngineSmartFoxManager::SmartFoxInstance())
        line->GiveUpOnTheLine("the exchange was not answered");
}

}  // namespace tessel::store
