#pragma once

#include <QJsonObject>
#include <QMap>
#include <map>

#include "platform/services/LocalService.h"
#include "platform/services/OutsideService.h"
#include "platform/system/NamedEnum.h"

namespace tessel {

NAMED_ENUM(STORE_PRODUCT_KINDS, CONSUMABLE = 0, NON_CONSUMABLE = 1, SUBSCRIPTION = 2);
NAMED_ENUM(STORE_LOAD_FAILURES, PURCHASING_UNAVAILABLE = 0, NO_PRODUCTS_AVAILABLE = 1, APP_NOT_KNOWN = 2);
NAMED_ENUM(PURCHASE_FAILURES, PURCHASING_UNAVAILABLE = 0, EXISTING_PURCHASE_PENDING = 1, PRODUCT_UNAVAILABLE = 2,
           SIGNATURE_INVALID = 3, USER_CANCELLED = 4, PAYMENT_DECLINED = 5, DUPLICATE_TRANSACTION = 6, UNKNOWN = 7);

/// A registered product, as the app store knows it.
struct AppStoreProduct {
    QString id;
    QString title;
    QString priceText;
    QString currencyCode;
    double price = 0;
    bool isForSale = false;
    /// Of the purchase that is not confirmed yet.
    QString receipt;
};

/// Hears the app store's answers, on the main thread.
class IStoreListener : public Tracked {
public:
    enum class Processing { Complete, Pending };

    virtual ~IStoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(STORE_LOAD_FAILURES reason, const QString& message) = 0;
    /// A purchase left pending is delivered again after each initialisation, until it is confirmed.
    virtual Processing ProcessPurchase(const AppStoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const AppStoreProduct& product, PURCHASE_FAILURES reason) = 0;
};

/// The platform's in-app purchasing.
class IAppStore : public OutsideService<IAppStore> {
public:
    using Catalogue = std::map<QString, STORE_PRODUCT_KINDS>;

    static IAppStore& LocalProvider();

    virtual QString Name() const = 0;
    virtual void Initialize(IStoreListener& listener, const Catalogue& catalogue) = 0;
    /// Nothing for an id that was not in the catalogue.
    virtual std::optional<AppStoreProduct> FindProduct(const QString& id) const = 0;
    virtual void InitiatePurchase(const QString& id) = 0;
    virtual void ConfirmPendingPurchase(const QString& id) = 0;
    /// Hands each purchase that is paid and not confirmed to the listener again, as after an initialisation.
    virtual void DeliverPendingPurchases() = 0;
    /// Only Apple's stores restore on request.
    virtual bool CanRestore() const { return false; }
    virtual void RestoreTransactions(std::function<void(bool)> done) { done(false); }
};

/// Sells what "assets/config/SandboxProducts.json" prices. Like a phone's store it keeps a ledger of its own of the
/// purchases that were paid and not yet confirmed, and delivers them again after each initialisation.
/// "Initialize" and "Purchase" can be told to fail, with the name of a reason.
class LocalAppStore : public IAppStore, public LocalService {
public:
    /// A phone's store names its products in the phone's language. Here the app's own choice stands for it, asked
    /// at each look-up so that a change of language renames them at once. Without a source they are Turkish.
    using LanguageSource = QString (*)();

    QString Name() const override { return "Sandbox"; }
    void SetLanguageSource(LanguageSource source) { language = source; }
    void Initialize(IStoreListener& listener, const Catalogue& catalogue) override;
    std::optional<AppStoreProduct> FindProduct(const QString& id) const override;
    void InitiatePurchase(const QString& id) override;
    void ConfirmPendingPurchase(const QString& id) override;
    void DeliverPendingPurchases() override;

    static bool IsPending(const QString& id);

private:
    /// Paid and unconfirmed receipts by product id, read from the disk at first use.
    QMap<QString, QString>& Ledger() const;
    /// Whether it reached the disk.
    bool SaveLedger();
    std::optional<QString> PendingReceipt(const QString& id) const;
    /// Takes over the receipts that an older version kept with the app's credentials.
    void AdoptOlderReceipts(const Catalogue& catalogue);
    void Stock(const Catalogue& catalogue);
    void AskToPay(const AppStoreProduct& product);
    void Charge(const QString& id);
    void Deliver(const QString& id);
    void Fail(const QString& id, PURCHASE_FAILURES reason);

    /// The product with its title in the language of now.
    AppStoreProduct Named(const QString& id) const;

    IStoreListener* listener = nullptr;
    Lifeline listenerLife;
    LanguageSource language = nullptr;
    QMap<QString, AppStoreProduct> products;
    /// Each product's title by language code, "turkish" first.
    QMap<QString, QJsonObject> titles;
    mutable std::optional<QMap<QString, QString>> ledger;
};

}  // namespace tessel
