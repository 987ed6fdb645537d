#pragma once

#include <QJsonObject>

#include "net/http/HttpCrossRequest.h"
#include "net/http/HttpCrossUtils.h"
#include "platform/system/Event.h"

namespace tessel {

enum class HTTP_REQUEST_TYPES { GET = 0, POST = 1 };

/// A request of the token-authenticated web API. Make it with `std::make_shared`.
class AbstractRequest : public std::enable_shared_from_this<AbstractRequest> {
public:
    virtual ~AbstractRequest() = default;

    /// The path.
    virtual QString CMD() const = 0;
    virtual QueryParams Params() const = 0;
    virtual HTTP_REQUEST_TYPES RequestType() const { return HTTP_REQUEST_TYPES::GET; }
    virtual void Send();

    HttpCrossRequest::Handler Callback;
};

/// An answer of that API.
class AbstractResponse {
public:
    virtual ~AbstractResponse() = default;
    virtual void Deserialize(const QJsonObject& root) = 0;
};

/// Asks for a token.
class AuthenticationRequest : public AbstractRequest {
public:
    QString CMD() const override { return "AUTHENTICATION"; }
    QueryParams Params() const override;
};

/// The token, and how long it lasts.
class AuthenticationResponseView final : public AbstractResponse {
public:
    /// Throws when a key is missing.
    explicit AuthenticationResponseView(const QString& json);

    void Deserialize(const QJsonObject& root) override;
    bool IsTokenValid() const;

    QString Token;
    QString LastGameVersion;
    /// In UTC milliseconds.
    qint64 ExpireDate = 0;
};

/// The client of the web API's paths that need a token.
class API : public Tracked {
public:
    static constexpr char VERSION[] = "1.2.0";

    static API& Init(const QString& baseUrl);
    /// Throws before Init.
    static API& Instance();

    /// Fetches the token, unless that is under way.
    void Authentication();
    /// Logs an error and sends nothing while there is no token.
    void Send(const std::shared_ptr<AbstractRequest>& abstractRequest);

    std::optional<AuthenticationResponseView> AuthenticationFields;
    /// Raised after the request's own callback.
    Event<HttpCrossResponse, const HttpCrossRequest*, std::shared_ptr<AbstractRequest>> OnRequestHandledEvent;

private:
    void Transmit(const std::shared_ptr<AbstractRequest>& abstractRequest, const QueryParams& params);

    QString baseUrl;
    bool isAuthenticating = false;
};

}  // namespace tessel
