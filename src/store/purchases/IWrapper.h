#pragma once

#include "platform/services/AppStore.h"
#include "platform/system/Event.h"

namespace tessel::store {

/// All but INTERNAL_ERROR close the store's transaction.
NAMED_ENUM(VERIFY_RESULTS, INVALID = 0, SUCCESS = 1, INTERNAL_ERROR = 2);

/// A product as the app store offers it.
class IAPProductTemplate {
public:
    QString ToString() const;

    QString Title;
    QString FormatedPrice;
    QString CurrencyCode;
    QString ProductId;
    double Price = 0;
    float Tax = 0;
    QString StoreName;
};
using IAPProductPtr = std::shared_ptr<IAPProductTemplate>;

/// The end of one purchase.
struct PurchaseCompleteArgs {
    bool IsSuccess() const { return !FailedReason; }

    QString ProductId;
    QString Receipt;
    bool IsProduction = false;
    std::optional<PURCHASE_FAILURES> FailedReason;
};

/// The end of one load of the store.
struct LoadStoreCompleteArgs {
    static QString LanguageErrorMessage();
    static QString LanguageErrorTitle();

    bool IsSuccess = true;
    QString Error;
    int ErrorCode = -1;
};

/// Decides whether a purchase is valid, and answers later through IAPManager::ConfirmPendingPurchase.
class IPaymentVerifier {
public:
    virtual ~IPaymentVerifier() = default;
    /// `product` is null when the store no longer sells it.
    virtual void Verify(const IAPProductPtr& product, const QString& receipt) = 0;
};

/// A store that the app can buy from.
class IWrapper {
public:
    virtual ~IWrapper() = default;

    virtual bool IsStoreLoadInProgress() const = 0;
    virtual bool IsStoreLoaded() const = 0;
    virtual void Load(bool useForce) = 0;
    /// Takes effect at the next load.
    virtual void AddProduct(const QString& productId, STORE_PRODUCT_KINDS productType) = 0;
    virtual void Purchase(const QString& productId) = 0;
    /// Null for what the store does not sell. Throws before the store is loaded.
    virtual IAPProductPtr GetProductByProductId(const QString& productId) const = 0;
    virtual void RestorePurchases(std::function<void(bool)> onComplete) = 0;
    virtual void ConfirmPendingPurchase(const QString& productId, VERIFY_RESULTS result, bool isProduction) = 0;
    /// Has the store hand over again what was paid and not confirmed, to the verifier. Only a loaded store can.
    virtual void DeliverPendingPurchases() {}

    Event<PurchaseCompleteArgs> OnPurchaseCompleteEvent;
    Event<LoadStoreCompleteArgs> OnLoadStoreCompleteEvent;
};

}  // namespace tessel::store
