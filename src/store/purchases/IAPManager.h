#pragma once

#include "store/purchases/IWrapper.h"

namespace tessel::store {

/// The app's one way to the app store. Reached as `GameManager::IAP()`.
class IAPManager : public Tracked {
public:
    explicit IAPManager(IPaymentVerifier* verifier);

    /// A second call does nothing.
    static void Init(IPaymentVerifier* verifier);
    static bool IsInited();
    /// Throws before Init.
    static IAPManager& Instance();

    bool IsStoreLoaded() const { return wrapper->IsStoreLoaded(); }
    bool IsStoreLoadInProgress() const { return wrapper->IsStoreLoadInProgress(); }
    void Load(bool useForce) { wrapper->Load(useForce); }
    void AddProduct(const QString& productId, STORE_PRODUCT_KINDS productType) {
        wrapper->AddProduct(productId, productType);
    }
    /// Null for what the store does not sell. Throws before the store is loaded.
    IAPProductPtr GetProductByProductId(const QString& productId) const {
        return wrapper->GetProductByProductId(productId);
    }
    void RestorePurchases(std::function<void(bool)> onComplete) { wrapper->RestorePurchases(std::move(onComplete)); }
    void ConfirmPendingPurchase(const QString& productId, VERIFY_RESULTS result, bool isProduction) {
        wrapper->ConfirmPendingPurchase(productId, result, isProduction);
    }
    void DeliverPendingPurchases() { wrapper->DeliverPendingPurchases(); }
    /// Screens buy through IAPManagerHelper instead.
    void Purchase(const QString& productId);

    Event<PurchaseCompleteArgs> OnPurchaseCompleteEvent;
    Event<LoadStoreCompleteArgs> OnLoadStoreCompleteEvent;
    Event<> OnPurchaseStart;

private:
    std::unique_ptr<IWrapper> wrapper;
};

}  // namespace tessel::store
