/*
 * Fills a product card from two sources: the market's product gives the items, tag and discount,
 * and the app store's product gives the price. SetProduct joins them by product id, and the buy
 * button purchases that same id. The former price and the saving are worked out from the store's
 * price and written in its format.
 */
#include "store/cards/StoreItem.h"

#include <QRegularExpression>

#include "app/GameManager.h"
#include "app/localization/Localization.h"
#include "store/purchases/IAPManager.h"
#include "store/purchases/IAPManagerHelper.h"

namespace tessel::store {
namespace {

QString PriceLike(const IAPProductTemplate& offer, double amount) {
    // Group separators are left out because FixPriceFormat may turn dots into commas, and a
    // separator could then not be told from the decimal mark.
    QLocale culture = Localization::Culture();
    culture.setNumberOptions(QLocale::OmitGroupSeparator);
    return StoreItem::FixPriceFormat(offer.FormatedPrice, culture.toString(amount, 'f', 2));
}

}  // namespace

void DiscountArgs::Show(const ProductViewModel& product, const IAPProductTemplate& offer) {
    // A whole discount has no previous price to work out.
    const float discount = product.NormalizedDiscount();
    SetActive(product.IsDiscountAvailable() && discount < 1 && (preivousPriceText || saveCurrency));
    if (!IsActiveSelf()) return;
    // At a discount of 0.2 and a price of 8, the former price is 8 * 100 / 80 = 10, and the saving
    // below is 8 * 0.2 / 0.8 = 2.
    if (preivousPriceText) preivousPriceText->SetText(PriceLike(offer, offer.Price * 100.0 / (100 - discount * 100)));
    if (saveCurrency) saveCurrency->SetParams({PriceLike(offer, offer.Price * discount / (1 - discount))});
    Scene::SetActive(saveCurrency, product.ShowSaveAmount());
}

void SavePercentArgs::SetValue(int percent) {
    SetActive(percent >= 0);
    Scene::SetActive(basePriceGO, percent == 0);
    Scene::SetActive(text, percent > 0);
    if (text) text->SetParams({percent});
}

void StoreItem::OnCreated() {
    purchaseBtn->OnClick.AddListener(this, &StoreItem::OnPurchaseBtnClicked);
}

void StoreItem::SetProduct(const ProductPtr& productItem) {
    if (!productItem) return SetActive(false);
    product = productItem;
    const IAPProductPtr iapProduct = IAPManager::Instance().GetProductByProductId(product->ProductId());
    SetActive(iapProduct != nullptr);
    if (!iapProduct) return;

    setObjectName(product->ProductId());
    for (StoreItemElement* element : elements) element->SetItems(product->Items());
    priceText->SetText(iapProduct->FormatedPrice);
    // Hidden before the availability check, because a reused card that returns there would
    // otherwise keep the former product's discount and advantage.
    Scene::SetActive(discountArgs, false);
    Scene::SetActive(advantage, false);
    if (tagStates) tagStates->SetState(product->Tag());

    if (!product->IsAvailable()) return;
    if (discountArgs) discountArgs->Show(*product, *iapProduct);
    if (advantage) advantage->SetValue(product->Advantage());
}

void StoreItem::OnPurchaseBtnClicked() {
    if (product) GameManager::IAPHelper()->Purchase(product->ProductId());
}

QString StoreItem::FixPriceFormat(const QString& format, QString value) {
    // With Unicode properties on, `\s` also matches the no-break spaces that some locales write in
    // prices.
    const QRegularExpression amount(R"([0-9\s.,])", QRegularExpression::UseUnicodePropertiesOption);
    // With the format "9,99 €" and the value "12.50", the value becomes "12,50", the format
    // shrinks to "€", and the result is "€ 12,50". The sign goes in front wherever the format had
    // it.
    if (format.contains(',')) value.replace('.', ',');
    return QString(format).remove(amount) + (format.contains(' ') ? " " : "") + value;
}

}  // namespace tessel::store
