#pragma once

#include "store/purchases/IWrapper.h"

namespace tessel::store {

/// Buys from the platform's app store. A purchase stays pending there until the verifier has answered.
class StoreProxy : public IWrapper, private IStoreListener {
public:
    /// Without a verifier every purchase counts as valid.
    explicit StoreProxy(IPaymentVerifier* verifier);

    bool IsStoreLoadInProgress() const override { return isStoreLoadInProgress; }
    bool IsStoreLoaded() const override { return isStoreLoaded; }
    void Load(bool useForce) override;
    void AddProduct(const QString& productId, STORE_PRODUCT_KINDS productType) override {
        builder[productId] = productType;
    }
    void Purchase(const QString& productId) override;
    IAPProductPtr GetProductByProductId(const QString& productId) const override;
    void RestorePurchases(std::function<void(bool)> onComplete) override;
    void ConfirmPendingPurchase(const QString& productId, VERIFY_RESULTS result, bool isProduction) override;
    void DeliverPendingPurchases() override;

private:
    void OnInitialized() override;
    void OnInitializeFailed(STORE_LOAD_FAILURES reason, const QString& message) override;
    Processing ProcessPurchase(const AppStoreProduct& product) override;
    void OnPurchaseFailed(const AppStoreProduct& product, PURCHASE_FAILURES reason) override;
    void EndAsFailed(const QString& productId, PURCHASE_FAILURES reason);

    IPaymentVerifier* verifier;
    IAppStore::Catalogue builder;
    bool isStoreLoadInProgress = false;
    bool isStoreLoaded = false;
};

}  // namespace tessel::store
