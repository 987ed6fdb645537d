#pragma once

#include <QJsonObject>

#include "platform/services/FacebookSdk.h"

namespace tessel {

/// What Facebook answered to a dialog or a graph call.
class FBBridgeBaseOfResponse {
public:
    explicit FBBridgeBaseOfResponse(IFacebookSdk::Result result) : result(std::move(result)) {}

    bool Cancelled() const { return result.cancelled; }
    const QString& Error() const { return result.error; }
    const QString& RawResult() const { return result.raw; }
    /// Also true when the player cancelled.
    bool IsSuccess() const { return result.error.isEmpty(); }
    /// Throws unless the raw result is a JSON object.
    QJsonObject ResultDictionary() const;

    template <class T>
    T ToModelData() const {
        return T(ResultDictionary());
    }

private:
    IFacebookSdk::Result result;
};

using FBBridgeAPIResponse = FBBridgeBaseOfResponse;
using FBBridgeShareResponse = FBBridgeBaseOfResponse;
using FBBridgeLoginResponse = FBBridgeBaseOfResponse;

/// The outcome of an invitation.
class FBBridgeAppRequestResponse : public FBBridgeBaseOfResponse {
public:
    explicit FBBridgeAppRequestResponse(IFacebookSdk::Result result);

    /// Absent when nothing was sent.
    std::optional<QString> RequestID() const;
    QStringList To() const;

private:
    std::optional<QJsonObject> resultDictionary;
};

/// What the player has allowed the app on Facebook, or why that is not known.
class FBPermissionsResponseView {
public:
    struct Permission {
        QString PermissionName;
        /// Whether it is granted.
        bool Status = false;
    };

    explicit FBPermissionsResponseView(const QJsonObject& answer);
    explicit FBPermissionsResponseView(QString error) : error(std::move(error)) {}

    const std::vector<Permission>& Permissions() const { return data; }
    const QString& Error() const { return error; }
    bool IsSuccess() const { return error.isEmpty(); }
    bool IsGranted(const QString& permission) const;
    bool IsAllPermissionGranted(const QStringList& scopes) const;

private:
    std::vector<Permission> data;
    QString error;
};

}  // namespace tessel
