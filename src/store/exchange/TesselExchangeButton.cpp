/*
 * Runs one purchase button whose state is derived from ExchangeController. Load stores the request
 * and its price, and FollowController shows LOADING only while the controller is busy with an
 * equal request. A click branches on that state, and READY leads to Buy, which checks the account,
 * the controller and the balance before it sends anything.
 */
#include "store/exchange/TesselExchangeButton.h"

#include "app/GameManager.h"
#include "app/localization/Localization.h"
#include "app/toasts/InGameNotification.h"
#include "app/utils/StringUtils.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"
#include "store/exchange/ExchangeController.h"
#include "store/store_menu/StoreMenu.h"

namespace tessel::store {
namespace {

void Toast(const QString& key) {
    InGameNotification::AddWithLocalizationUnique(key);
}

}  // namespace

void TesselExchangeButton::Load(const ProductExchangeRequest& exchange, qint64 price, STORE_PATHS path,
                                const QString& descriptionText) {
    request.emplace(exchange);
    money = price;
    storePath = path;
    // Comes after the new request is stored, because the state depends on comparing it.
    FollowController();
    amountText->SetText(StringUtils::ToDotNumber(money));
    description->SetText(Localization::Culture().toUpper(descriptionText));
}

void TesselExchangeButton::OnActivated() {
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(hub.OnProductExchange, this, &TesselExchangeButton::FollowController);
    listening.Add(hub.OnConnectionLost, this, &TesselExchangeButton::FollowController);
    // The answer may have come while the button was hidden.
    FollowController();
}

void TesselExchangeButton::FollowController() {
    // Before the first Load there is no request, so the state is READY. LastRequest is
    // dereferenced only while an exchange is in progress.
    const bool isMine =
        request && ExchangeController::IsInProgress() && request->Equals(*ExchangeController::LastRequest());
    buttonUpdater->SetState(isMine ? EXCHANGE_BUTTON_STATES::LOADING : EXCHANGE_BUTTON_STATES::READY);
}

void TesselExchangeButton::OnExchangeButtonClicked() {
    switch (CurrentState()) {
        case EXCHANGE_BUTTON_STATES::LOADING: return Toast("PRODUCT_EXCHANGE.STATES.IN_PROGRESS");
        case EXCHANGE_BUTTON_STATES::UNAVAILABLE: return Toast("PRODUCT_EXCHANGE.STATES.UNAVAILABLE");
        case EXCHANGE_BUTTON_STATES::READY: return Buy();
    }
}

void TesselExchangeButton::Buy() {
    const auto account = GameManager::Account();
    if (!request || !account) return;
    // A button stays READY while a different request runs, so its click is turned away here.
    if (ExchangeController::IsInProgress()) return Toast("PRODUCT_EXCHANGE.STATES.IN_ANOTHER_REQUEST");
    // A balance equal to the price is enough: at a price of 500, 500 buys and 499 opens the store.
    if (account->TesselMoney() < money) {
        Toast("PRODUCT_EXCHANGE.STATES.INSUFFICIENT_TQM_STORE_MSG");
        return StoreMenu::OpenStore(storePath, StoreMenu::TABS::TESSEL_MONEY);
    }
    // A copy goes out, since a listener of the echo may load this button anew.
    ProductExchangeRequest(*request).Send();
    FollowController();
}

}  // namespace tessel::store
