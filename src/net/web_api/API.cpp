/*
 * Fetches a token and adds it to the requests sent through the shared API object. Init must come
 * before Instance, and Authentication must have succeeded before Send passes anything on. Both
 * paths meet in Transmit, which builds the address, sends the request and hands the answer first
 * to the request's callback and then to the listeners of OnRequestHandledEvent.
 */
#include "net/web_api/API.h"

#include "app/config/GameConfigs.h"
#include "app/utils/EventUtils.h"
#include "app/utils/JsonUtils.h"
#include "app/vocabulary/PlatformUtils.h"
#include "platform/system/Clock.h"
#include "platform/system/Device.h"
#include "platform/system/Error.h"
#include "platform/system/Json.h"
#include "platform/system/PerRun.h"

namespace tessel {
namespace {

PerRun<std::unique_ptr<API>> instance;

template <class T>
T Required(const QJsonObject& root, const QString& key) {
    if (!root.contains(key)) throw Error("The authentication answer lacks " + key);
    return JsonUtils::Convert<T>(root[key]);
}

}  // namespace

void AbstractRequest::Send() {
    // shared_from_this throws unless a shared_ptr already owns the request.
    API::Instance().Send(shared_from_this());
}

QueryParams AuthenticationRequest::Params() const {
    return {{"device_id", Device::UniqueIdentifier()},
            {"platform", PlatformUtils::CurrentPlatformId()},
            {"version", GameConfigs::Instance().AppVersion()}};
}

AuthenticationResponseView::AuthenticationResponseView(const QString& json) {
    Deserialize(Json::ParseObject(json));
}

void AuthenticationResponseView::Deserialize(const QJsonObject& root) {
    Token = Required<QString>(root, "token");
    LastGameVersion = Required<QString>(root, "last_game_version");
    ExpireDate = Required<qint64>(root, "expire_date");
}

bool AuthenticationResponseView::IsTokenValid() const {
    // The expiry moment itself no longer counts as valid.
    return !Token.isEmpty() && Clock::UtcMs() < ExpireDate;
}

API& API::Init(const QString& baseUrl) {
    // A second call keeps the existing object, with its token and listeners, and changes only the
    // address.
    if (!*instance) *instance = std::make_unique<API>();
    Instance().baseUrl = baseUrl;
    return Instance();
}

API& API::Instance() {
    if (!*instance) throw Error("Did you Call Init?");
    return **instance;
}

void API::Authentication() {
    // The exchange raises the flag and returns its old value, so a second call during a running
    // fetch leaves here.
    if (std::exchange(isAuthenticating, true)) return;
    const auto request = std::make_shared<AuthenticationRequest>();
    request->Callback = [this](const HttpCrossResponse& response, const HttpCrossRequest&) {
        // Cleared before the answer is parsed, because parsing throws on a missing key and the
        // flag would otherwise block every later fetch. A failed fetch leaves an earlier token in
        // place.
        isAuthenticating = false;
        if (response.IsSuccess()) AuthenticationFields = AuthenticationResponseView(response.Text());
    };
    // The one request that cannot carry a token yet.
    Transmit(request, request->Params());
}

void API::Send(const std::shared_ptr<AbstractRequest>& abstractRequest) {
    if (!AuthenticationFields) return Log::Error("Need Authentication !");
    QueryParams params = abstractRequest->Params();
    HttpCrossUtils::SetParam(params, "token", AuthenticationFields->Token);
    Transmit(abstractRequest, params);
}

void API::Transmit(const std::shared_ptr<AbstractRequest>& abstractRequest, const QueryParams& params) {
    // Capturing the request keeps it alive until the answer arrives, even if its sender has let go
    // of it.
    const auto onAnswer = [this, abstractRequest](const HttpCrossResponse& response, const HttpCrossRequest& request) {
        EventUtils::FireEventInTryCatch(abstractRequest->Callback, response, request);
        OnRequestHandledEvent.Execute(response, &request, abstractRequest);
    };
    const QUrl uri = HttpCrossUtils::CombineURL(baseUrl, abstractRequest->CMD(), params);
    std::make_shared<HttpCrossRequest>(uri, Guarded(this, onAnswer))->Send();
}

}  // namespace tessel
