/*
 * Keeps one IAPManager for each run, which hands its calls to a StoreProxy and repeats that
 * wrapper's two events as its own, so listeners attach here and Init has to come before Instance.
 */
#include "store/purchases/IAPManager.h"

#include "platform/system/Error.h"
#include "store/purchases/StoreProxy.h"

namespace tessel::store {
namespace {

PerRun<std::unique_ptr<IAPManager>> instance;

}  // namespace

IAPManager::IAPManager(IPaymentVerifier* verifier) : wrapper(std::make_unique<StoreProxy>(verifier)) {
    wrapper->OnPurchaseCompleteEvent.AddListener(
        this, [this](const PurchaseCompleteArgs& e) { OnPurchaseCompleteEvent.Execute(e); });
    wrapper->OnLoadStoreCompleteEvent.AddListener(
        this, [this](const LoadStoreCompleteArgs& e) { OnLoadStoreCompleteEvent.Execute(e); });
}

void IAPManager::Init(IPaymentVerifier* verifier) {
    if (!IsInited()) *instance = std::make_unique<IAPManager>(verifier);
}

bool IAPManager::IsInited() {
    return *instance != nullptr;
}

IAPManager& IAPManager::Instance() {
    if (!IsInited()) throw Error("Call Init function first");
    return **instance;
}

void IAPManager::Purchase(const QString& productId) {
    wrapper->Purchase(productId);
    // Tells only that the request was handed to the store; how it ended comes through
    // OnPurchaseCompleteEvent.
    OnPurchaseStart.Execute();
}

}  // namespace tessel::store
