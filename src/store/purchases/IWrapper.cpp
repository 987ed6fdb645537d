/*
 * Gives the store's shared types their readable text: a product's fields for logs, and the
 * localized title and message for a load that failed.
 */
#include "store/purchases/IWrapper.h"

#include "app/localization/Localization.h"

namespace tessel::store {

// Prices print with six significant digits, so 1234.567 shows as 1234.57.
QString IAPProductTemplate::ToString() const {
    return QString(
               "[IAPProductTemplate: Title=%1, FormatedPrice=%2, CurrencyCode=%3, ProductId=%4, Price=%5, Tax=%6, "
               "StoreName=%7]")
        .arg(Title, FormatedPrice, CurrencyCode, ProductId, QString::number(Price), QString::number(Tax), StoreName);
}

QString LoadStoreCompleteArgs::LanguageErrorMessage() {
    return Localization::GetText("GOOGLE_PLAY_CONNECTION_ERROR");
}

QString LoadStoreCompleteArgs::LanguageErrorTitle() {
    return Localization::GetText("CONNECT_ERROR_TITLE");
}

}  // namespace tessel::store
