/*
 * Sells products whose ids are web addresses, taking title and price from the meta tags of each
 * page. Load requests the pages side by side, OnPage fills in the products, and the last answer
 * leads to FinishLoad, which decides whether the store counts as loaded. Purchase opens the pay
 * dialog, keeps the receipt under the product id and hands it to the verifier;
 * ConfirmPendingPurchase takes it out again and reports the end.
 */
#include "store/purchases/IAPWebGL.h"

#include <QJsonObject>
#include <QXmlStreamReader>

#include "platform/system/Error.h"
#include "platform/system/Http.h"
#include "platform/system/Json.h"

namespace tessel::store {
namespace {

constexpr char storeName[] = "facebook";
constexpr qint64 pageTimeoutMs = 7000;
/// A product page is read for its head alone.
constexpr qint64 pageBytes = 2 * 1024 * 1024;

}  // namespace

// Keeps the path of open elements, so that only meta tags directly in the head count. Markup that
// is not well-formed XML ends the loop early, and the tags read up to there are still used. An
// amount of "4.99" gives a price, while "4,99" does not parse and gives nothing.
std::optional<FB_ProductModel> FB_ProductModel::FromPage(const QByteArray& html) {
    QMap<QString, QString> tags;
    QStringList path;
    for (QXmlStreamReader page(html); !page.atEnd(); page.readNext()) {
        if (page.isEndElement()) path.removeLast();
        if (!page.isStartElement()) continue;
        path.append(page.name().toString());
        if (path.join('/') == "html/head/meta")
            tags[page.attributes().value("property").toString()] = page.attributes().value("content").toString();
    }
    bool hasPrice = false;
    const double price = tags.value("product:price:amount").toDouble(&hasPrice);
    if (!hasPrice) return std::nullopt;
    return FB_ProductModel{tags.value("og:title"), tags.value("product:price:currency"), price};
}

void IAPWebGL::Load(bool useForce) {
    if (IsStoreLoadInProgress() || (isStoreLoaded && !useForce)) return;
    // Set to the full number before the first request goes out, so that an early answer cannot
    // bring it to zero while others are still to be sent. It also marks the load as in progress.
    pagesToCome = int(products.size());
    if (products.isEmpty()) return FinishLoad();
    for (const QString& productId : products.keys()) {
        const auto onAnswer = [this, productId](const HttpResponse& answer) { OnPage(productId, answer.body); };
        HttpTransfer::Send({.url = QUrl(productId), .timeoutMs = pageTimeoutMs, .maxBodyBytes = pageBytes},
                           Guarded(this, onAnswer));
    }
}

void IAPWebGL::OnPage(const QString& productId, const QByteArray& html) {
    if (const auto page = FB_ProductModel::FromPage(html)) {
        // A price of 4.5 in USD becomes "4.50 USD".
        const QString price = QString::number(page->Price, 'f', 2) + ' ' + page->CurrencyCode;
        products[productId] = std::make_shared<IAPProductTemplate>(
            IAPProductTemplate{page->Title, price, page->CurrencyCode, productId, page->Price, 0, storeName});
    }
    // A page without a price counts as well, or the load would never end. Its product keeps what
    // it held before: null, or the data of an earlier load.
    if (--pagesToCome == 0) FinishLoad();
}

void IAPWebGL::FinishLoad() {
    constexpr auto failure = STORE_LOAD_FAILURES::NO_PRODUCTS_AVAILABLE;
    // A null product is one whose page gave no price. One readable page is enough: with 3
    // products, 1 null gives 1 < 3 and a loaded store, 3 nulls give 3 < 3 and a failure. No
    // products at all fail too.
    isStoreLoaded = products.values().count(nullptr) < products.size();
    OnLoadStoreCompleteEvent.Execute(isStoreLoaded ? LoadStoreCompleteArgs()
                                                   : LoadStoreCompleteArgs{false, EnumName(failure), int(failure)});
}

IAPProductPtr IAPWebGL::GetProductByProductId(const QString& productId) const {
    if (!isStoreLoaded) throw Error("First LoadStore");
    return products.value(productId);
}

void IAPWebGL::Purchase(const QString& productId) {
    payDialog(productId, Guarded(this, [this, productId](const QString& rawResult) {
                  if (rawResult.isEmpty())
                      return OnPurchaseCompleteEvent.Execute({productId, {}, false, PURCHASE_FAILURES::USER_CANCELLED});
                  // Wrapped with the same Store and Payload keys that the receipt readers expect
                  // in the outer layer. It is stored before Verify, as the verdict brings only the
                  // product id.
                  receipts[productId] = OrderedJson{{"Store", storeName}, {"Payload", rawResult}}.ToText();
                  verifier.Verify(products.value(productId), receipts.value(productId));
              }));
}

void IAPWebGL::ConfirmPendingPurchase(const QString& productId, VERIFY_RESULTS result, bool isProduction) {
    // Taken out whatever the verdict, so a later purchase of the product starts without an old
    // receipt.
    const QString receipt = receipts.take(productId);
    if (result == VERIFY_RESULTS::SUCCESS)
        return OnPurchaseCompleteEvent.Execute({productId, receipt, isProduction, std::nullopt});
    OnPurchaseCompleteEvent.Execute({productId, {}, false, PURCHASE_FAILURES::UNKNOWN});
}

}  // namespace tessel::store
