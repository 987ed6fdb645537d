/*
 * Holds the catalogue of products sold for real money and matches it with what the app store
 * knows. The server's data decides where a product is offered and for how long; the app store,
 * looked up by product id, decides whether it can be bought at all. Products are shared pointers,
 * so ending a promotion here shows at once to whoever holds the same product.
 */
#include "protocol/products/MarketSettingsViewModel.h"

#include "app/GameManager.h"
#include "app/config/GameConfigs.h"
#include "net/SFSUtils.h"
#include "protocol/settings/SettingsLists.h"
#include "store/purchases/IAPManager.h"

namespace tessel {
namespace {

/// Null until the app store has loaded, and for an id that it does not know.
std::shared_ptr<store::IAPProductTemplate> StoreProduct(const QString& productId) {
    // Both the manager and its loaded state are tested on each call, so a product missing now may
    // be found later.
    const store::IAPManager* iap = GameManager::IAP();
    return iap && iap->IsStoreLoaded() ? iap->GetProductByProductId(productId) : nullptr;
}

}  // namespace

// Needs both a time limit and a promotion place: a permanent product at such a place is no
// promotion, nor is a timed one offered elsewhere.
bool ProductViewModel::IsPromotion() const {
    const auto isOffered = [this](PRODUCT_PLACES place) { return IsOfferedAt(place); };
    return isTimeLimited && std::ranges::any_of(ProductPlaces::promotionPlaces, isOffered);
}

void ProductViewModel::Parse(const SFSObject& data) {
    order = ReadOr(data, "order", 0);
    productId = ReadOr(data, "productId", "");
    asset = GameConfigs::CombineBaseUrl(ReadOr(data, "imageUrl", ""));
    tag = STORE_ITEM_PRODUCT_TAGS(ReadOr(data, "tag", 0));
    advantage = ReadOr(data, "advantage", 0);
    showSaveAmount = ReadOr(data, "showSaveAmount", false);
    normalizedDiscount = ReadOr(data, "normalizedDiscount", 0.0f);
    // The key's presence decides, not its value. With a remaining time of 0 the product is
    // time-limited and depends on its timer; without the key `IsAvailable()` is true whatever the
    // timer says.
    isTimeLimited = data.ContainsKey("remainingTime");
    time.SetRemainingTime(ReadOr<qint64>(data, "remainingTime"));
    places = data.Require<QStringList>("places");
    items = ProductItem::ToList(data.Require<SFSArray>("items2"));
}

ProductPtr MarketSettingsViewModel::GetProduct(const QString& productId) const {
    const auto found = std::ranges::find(products, productId, &ProductViewModel::ProductId);
    return found == products.end() ? nullptr : *found;
}

// Goes by catalogue order and place alone. Neither the time left nor the app store is consulted,
// unlike in `GetValidProducts`.
ProductPtr MarketSettingsViewModel::GetProduct(PRODUCT_PLACES place) const {
    for (const ProductPtr& product : products) {
        if (product->IsOfferedAt(place)) return product;
    }
    return nullptr;
}

std::vector<ProductPtr> MarketSettingsViewModel::GetValidProducts(PRODUCT_PLACES place) const {
    std::vector<ProductPtr> valid;
    for (const ProductPtr& product : products) {
        const bool isOnOffer = product->IsOfferedAt(place) && product->IsAvailable();
        if (isOnOffer && StoreProduct(product->ProductId())) valid.push_back(product);
    }
    return valid;
}

std::shared_ptr<store::IAPProductTemplate> MarketSettingsViewModel::GetIAPProduct(PRODUCT_PLACES place) const {
    const ProductPtr product = GetProduct(place);
    return product ? StoreProduct(product->ProductId()) : nullptr;
}

void MarketSettingsViewModel::EndPromotion(const QString& productId) {
    for (const ProductPtr& product : products) {
        // The product stays in the catalogue and stays time-limited; the zero countdown is what
        // makes it unavailable. The promotion test spares a permanent product with the same id,
        // whose availability ignores the timer anyway.
        if (product->ProductId() == productId && product->IsPromotion()) product->SetTime(CountdownTimer(0));
    }
}

void MarketSettingsViewModel::Parse(const SFSObject& data) {
    products = ReadIntactElements(data.Require<SFSArray>("products"), MakeResponse<ProductViewModel, SFSObject>);
}

void PromotionSettingsViewModel::Parse(const SFSObject& data) {
    mainMenuTag = ReadOr(data, "mainMenuTag", 0);
    discount = ReadOr(data, "discount", 0);
    multipleCount = ReadOr(data, "multipleCount", 0);
}

}  // namespace tessel
