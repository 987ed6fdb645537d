#include "net/web_api/BaseOfCrmAPI.h"

#include "app/config/GameConfigs.h"

namespace tessel {
namespace {

constexpr qint64 timeOutMs = 5000;

}  // namespace

std::shared_ptr<HttpCrossRequest> BaseOfCrmAPI::SendGetRequest(const QString& function,
                                                               HttpCrossRequest::Handler callBack,
                                                               const QueryParams& queryParam) const {
    const auto request = std::make_shared<HttpCrossRequest>(GetUri(function, queryParam), std::move(callBack));
    request->TimeOut = timeOutMs;
    request->SetHeaders(Header());
    request->Send();
    return request;
}

std::shared_ptr<HttpTransfer> BaseOfCrmAPI::SendGetRequest(const QString& function,
                                                           const QueryParams& queryParam) const {
    return HttpTransfer::Send({.url = GetUri(function, queryParam), .headers = Header(), .timeoutMs = timeOutMs});
}

QUrl BaseOfCrmAPI::GetUri(const QString& function, QueryParams queryParam) const {
    for (const auto& [key, value] : QueryParam()) HttpCrossUtils::SetParam(queryParam, key, value);
    return HttpCrossUtils::CombineURL(BaseUrl(), function, queryParam);
}

const CrmRuntimeAPI& CrmRuntimeAPI::Instance() {
    static const CrmRuntimeAPI instance;
    return instance;
}

QString CrmRuntimeAPI::BaseUrl() const {
    return GameConfigs::Instance().CrmUrl();
}

}  // namespace tessel
