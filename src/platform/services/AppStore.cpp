/*
 * Plays a whole store on the device: it prices the catalogue, asks the player to pay, writes a
 * receipt and delivers it to the listener. The ledger, a map from product id to receipt, ties the
 * steps together: Charge adds an entry, Deliver offers it, and only ConfirmPendingPurchase removes
 * it. Whatever is unconfirmed is offered again after the next Initialize or on
 * DeliverPendingPurchases. Initialize must come first, since it sets the listener and the products
 * that the other calls look up.
 */
#include "platform/services/AppStore.h"

#include <algorithm>

#include <QJsonObject>
#include <QUuid>

#include "platform/services/SandboxPrompt.h"
#include "platform/system/Clock.h"
#include "platform/system/CredentialStore.h"
#include "platform/system/Json.h"
#include "platform/system/Log.h"

namespace tessel {
namespace {

QString PendingKey(const QString& id) {
    return "sandbox_pending_purchase_" + id;
}

// Never one that the server has seen, even where the preferences were lost: it would take a new purchase for the
// repetition of an old one.
QString NewTransactionId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

/// Where an older version kept a receipt: among the app's credentials, or before that among its preferences.
std::optional<QString> OlderReceipt(const QString& id) {
    // The move runs first, so that the one read below covers both older places.
    CredentialStore::MoveFromPreferences(PendingKey(id));
    return CredentialStore::Get(PendingKey(id));
}

/// The store's account, which a phone's store keeps on its servers. It stays out of the app's credentials, so that
/// nothing the app's data suffers loses what was paid.
const CredentialStore::Vault& Account() {
    static const CredentialStore::Vault account("sandbox-store");
    return account;
}

// The whole ledger lies under this one key, as a JSON object of receipt texts by product id.
constexpr char ledgerKey[] = "unacknowledged";

QString NewReceipt(const QString& storeName, const QString& productId) {
    const QString transaction = NewTransactionId();
    const QJsonObject order{{"orderId", transaction}, {"packageName", "tessel"},
                            {"productId", productId}, {"purchaseTime", Clock::UtcMs()},
                            {"purchaseState", 0},     {"purchaseToken", "token-" + transaction}};
    // JSON text nested in JSON text: the order is a string inside the payload, and the payload a
    // string inside the receipt, so a reader parses three times to reach the order.
    const QJsonObject payload{{"json", Json::Write(order)}, {"signature", "unsigned"}};
    return Json::Write(
        QJsonObject{{"Store", storeName}, {"TransactionID", transaction}, {"Payload", Json::Write(payload)}});
}

}  // namespace

IAppStore& IAppStore::LocalProvider() {
    return Local<LocalAppStore>();
}

bool LocalAppStore::IsPending(const QString& id) {
    return Local<LocalAppStore>().Ledger().contains(id);
}

QMap<QString, QString>& LocalAppStore::Ledger() const {
    // Read from the vault once, at first use. The empty map is put in place before the read, so
    // each early return below leaves a usable ledger and the read is not repeated.
    if (ledger) return *ledger;
    ledger.emplace();
    const std::optional<QString> stored = Account().Get(ledgerKey);
    if (!stored) return *ledger;
    const std::optional<QJsonObject> receipts = Json::TryParseObject(*stored);
    // A single entry that is not text makes the whole ledger count as unreadable, rather than
    // being dropped unnoticed.
    const auto isReceipt = [](const QJsonValue& receipt) { return receipt.isString(); };
    if (!receipts || !std::all_of(receipts->begin(), receipts->end(), isReceipt)) {
        // What it still holds may be all there is of what was paid, and the next save would write over it.
        Account().SetAside(ledgerKey, "The store's ledger cannot be read");
        return *ledger;
    }
    for (auto entry = receipts->begin(); entry != receipts->end(); ++entry) (*ledger)[entry.key()] = entry->toString();
    return *ledger;
}

bool LocalAppStore::SaveLedger() {
    QJsonObject receipts;
    for (auto entry = Ledger().cbegin(); entry != Ledger().cend(); ++entry) receipts[entry.key()] = entry.value();
    // What cannot be kept is still delivered in this run, from memory.
    if (Account().Set(ledgerKey, Json::Write(receipts))) return true;
    Log::Warning(
        "The store cannot keep its ledger on this device: a purchase that is not settled in this run will "
        "not be delivered again");
    return false;
}

void LocalAppStore::AdoptOlderReceipts(const Catalogue& catalogue) {
    for (const auto& [id, kind] : catalogue) {
        const std::optional<QString> receipt = OlderReceipt(id);
        if (!receipt) continue;
        // A receipt already in the ledger wins over the older one.
        if (!Ledger().contains(id)) Ledger()[id] = *receipt;
        // The older copy goes only once the ledger is saved. If saving fails, it stays to be
        // adopted at a later start.
        if (SaveLedger()) CredentialStore::Delete(PendingKey(id));
    }
}

std::optional<QString> LocalAppStore::PendingReceipt(const QString& id) const {
    const auto entry = Ledger().constFind(id);
    if (entry == Ledger().cend()) return std::nullopt;
    return *entry;
}

void LocalAppStore::Initialize(IStoreListener& storeListener, const Catalogue& catalogue) {
    listener = &storeListener;
    listenerLife = listener;
    // An empty text means success. The outcome is settled at the call, but the listener hears of
    // it later.
    const QString error = Record("Initialize");
    AnswerLater(Guarded(listenerLife, [this, error, catalogue] {
        if (!error.isEmpty()) {
            // An error that names a known reason is passed as that reason alone; other text goes
            // along as the message, under PURCHASING_UNAVAILABLE.
            const auto reason = EnumFromName<STORE_LOAD_FAILURES>(error);
            return listener->OnInitializeFailed(reason.value_or(STORE_LOAD_FAILURES::PURCHASING_UNAVAILABLE),
                                                reason ? QString() : error);
        }
        // The order matters: Deliver finds only stocked products, older receipts must be in the
        // ledger before the loop looks there, and the listener hears that the store is ready
        // before any purchase arrives.
        Stock(catalogue);
        AdoptOlderReceipts(catalogue);
        listener->OnInitialized();
        for (const auto& [id, kind] : catalogue) {
            if (Ledger().contains(id)) Deliver(id);
        }
    }));
}

void LocalAppStore::DeliverPendingPurchases() {
    Record("DeliverPending");
    AnswerLater(Guarded(listenerLife, [this] {
        // keys() returns a copy, which the loop needs because Deliver may remove the entry it has
        // just handled.
        for (const QString& id : Ledger().keys()) {
            if (products.contains(id)) Deliver(id);
        }
    }));
}

void LocalAppStore::Stock(const Catalogue& catalogue) {
    const QJsonObject priced = Json::ReadFile(":/assets/config/SandboxProducts.json").value_or(QJsonObject());
    const QLocale turkish(QLocale::Turkish);
    products.clear();
    titles.clear();
    for (const auto& [id, kind] : catalogue) {
        // A product without an entry in the file still gets listed, at price 0 and not for sale. A
        // price of 49.9 reads "₺49,90".
        const QJsonObject entry = priced[id].toObject();
        const double price = entry["price"].toDouble();
        // The account's country sets the currency, whatever the language.
        products[id] = {id, {}, "₺" + turkish.toString(price, 'f', 2), "TRY", price, priced.contains(id)};
        titles[id] = entry["title"].toObject();
    }
}

AppStoreProduct LocalAppStore::Named(const QString& id) const {
    AppStoreProduct product = products.value(id);
    const QJsonObject named = titles.value(id);
    const QString code = language ? language() : QString();
    // Falls back to the Turkish title where the current language has none, and to an empty one
    // where that is missing too.
    product.title = named.value(code).toString(named.value("turkish").toString());
    return product;
}

std::optional<AppStoreProduct> LocalAppStore::FindProduct(const QString& id) const {
    if (!products.contains(id)) return std::nullopt;
    AppStoreProduct product = Named(id);
    product.receipt = PendingReceipt(id).value_or(QString());
    return product;
}

void LocalAppStore::InitiatePurchase(const QString& id) {
    const QString error = Record("Purchase", id);
    AnswerLater([this, id, error] {
        if (!error.isEmpty())
            return Fail(id, EnumFromName<PURCHASE_FAILURES>(error).value_or(PURCHASE_FAILURES::UNKNOWN));
        if (!products.value(id).isForSale) return Fail(id, PURCHASE_FAILURES::PRODUCT_UNAVAILABLE);
        // The ledger holds one receipt per product, so a second purchase must wait until the first
        // is confirmed, or it would overwrite what was paid.
        if (Ledger().contains(id)) return Fail(id, PURCHASE_FAILURES::DUPLICATE_TRANSACTION);
        AskToPay(Named(id));
    });
}

void LocalAppStore::AskToPay(const AppStoreProduct& product) {
    const SandboxPrompt sheet{"games/store",
                              "SANDBOX.PAY_TITLE",
                              "SANDBOX.PAY_MESSAGE",
                              {product.title, product.priceText},
                              {{"Pay", "SANDBOX.PAY"}, {"Decline", "SANDBOX.DECLINE", "coral"}}};
    sheet.Show(Guarded(this, [this, id = product.id](const QString& choice) {
        // An empty choice counts as cancelled; any other than "Pay", such as "Decline", counts as
        // declined.
        if (choice == "Pay") return Charge(id);
        Fail(id, choice.isEmpty() ? PURCHASE_FAILURES::USER_CANCELLED : PURCHASE_FAILURES::PAYMENT_DECLINED);
    }));
}

void LocalAppStore::Charge(const QString& id) {
    // In the ledger before anyone hears of it, so that it outlives a kill.
    Ledger()[id] = NewReceipt(Name(), id);
    SaveLedger();
    AnswerLater([this, id] { Deliver(id); });
}

void LocalAppStore::Deliver(const QString& id) {
    const auto product = FindProduct(id);
    // With the listener gone the receipt stays in the ledger, ready for the next Initialize.
    if (!product || !listenerLife.IsAlive()) return;
    // Any answer but Complete leaves the entry too, until the app calls ConfirmPendingPurchase
    // itself.
    if (listener->ProcessPurchase(*product) == IStoreListener::Processing::Complete) ConfirmPendingPurchase(id);
}

void LocalAppStore::Fail(const QString& id, PURCHASE_FAILURES reason) {
    // An id outside the catalogue is reported with an empty product.
    if (listenerLife.IsAlive()) listener->OnPurchaseFailed(FindProduct(id).value_or(AppStoreProduct()), reason);
}

void LocalAppStore::ConfirmPendingPurchase(const QString& id) {
    Record("Confirm", id);
    // Confirming an id that is not in the ledger, or confirming twice, writes nothing.
    if (Ledger().remove(id) > 0) SaveLedger();
}

}  // namespace tessel
