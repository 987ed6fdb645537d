/*
 * Builds the refusals whose parameters have to be computed, as text or as encoded JSON.
 */
#include "devserver/Faults.h"

#include <QJsonDocument>

namespace tessel::devserver {

Refusal Refusal::Banned(qint64 remainingMs, const QString& why) {
    return {4, {QString::number(remainingMs), why}};
}

Refusal Refusal::Generic(int errorCode, const QString& errorMessage, QJsonObject more) {
    // Set last, so these two win over the same keys in `more`.
    more["errorCode"] = errorCode;
    more["errorMessage"] = errorMessage;
    return {28, {QJsonDocument(more).toJson(QJsonDocument::Compact).toBase64()}};
}

}  // namespace tessel::devserver
