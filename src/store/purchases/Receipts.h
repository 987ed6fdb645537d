#pragma once

#include <QString>

// Readers of a receipt's layers. Each throws for a text that is not a JSON object.
namespace tessel::store {

/// The order inside an Android payload.
struct ReceiptViewModel {
    explicit ReceiptViewModel(const QString& json);
    QString ToString() const;

    QString ReceiptFull, OrderId, PackageName, ProductId, PurchaseToken;
    qint64 PurchaseTime = 0;
    int PurchaseState = 0;
};

/// An order's text and its signature.
struct PayloadViewModel {
    explicit PayloadViewModel(const QString& json);
    QString ToString() const;

    QString Signature;
    ReceiptViewModel Receipt;
};

/// The outer layer, with the payload left as text.
struct ReceiptIOSViewModel {
    explicit ReceiptIOSViewModel(const QString& json);
    QString ToString() const;

    QString Store, TransactionID, Receipt;
};

/// The outer layer, with the payload read.
struct ReceiptAndroidViewModel {
    explicit ReceiptAndroidViewModel(const QString& json);

    QString Store, TransactionID;
    PayloadViewModel Payload;
};

}  // namespace tessel::store
