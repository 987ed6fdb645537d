/*
 * Reads the JSON in Facebook's answers into plain values. Data that is absent or of another type
 * ends as empty text, an empty list or a permission not granted, except in ResultDictionary, which
 * throws.
 */
#include "net/facebook/FBBridgeResponses.h"

#include <QJsonArray>

#include "platform/system/Json.h"

namespace tessel {

QJsonObject FBBridgeBaseOfResponse::ResultDictionary() const {
    return Json::ParseObject(result.raw);
}

FBBridgeAppRequestResponse::FBBridgeAppRequestResponse(IFacebookSdk::Result result)
    : FBBridgeBaseOfResponse(std::move(result)) {
    // Cancelling is asked for separately because IsSuccess is also true then. In both failures the
    // dictionary stays unset, and RequestID and To report nothing.
    if (!Cancelled() && IsSuccess()) resultDictionary = Json::TryParseObject(RawResult());
}

std::optional<QString> FBBridgeAppRequestResponse::RequestID() const {
    if (!resultDictionary) return std::nullopt;
    return Json::TextOf(resultDictionary->value("request"));
}

QStringList FBBridgeAppRequestResponse::To() const {
    if (!resultDictionary) return {};
    // Empty parts are skipped, so "12,,34" gives two ids and empty text gives none.
    return Json::TextOf(resultDictionary->value("to")).split(',', Qt::SkipEmptyParts);
}

FBPermissionsResponseView::FBPermissionsResponseView(const QJsonObject& answer) : error(answer["error"].toString()) {
    for (const QJsonValue entry : answer["data"].toArray())
        data.push_back({entry["permission"].toString(), entry["status"].toString() == "granted"});
}

// A permission that is not listed counts the same as a declined one.
bool FBPermissionsResponseView::IsGranted(const QString& permission) const {
    const auto entry = std::ranges::find(data, permission, &Permission::PermissionName);
    return entry != data.end() && entry->Status;
}

bool FBPermissionsResponseView::IsAllPermissionGranted(const QStringList& scopes) const {
    // An empty list of scopes gives true.
    return std::ranges::all_of(scopes, [this](const QString& scope) { return IsGranted(scope); });
}

}  // namespace tessel
