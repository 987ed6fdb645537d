#pragma once

#include "store/purchases/IWrapper.h"

namespace tessel::store {

/// What the meta tags of a product's web page say.
struct FB_ProductModel {
    /// Nothing for a page without a price.
    static std::optional<FB_ProductModel> FromPage(const QByteArray& html);

    QString Title;
    QString CurrencyCode;
    double Price = 0;
};

/// Buys inside a social network's web canvas, where a product's id is the address of its page.
class IAPWebGL : public IWrapper, public Tracked {
public:
    /// Opens the canvas's pay dialog, and answers its raw result, or an empty one when the player leaves it.
    using PayDialog = std::function<void(const QString& productId, std::function<void(const QString&)> done)>;

    IAPWebGL(IPaymentVerifier& verifier, PayDialog payDialog) : verifier(verifier), payDialog(std::move(payDialog)) {}

    bool IsStoreLoadInProgress() const override { return pagesToCome > 0; }
    bool IsStoreLoaded() const override { return isStoreLoaded; }
    void Load(bool useForce) override;
    void AddProduct(const QString& productId, STORE_PRODUCT_KINDS) override { products.insert(productId, nullptr); }
    void Purchase(const QString& productId) override;
    IAPProductPtr GetProductByProductId(const QString& productId) const override;
    void RestorePurchases(std::function<void(bool)> onComplete) override { onComplete(false); }
    void ConfirmPendingPurchase(const QString& productId, VERIFY_RESULTS result, bool isProduction) override;

private:
    void OnPage(const QString& productId, const QByteArray& html);
    void FinishLoad();

    IPaymentVerifier& verifier;
    PayDialog payDialog;
    QMap<QString, IAPProductPtr> products;
    QMap<QString, QString> receipts;
    int pagesToCome = 0;
    bool isStoreLoaded = false;
};

}  // namespace tessel::store
