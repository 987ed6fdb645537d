#pragma once

#include <QSet>

#include "app/vocabulary/Products.h"
#include "store/purchases/IWrapper.h"

namespace tessel {
class ConnectionLostViewModel;
class GameSettingsViewModel;
class PaymentVerifyResponseView;
}  // namespace tessel

namespace tessel::store {

/// Takes a purchase from the tap to the collect screen. The game server judges the receipt and credits the goods.
class IAPManagerHelper : public IPaymentVerifier, public Tracked {
public:
    IAPManagerHelper();
    void Dispose() { listening.Clear(); }

    /// Purchases are credited to `path` from now on.
    static void InformOpenStore(STORE_PATHS path);

    /// For a product that the loaded store sells.
    void Purchase(const QString& productId);
    void Verify(const IAPProductPtr& product, const QString& receipt) override;

private:
    void OnSetGameSettings(const GameSettingsViewModel& settings);
    void OnSetPaymentResult(const PaymentVerifyResponseView& verdict);
    void OnPurchaseComplete(const PurchaseCompleteArgs& purchase);
    void OnConnectionLost(const ConnectionLostViewModel&) { awaitingVerdict.clear(); }

    std::optional<QStringList> loadedProducts;
    /// The products whose receipt went out on this line and whose verdict has not come yet.
    QSet<QString> awaitingVerdict;
    Subscriptions listening;
};

}  // namespace tessel::store
