#pragma once

#include <QHash>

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
    /// How long a receipt waits for its verdict before it may go out again, as long as the waiting overlay stays. The
    /// server takes a receipt that it has credited already as a duplicate, the success it was, so nothing is credited
    /// twice.
    static constexpr double verdictWaitSeconds = 15;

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

    /// A product whose receipt went out on this line and whose verdict has not come yet.
    struct AwaitedVerdict {
        double sentAtSeconds = 0;
        /// Its receipts sent and not answered yet.
        int unanswered = 0;
        /// A verdict that closed the purchase has come: the answers to its repeats only tell the same again.
        bool isSettled = false;
    };

    /// Whether a receipt of `productId` is out already and still within its wait.
    bool IsAwaited(const QString& productId) const;

    std::optional<QStringList> loadedProducts;
    QHash<QString, AwaitedVerdict> awaitingVerdict;
    Subscriptions listening;
};

}  // namespace tessel::store
