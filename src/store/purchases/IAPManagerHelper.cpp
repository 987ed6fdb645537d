/*
 * Carries a purchase between the store, the game server and the screens. Purchase puts up the
 * waiting overlay and asks the store, which hands a receipt to Verify; that sends it to the
 * server, and OnSetPaymentResult gives the verdict back to the store, whose completion event ends
 * in OnPurchaseComplete. New game settings register products and load the store, or ask it for
 * unsettled purchases. Verify and OnSetPaymentResult share awaitingVerdict, which holds back a
 * receipt repeated too soon and swallows the verdicts of repeats.
 */
#include "store/purchases/IAPManagerHelper.h"

#include "app/GameManager.h"
#include "app/logging/Logger.h"
#include "app/utils/StringUtils.h"
#include "net/EngineSmartFoxManager.h"
#include "net/SFSObserver.h"
#include "platform/system/Clock.h"
#include "platform/system/Log.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/products/MarketSettingsViewModel.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "protocol/zone/PaymentMessages.h"
#include "rewards/reward_claim/RewardClaimMenu.h"
#include "store/analytics/AnalyticFactory.h"
#include "store/purchases/IAPManager.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::store {
namespace {

// Lives outside the class because the static InformOpenStore writes it. It keeps its value until
// the next call, so a purchase that the store hands over again is sent with the path set last.
PerRun<STORE_PATHS> lastPurchasePath{STORE_PATHS::NONE};

// The result decides what becomes of the store's transaction: INTERNAL_ERROR leaves it open, so
// the receipt can be judged again, while a code not listed here counts as INVALID and closes it.
VERIFY_RESULTS VerdictOf(PaymentVerifyResponseView::RESULT_CODES code) {
    switch (code) {
        case PaymentVerifyResponseView::RESULT_CODES::SUCCESS: return VERIFY_RESULTS::SUCCESS;
        // The server has credited that receipt already, once: the verdict that never reached us after a kill or a
        // lost line. The player has his goods, so it closes as the success it was, and nothing is credited again.
        case PaymentVerifyResponseView::RESULT_CODES::DUPLICATE: return VERIFY_RESULTS::SUCCESS;
        case PaymentVerifyResponseView::RESULT_CODES::INTERNAL_ERROR: return VERIFY_RESULTS::INTERNAL_ERROR;
        default: return VERIFY_RESULTS::INVALID;
    }
}

InfoBoxArgs ResultBox(const PurchaseCompleteArgs& purchase) {
    if (purchase.IsSuccess()) return InfoBoxArgs::FromKeys("PAYMENT_SUCCESS_MESSAGE_TITLE", "PAYMENT_SUCCESS_MESSAGE");
    if (purchase.FailedReason == PURCHASE_FAILURES::USER_CANCELLED)
        return InfoBoxArgs::FromKeys("PAYMENT.USER_CANCELLED.TITLE", "PAYMENT.USER_CANCELLED");
    return InfoBoxArgs::FromKeys("PAYMENT_FAIL_MESSAGE_TITLE", "PAYMENT_FAIL_MESSAGE");
}

// Zero for a product without such an item, so that subtracting the result leaves the balance as it
// is.
qint64 FirstValueOf(const std::vector<ProductItem>& items, PRODUCT_TYPES type) {
    const auto item = std::ranges::find(items, type, &ProductItem::ProductType);
    return item == items.end() ? 0 : item->Value();
}

void ShowGoods(const QString& productId) {
    const auto account = GameManager::Account();
    const auto settings = GameManager::OnlineGameSettings();
    // This runs when the player presses OK, by which time the session that the purchase ended in
    // may be gone.
    if (!account || !settings || !EngineSmartFoxManager::IsConnected()) return;
    const ProductPtr product = settings->MarketSettings().GetProduct(productId);
    if (!product) return;

    // A bought spin is shown by the wheel itself.
    const std::vector<ProductItem>& items = product->Items();
    if (std::ranges::count(items, PRODUCT_TYPES::IAP_FORTUNE_WHEEL, &ProductItem::ProductType) > 0) return;

    // The account is taken to hold the goods already, so the balance before is worked out
    // backwards: 15000 chips now and 5000 bought give 10000.
    const qint64 chipsBefore = account->Chip() - FirstValueOf(items, PRODUCT_TYPES::CHIP);
    const qint64 moneyBefore = account->TesselMoney() - FirstValueOf(items, PRODUCT_TYPES::TESSEL_MONEY);
    MenuManager::NavigateTo(Menus::RewardClaim, rewards::RewardClaimMenu::Args(items, chipsBefore, moneyBefore,
                                                                               rewards::COLLECT_UI_TYPES::NONE));
}

void ReportPurchase(const PurchaseCompleteArgs& purchase) {
    constexpr int orderIdLength = 15;
    const IAPProductPtr product = IAPManager::Instance().GetProductByProductId(purchase.ProductId);
    // Price and currency come from the store's product, not from the purchase, so without the
    // product there is nothing to report but the error.
    if (!product) return Logger::LogError(purchase.ProductId + " product is not exist in productList");
    AnalyticFactory::Instance().LogPurchase(purchase.ProductId, product->Price, product->CurrencyCode,
                                            StringUtils::GetRandomString(orderIdLength), purchase.Receipt,
                                            purchase.IsProduction, *lastPurchasePath);
}

}  // namespace

IAPManagerHelper::IAPManagerHelper() {
    // Has to come first: Instance throws until Init has run. It also makes this object the
    // verifier that the store calls.
    IAPManager::Init(this);
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(IAPManager::Instance().OnPurchaseCompleteEvent, this, &IAPManagerHelper::OnPurchaseComplete);
    listening.Add(hub.OnSetPaymentResult, this, &IAPManagerHelper::OnSetPaymentResult);
    listening.Add(hub.OnSetGameSettings, this, &IAPManagerHelper::OnSetGameSettings);
    listening.Add(hub.OnConnectionLost, this, &IAPManagerHelper::OnConnectionLost);
}

void IAPManagerHelper::InformOpenStore(STORE_PATHS path) {
    *lastPurchasePath = path;
    AnalyticFactory::Instance().StoreOpen(path);
}

void IAPManagerHelper::OnSetGameSettings(const GameSettingsViewModel& settings) {
    // An unset list marks the first settings, which load the store even when they name no product.
    bool needsLoad = !loadedProducts;
    if (!loadedProducts) loadedProducts.emplace();
    for (const ProductPtr& product : settings.MarketSettings().Products()) {
        // Settings come again with each sign-in. Adding a known product twice would not be
        // harmless: IAPWebGL::AddProduct puts null over the product it has read.
        if (loadedProducts->contains(product->ProductId())) continue;
        loadedProducts->append(product->ProductId());
        IAPManager::Instance().AddProduct(product->ProductId(), STORE_PRODUCT_KINDS::CONSUMABLE);
        needsLoad = true;
    }
    // Each sign-in hears again of what was paid and never settled: a verdict lost with the line comes now, not at the
    // next start. A load hands it over by itself, so a store whose last load failed is loaded again.
    IAPManager& store = IAPManager::Instance();
    if (!store.IsStoreLoaded() && !store.IsStoreLoadInProgress()) needsLoad = true;
    // Forced, because a store that is loaded already ignores a plain load and would not take up
    // the new products.
    if (needsLoad) return store.Load(true);
    store.DeliverPendingPurchases();
}

void IAPManagerHelper::Purchase(const QString& productId) {
    // OnPurchaseComplete takes the overlay down again, for a failed purchase as for a good one.
    MenuManager::Loading(true);
    IAPManager::Instance().Purchase(productId);
    if (const IAPProductPtr product = IAPManager::Instance().GetProductByProductId(productId))
        AnalyticFactory::Instance().LogStartCheckout(product->Price, product->CurrencyCode, productId,
                                                     *lastPurchasePath);
}

void IAPManagerHelper::Verify(const IAPProductPtr& product, const QString& receipt) {
    Logger::LogInfo("Payment verifying on server...", LOG_TAGS::PAYMENT);
    // Logs only whether the receipt is empty, not its text.
    if (!product) Log::Error("Product is null , receipt isNull: " + StringUtils::ElementText(receipt.isEmpty()));
    // Without a product the receipt still goes to the server, with an empty product id, price 0
    // and TRY as its currency.
    const IAPProductTemplate bought = product ? *product : IAPProductTemplate{.CurrencyCode = "TRY"};
    // The store hands a pending purchase over again with new settings too; a second receipt on the same line would
    // only bring a second verdict. Once its wait is over, though, the first may never be answered.
    if (IsAwaited(bought.ProductId))
        return Logger::LogInfo("Payment verdict is awaited already: " + bought.ProductId, LOG_TAGS::PAYMENT);
    // A receipt without a product id has no key to wait under, so it is not counted and not held
    // back.
    if (!bought.ProductId.isEmpty()) {
        AwaitedVerdict& awaited = awaitingVerdict[bought.ProductId];
        awaited.sentAtSeconds = Clock::RealSeconds();
        // Counts up rather than starting at 1, since an earlier receipt may still be answered.
        // Sent at second 100, a repeat at 110 is dropped; one at 115 goes out and makes this 2.
        ++awaited.unanswered;
        awaited.isSettled = false;
    }
    PaymentRequest(receipt, float(bought.Price), bought.CurrencyCode, bought.ProductId, *lastPurchasePath).Send();
    Logger::LogInfo("Receipt is send !", LOG_TAGS::PAYMENT);
}

// A settled entry does not count as awaited even while answers to its repeats are still due, so
// the player can buy the same product again at once. The wait ends at exactly verdictWaitSeconds,
// as the comparison is strict.
bool IAPManagerHelper::IsAwaited(const QString& productId) const {
    const auto awaited = awaitingVerdict.constFind(productId);
    return awaited != awaitingVerdict.cend() && !awaited->isSettled &&
           Clock::RealSeconds() - awaited->sentAtSeconds < verdictWaitSeconds;
}

// With two receipts out, a first SUCCESS settles the entry, leaves 1 unanswered and goes to the
// store; the second finds it settled, brings the count to 0, removes it and stops here. After a
// first INTERNAL_ERROR the entry stays unsettled, so the second verdict still reaches the store.
void IAPManagerHelper::OnSetPaymentResult(const PaymentVerifyResponseView& verdict) {
    if (const auto awaited = awaitingVerdict.find(verdict.productId); awaited != awaitingVerdict.end()) {
        // Copied before the next lines change the entry and perhaps erase it, after which the
        // iterator must not be used.
        const bool wasSettled = awaited->isSettled;
        if (VerdictOf(verdict.resultCode) != VERIFY_RESULTS::INTERNAL_ERROR) awaited->isSettled = true;
        if (--awaited->unanswered <= 0) awaitingVerdict.erase(awaited);
        // The player was told, and the store closed the purchase, with the first verdict.
        if (wasSettled)
            return Logger::LogInfo("Payment verdict of a repeated receipt: " + verdict.productId, LOG_TAGS::PAYMENT);
    }
    IAPManager::Instance().ConfirmPendingPurchase(verdict.productId, VerdictOf(verdict.resultCode),
                                                  verdict.isProduction);
}

void IAPManagerHelper::OnPurchaseComplete(const PurchaseCompleteArgs& purchase) {
    MenuManager::Loading(false);
    InfoBoxArgs box = ResultBox(purchase);
    box.panelType = InfoBoxArgs::PANEL_TYPE::SMALL;
    // The product id is captured by value, because the box outlives the purchase passed in here.
    if (purchase.IsSuccess()) box.OkBtnClickAction = [productId = purchase.ProductId] { ShowGoods(productId); };
    MenuManager::ShowInfoBox(box);
    if (purchase.IsSuccess()) ReportPurchase(purchase);
}

}  // namespace tessel::store
