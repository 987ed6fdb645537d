/*
 * Unpacks store receipts, which are JSON objects carrying further JSON as text. The Android reader
 * goes through all layers: the outer one holds a payload, and the payload holds the order's text
 * and its signature. The iOS reader stops at the outer layer and keeps the payload as it came.
 */
#include "store/purchases/Receipts.h"

#include <QJsonObject>

#include "platform/system/Json.h"

namespace tessel::store {
namespace {

// A missing key, or a value that is not a string, gives an empty text; only text that is not an
// object throws.
QString TextIn(const QString& json, const QString& key) {
    return Json::ParseObject(json).value(key).toString();
}

}  // namespace

// Absent fields stay empty or 0 without an error. The time is read as 64 bits, since an int could
// cut it off.
ReceiptViewModel::ReceiptViewModel(const QString& json) : ReceiptFull(json) {
    const QJsonObject order = Json::ParseObject(json);
    OrderId = order["orderId"].toString();
    PackageName = order["packageName"].toString();
    ProductId = order["productId"].toString();
    PurchaseToken = order["purchaseToken"].toString();
    PurchaseTime = order["purchaseTime"].toInteger();
    PurchaseState = order["purchaseState"].toInt();
}

// Holds the whole receipt and the purchase token, so it should stay out of log lines, which can
// reach the crash reporter.
QString ReceiptViewModel::ToString() const {
    return QString(
               "[ReceiptViewModel: Receipt=%1, OrderId=%2, PackageName=%3, ProductId=%4, PurchaseTime=%5, "
               "PurchaseState=%6, PurchaseToken=%7]")
        .arg(ReceiptFull, OrderId, PackageName, ProductId, QString::number(PurchaseTime),
             QString::number(PurchaseState), PurchaseToken);
}

PayloadViewModel::PayloadViewModel(const QString& json)
    : Signature(TextIn(json, "signature")), Receipt(TextIn(json, "json")) {}

QString PayloadViewModel::ToString() const {
    return QString("[PayloadViewModel: Receipt=%1, Signature=%2]").arg(Receipt.ToString(), Signature);
}

ReceiptIOSViewModel::ReceiptIOSViewModel(const QString& json)
    : Store(TextIn(json, "Store")), TransactionID(TextIn(json, "TransactionID")), Receipt(TextIn(json, "Payload")) {}

QString ReceiptIOSViewModel::ToString() const {
    return QString("[ReceiptIOSViewModel: Store=%1, TransactionID=%2, Receipt=%3]").arg(Store, TransactionID, Receipt);
}

// Reading the payload parses the next two layers as well, so a broken inner layer makes this
// constructor throw.
ReceiptAndroidViewModel::ReceiptAndroidViewModel(const QString& json)
    : Store(TextIn(json, "Store")), TransactionID(TextIn(json, "TransactionID")), Payload(TextIn(json, "Payload")) {}

}  // namespace tessel::store
