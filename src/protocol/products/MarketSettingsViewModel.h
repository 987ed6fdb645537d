#pragma once

#include "app/timers/CountdownTimer.h"
#include "net/ServerResponse.h"
#include "protocol/products/ProductItem.h"

namespace tessel {

namespace store {
class IAPProductTemplate;
}

NAMED_ENUM(STORE_ITEM_PRODUCT_TAGS, STANDART = 0, BEST_PRICE = 1, MOST_POPULAR = 2, FIRST_PURCHASE = 3);

/// Something that the app store sells.
class ProductViewModel : public ServerResponse {
public:
    ProductViewModel() = default;
    ProductViewModel(QString productId, QStringList places)
        : productId(std::move(productId)), places(std::move(places)) {}

    int Order() const { return order; }
    /// The "save" percentage on its card.
    int Advantage() const { return advantage; }
    /// The discount as a fraction.
    float NormalizedDiscount() const { return normalizedDiscount; }
    /// What is left of a time-limited offer.
    const CountdownTimer& Time() const { return time; }
    void SetTime(CountdownTimer value) { time = value; }
    const QString& ProductId() const { return productId; }
    /// The picture's address.
    const QString& Asset() const { return asset; }
    bool IsTimeLimited() const { return isTimeLimited; }
    STORE_ITEM_PRODUCT_TAGS Tag() const { return tag; }
    const std::vector<ProductItem>& Items() const { return items; }
    bool ShowSaveAmount() const { return showSaveAmount; }

    bool IsOfferedAt(PRODUCT_PLACES place) const { return places.contains(EnumName(place)); }
    bool IsAvailable() const { return !isTimeLimited || time.IsBiggerThenZero(); }
    bool IsDiscountAvailable() const { return normalizedDiscount > 0; }
    bool IsPromotion() const;
    QString ToString() const { return asset; }

private:
    void Parse(const SFSObject& data) override;

    int order = 0;
    int advantage = 0;
    float normalizedDiscount = 0;
    CountdownTimer time;
    QString productId;
    QString asset;
    bool isTimeLimited = false;
    STORE_ITEM_PRODUCT_TAGS tag{};
    std::vector<ProductItem> items;
    bool showSaveAmount = false;
    QStringList places;
};

using ProductPtr = std::shared_ptr<ProductViewModel>;

/// The store's catalogue.
class MarketSettingsViewModel : public ServerResponse {
public:
    const std::vector<ProductPtr>& Products() const { return products; }
    /// The first match, or null.
    ProductPtr GetProduct(const QString& productId) const;
    ProductPtr GetProduct(PRODUCT_PLACES place) const;
    /// What can be bought at a place right now: still on offer, and known to the loaded app store.
    std::vector<ProductPtr> GetValidProducts(PRODUCT_PLACES place) const;
    /// The app store's side of the first product at a place, or null.
    std::shared_ptr<store::IAPProductTemplate> GetIAPProduct(PRODUCT_PLACES place) const;

    /// A promotion can be bought only once.
    void EndPromotion(const QString& productId);

private:
    void Parse(const SFSObject& data) override;

    std::vector<ProductPtr> products;
};

/// The label on the lobby's store button.
class PromotionSettingsViewModel : public ServerResponse {
public:
    int MainMenuTag() const { return mainMenuTag; }
    /// A percentage.
    int Discount() const { return discount; }
    int MultipleCount() const { return multipleCount; }

private:
    void Parse(const SFSObject& data) override;

    int mainMenuTag = 0;
    int discount = 0;
    int multipleCount = 0;
};

}  // namespace tessel
