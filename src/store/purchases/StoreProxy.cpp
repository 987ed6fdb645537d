/*
 * Connects the app to the platform's store and listens to its answers. Load starts the store, and
 * OnInitialized or OnInitializeFailed ends the load. A paid purchase arrives in ProcessPurchase
 * and stays pending while the verifier judges its receipt; ConfirmPendingPurchase then closes it
 * and reports the end. Without a verifier a purchase succeeds at once. Products can be looked up
 * only after a first successful load.
 */
#include "store/purchases/StoreProxy.h"

#include "app/localization/Localization.h"
#include "app/logging/Logger.h"
#include "app/utils/StringUtils.h"
#include "app/vocabulary/PlatformUtils.h"
#include "platform/services/OutsideService.h"
#include "platform/system/Error.h"
#include "platform/system/Http.h"
#include "platform/system/Log.h"

namespace tessel::store {
namespace {

void Note(const QString& line) {
    Logger::LogInfo(line, LOG_TAGS::PAYMENT);
}

}  // namespace

StoreProxy::StoreProxy(IPaymentVerifier* verifier) : verifier(verifier) {
    // The sandbox stands for the phone's store, which names products in the player's language.
    Local<LocalAppStore>().SetLanguageSource(&Localization::LanguageCode);
}

void StoreProxy::Load(bool useForce) {
    if (isStoreLoaded && !useForce) return Logger::LogWarning("Store proxy init before.", LOG_TAGS::PAYMENT);
    if (isStoreLoadInProgress) return Logger::LogWarning("Store proxy init in progress.", LOG_TAGS::PAYMENT);
    // Fails at once without asking the store, so listeners still hear an end to this load and may
    // try again.
    if (Http::Reachability() == NetworkReachability::NotReachable)
        return OnInitializeFailed(STORE_LOAD_FAILURES::APP_NOT_KNOWN, {});
    // Set before Initialize, because the store may answer within that call. Set afterwards, it
    // would undo the reset in OnInitialized and block each later load.
    isStoreLoadInProgress = true;
    IAppStore::Instance().Initialize(*this, builder);
    Note("Store Proxy init called.");
}

void StoreProxy::OnInitialized() {
    isStoreLoadInProgress = false;
    isStoreLoaded = true;
    Note("Store Proxy initialized");
    // Both flags are set by now, so a listener can look up products straight away.
    OnLoadStoreCompleteEvent.Execute({});
}

void StoreProxy::OnInitializeFailed(STORE_LOAD_FAILURES reason, const QString& message) {
    if (!message.isEmpty())
        Log::Error(QString("OnInitializeFailed , error: %1 , message: %2").arg(EnumName(reason), message));
    // isStoreLoaded is left alone: when a forced reload fails, the products of the earlier load
    // can still be looked up.
    isStoreLoadInProgress = false;
    Note("OnInitializeFailed : " + EnumName(reason));
    OnLoadStoreCompleteEvent.Execute({false, EnumName(reason), int(reason)});
}

IAPProductPtr StoreProxy::GetProductByProductId(const QString& productId) const {
    if (!isStoreLoaded) throw Error("First LoadStore");
    const auto product = IAppStore::Instance().FindProduct(productId);
    // A product that is known but no longer for sale gives null too, which Verify has to cope with
    // when an old purchase is handed over.
    if (!product || !product->isForSale) return nullptr;
    return std::make_shared<IAPProductTemplate>(IAPProductTemplate{product->title, product->priceText,
                                                                   product->currencyCode, product->id, product->price,
                                                                   0, IAppStore::Instance().Name()});
}

void StoreProxy::Purchase(const QString& productId) {
    Note("Store buyProduct productId: " + productId);
    IAppStore::Instance().InitiatePurchase(productId);
}

IStoreListener::Processing StoreProxy::ProcessPurchase(const AppStoreProduct& product) {
    // Never the receipt: log lines can reach the crash reporter.
    Note("ProcessPurchase: " + product.id);
    if (verifier) {
        verifier->Verify(GetProductByProductId(product.id), product.receipt);
        // Pending keeps the transaction open in the store until ConfirmPendingPurchase. Returning
        // Complete here would close it before the server has judged the receipt.
        return Processing::Pending;
    }
    OnPurchaseCompleteEvent.Execute({product.id, product.receipt, true, std::nullopt});
    return Processing::Complete;
}

void StoreProxy::OnPurchaseFailed(const AppStoreProduct& product, PURCHASE_FAILURES reason) {
    Note("Store OnPurchaseFailed reason: " + EnumName(reason));
    // No end is reported for this reason, as an earlier purchase of the product is still open.
    if (reason == PURCHASE_FAILURES::EXISTING_PURCHASE_PENDING) return;
    if (reason != PURCHASE_FAILURES::DUPLICATE_TRANSACTION) return EndAsFailed(product.id, reason);
    // A duplicate has been paid for already, so its receipt is judged like that of a new purchase
    // instead of ending as a failure.
    if (verifier) return verifier->Verify(GetProductByProductId(product.id), product.receipt);
    ConfirmPendingPurchase(product.id, VERIFY_RESULTS::SUCCESS, true);
}

// SUCCESS closes the transaction and reports success, INVALID closes it and reports a failure, and
// INTERNAL_ERROR reports a failure but leaves it open, so that the store can hand it over again.
void StoreProxy::ConfirmPendingPurchase(const QString& productId, VERIFY_RESULTS result, bool isProduction) {
    const auto product = isStoreLoaded ? IAppStore::Instance().FindProduct(productId) : std::nullopt;
    Note("ConfirmPendingPurchase : " + EnumName(result));
    if (!product) {
        Logger::LogWarning("The verdict names a product that the store does not know: " + productId, LOG_TAGS::PAYMENT);
        // An end is reported even without a product, or the waiting overlay would stay up. The id
        // is empty because the store has no such product.
        return EndAsFailed({}, PURCHASE_FAILURES::UNKNOWN);
    }
    if (result != VERIFY_RESULTS::INTERNAL_ERROR) IAppStore::Instance().ConfirmPendingPurchase(productId);
    if (result != VERIFY_RESULTS::SUCCESS) return EndAsFailed(productId, PURCHASE_FAILURES::UNKNOWN);
    // The product was fetched before the transaction was closed, so its receipt is still at hand.
    OnPurchaseCompleteEvent.Execute({productId, product->receipt, isProduction, std::nullopt});
}

void StoreProxy::DeliverPendingPurchases() {
    // Left out during a reload, which hands over the pending purchases by itself when it is done.
    if (isStoreLoaded && !isStoreLoadInProgress) IAppStore::Instance().DeliverPendingPurchases();
}

// Failures carry no receipt and never count as production.
void StoreProxy::EndAsFailed(const QString& productId, PURCHASE_FAILURES reason) {
    OnPurchaseCompleteEvent.Execute({productId, {}, false, reason});
}

void StoreProxy::RestorePurchases(std::function<void(bool)> onComplete) {
    if (!IAppStore::Instance().CanRestore()) {
        onComplete(false);
        return Note("Restore platform is not supported : " + PlatformUtils::CurrentPlatformName());
    }
    Note("RestorePurchases started ...");
    // The callback is copied into the lambda, since the answer may come after this method has
    // returned. The proxy itself is not captured.
    IAppStore::Instance().RestoreTransactions([onComplete](bool result) {
        Note("RestorePurchases continuing: " + StringUtils::ElementText(result) +
             ". If no further messages, no purchases available to restore.");
        onComplete(result);
    });
}

}  // namespace tessel::store
