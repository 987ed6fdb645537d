/*
 * Represents an amount of some product and turns it into text for the user. The product type
 * decides how the bare number is read: as currency, as a count of pieces or as a duration. Two
 * kinds of text are built: the amount followed by the product's name, and the amount set into a
 * localized phrase. A new type therefore needs a look at both switches, whose default branches
 * differ.
 */
#include "protocol/products/ProductItem.h"

#include "app/localization/Localization.h"
#include "app/utils/DateUtils.h"
#include "app/utils/StringUtils.h"
#include "net/SFSUtils.h"
#include "ui/utils/ProductStringUtils.h"

namespace tessel {

// The type is cast unchecked, so an item may carry a number this app has no name for;
// `IsKnownProductType` detects that later.
ProductItem::ProductItem(const SFSObject& data)
    : productType(PRODUCT_TYPES(data.Get<int>("productType"))),
      productId(data.Get<int>("productId")),
      value(ReadOr<qint64>(data, "value2")) {}

std::vector<ProductItem> ProductItem::ToList(const SFSArray& array) {
    return SFSUtils::GetArray(array, [](const SFSObject& data) { return ProductItem(data); });
}

// Chips 100, VIP 5 and chips 50 become chips 150 and VIP 5. Only the type is compared, so items
// with different product ids merge, and the sum keeps the id of the first. The search is linear
// over the sums found so far.
std::vector<ProductItem> ProductItem::ToCollapse(const std::vector<ProductItem>& productItems) {
    std::vector<ProductItem> sums;
    for (const ProductItem& item : productItems) {
        const auto sum = std::ranges::find(sums, item.productType, &ProductItem::productType);
        if (sum == sums.end()) {
            sums.push_back(item);
        } else {
            sum->value += item.value;
        }
    }
    return sums;
}

bool ProductItem::IsKnownProductType() const {
    return EnumFromInt<PRODUCT_TYPES>(int(productType)).has_value();
}

QString ProductItem::ToStringProductValue(bool keepShortCurrency, bool includeProductType, bool includeDollar,
                                          const QString& customKey) const {
    // Must come first: an unknown type would otherwise be formatted as a duration, and it has no
    // enum name to build a key from.
    if (!IsKnownProductType()) return Localization::GetText("REWARD");
    const QString amount = AmountText(keepShortCurrency, includeDollar);
    if (!includeProductType) return amount;
    const QString nameKey = customKey.isEmpty() ? "PRODUCT." + EnumName(productType) : customKey;
    // The value goes along with the key so that the name can agree with the count.
    return amount + ' ' + Localization::GetCountText(nameKey, value);
}

// `includeDollar` matters for chips only, and `keepShortCurrency` for chips and tessel money only;
// the other types ignore both.
QString ProductItem::AmountText(bool keepShortCurrency, bool includeDollar) const {
    switch (productType) {
        case PRODUCT_TYPES::CHIP:
            if (keepShortCurrency) return ProductStringUtils::ChipShortToString(value, includeDollar);
            return includeDollar ? ProductStringUtils::ChipToString(value) : StringUtils::ToDotNumber(value);
        case PRODUCT_TYPES::TESSEL_MONEY:
            return keepShortCurrency ? ProductStringUtils::ToShortNumber(value) : StringUtils::ToDotNumber(value);
        case PRODUCT_TYPES::IAP_FORTUNE_WHEEL:
        case PRODUCT_TYPES::KNOCKOUT_HEALTH:
        case PRODUCT_TYPES::MEGAPHONE: {
            // Values of 0 and 1 both take the singular.
            const char* unitKey = value > 1 ? "COUNTDOWN_PLURAL_PIECE" : "COUNTDOWN_SINGULAR_PIECE";
            return QString::number(value) + ' ' + Localization::GetText(unitKey);
        }
        // Whatever is not listed above is taken for milliseconds, so a new countable product needs
        // a case of its own.
        default: return DateUtils::ToStringTime(value);
    }
}

QString ProductItem::GetLocalizatedText(bool isChipShort) const {
    switch (productType) {
        // `isChipShort` affects this case alone; the dollar form is switched off because the
        // phrase supplies the wording.
        case PRODUCT_TYPES::CHIP: return Localization::GetText("PRODUCT_CHIP", {AmountText(isChipShort, false)});
        case PRODUCT_TYPES::VIP: return Localization::GetText("PRODUCT_VIP", {DateUtils::ToStringTime(value)});
        case PRODUCT_TYPES::GOLD: return Localization::GetText("PRODUCT_GOLD", {DateUtils::ToStringTime(value)});
        case PRODUCT_TYPES::SILVER: return Localization::GetText("PRODUCT_SILVER", {DateUtils::ToStringTime(value)});
        case PRODUCT_TYPES::BRONZE: return Localization::GetText("PRODUCT_BRONZE", {DateUtils::ToStringTime(value)});
        case PRODUCT_TYPES::KNOCKOUT_HEALTH:
            // A count of lives: read as a duration, three lives would print as "3 seconds".
            return Localization::GetText("PRODUCT_KNOCKOUT_LIVE", {QString::number(value)});
        default: return QString::number(value) + " Unkown";
    }
}

QString ProductItemUtils::ToStringProductGroup(const std::vector<ProductItem>& items) {
    QStringList lines;
    for (const ProductItem& item : items) lines.append(item.ToString());
    // Joining puts breaks only between items: no trailing newline, and an empty list gives an
    // empty string.
    return lines.join('\n');
}

}  // namespace tessel
