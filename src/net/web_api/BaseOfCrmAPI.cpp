/*
 * Builds and sends GET requests to a web API whose address, headers and shared parameters come
 * from virtual methods. The two SendGetRequest forms differ in how the answer is received, by a
 * handler or by a transfer to poll, but share GetUri, the timeout and the size cap. A change to
 * one form's settings therefore usually belongs in the other too.
 */
#include "net/web_api/BaseOfCrmAPI.h"

#include <map>

#include "app/config/GameConfigs.h"

namespace tessel {
namespace {

constexpr qint64 timeOutMs = 5000;

}  // namespace

/// Each answer may be as long as it needs, and no longer. The status says little more than an address.
qint64 BaseOfCrmAPI::BodyCapOf(const QString& function) {
    static const std::map<QString, qint64> caps{
        {"public/server-status", 16 * 1024},
        {"public/ads-settings", 256 * 1024},
        {"localization/version", 16 * 1024},
        {"localization/key", 4 * 1024 * 1024},
    };
    // The lookup needs the exact path, so a leading slash or another letter case misses it. Paths
    // that are not listed get the default cap of HttpRequest.
    const auto cap = caps.find(function);
    return cap != caps.end() ? cap->second : HttpRequest{}.maxBodyBytes;
}

std::shared_ptr<HttpCrossRequest> BaseOfCrmAPI::SendGetRequest(const QString& function,
                                                               HttpCrossRequest::Handler callBack,
                                                               const QueryParams& queryParam) const {
    const auto request = std::make_shared<HttpCrossRequest>(GetUri(function, queryParam), std::move(callBack));
    // The timeout, cap and headers are set before Send, so that they apply to this request.
    request->TimeOut = timeOutMs;
    request->MaxBodyBytes = BodyCapOf(function);
    request->SetHeaders(Header());
    request->Send();
    return request;
}

std::shared_ptr<HttpTransfer> BaseOfCrmAPI::SendGetRequest(const QString& function,
                                                           const QueryParams& queryParam) const {
    return HttpTransfer::Send({.url = GetUri(function, queryParam),
                               .headers = Header(),
                               .timeoutMs = timeOutMs,
                               .maxBodyBytes = BodyCapOf(function)});
}

QUrl BaseOfCrmAPI::GetUri(const QString& function, QueryParams queryParam) const {
    // The parameter list is taken by value, so adding the client's own entries leaves the caller's
    // list unchanged.
    for (const auto& [key, value] : QueryParam()) HttpCrossUtils::SetParam(queryParam, key, value);
    return HttpCrossUtils::CombineURL(BaseUrl(), function, queryParam);
}

const CrmRuntimeAPI& CrmRuntimeAPI::Instance() {
    static const CrmRuntimeAPI instance;
    return instance;
}

QString CrmRuntimeAPI::BaseUrl() const {
    // Read anew for each request rather than stored, so the shared instance follows the
    // configuration.
    return GameConfigs::Instance().CrmUrl();
}

}  // namespace tessel
