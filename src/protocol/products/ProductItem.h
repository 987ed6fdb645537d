#pragma once

#include <vector>

#include "app/vocabulary/Products.h"
#include "platform/sfs/SFSObject.h"

namespace tessel {

/// An amount of anything the server gives or sells: chips, tessel money, pieces, or milliseconds of a timed product.
class ProductItem {
public:
    ProductItem() = default;
    explicit ProductItem(const SFSObject& data);
    ProductItem(PRODUCT_TYPES productType, qint64 value) : productType(productType), value(value) {}

    static std::vector<ProductItem> ToList(const SFSArray& array);
    /// One item per type, holding that type's sum, in the order the types first appear.
    static std::vector<ProductItem> ToCollapse(const std::vector<ProductItem>& productItems);

    PRODUCT_TYPES ProductType() const { return productType; }
    /// Names one avatar or pack; otherwise 0.
    int ProductId() const { return productId; }
    qint64 Value() const { return value; }
    bool IsKnownProductType() const;

    /// The amount in its own unit. `customKey` replaces the key of the product's name.
    QString ToStringProductValue(bool keepShortCurrency = false, bool includeProductType = true,
                                 bool includeDollar = true, const QString& customKey = {}) const;
    QString ToString() const { return ToStringProductValue(); }
    /// The amount inside the product's own phrase.
    QString GetLocalizatedText(bool isChipShort = false) const;

    bool operator==(const ProductItem&) const = default;

private:
    QString AmountText(bool keepShortCurrency, bool includeDollar) const;

    PRODUCT_TYPES productType{};
    int productId = 0;
    qint64 value = 0;
};

namespace ProductItemUtils {
/// Each item's full text on a line of its own.
QString ToStringProductGroup(const std::vector<ProductItem>& items);
}  // namespace ProductItemUtils

}  // namespace tessel
