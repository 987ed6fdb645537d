#include "net/http/HttpCrossRequest.h"

#include "app/utils/EventUtils.h"
#include "net/http/HttpCrossManager.h"
#include "platform/system/Error.h"

namespace tessel {

HttpCrossRequest::HttpCrossRequest(QUrl uri, Handler callback) : uri(std::move(uri)), callbacks{std::move(callback)} {}

void HttpCrossRequest::Send() {
    HttpCrossManager::Instance().Send(shared_from_this());
}

void HttpCrossRequest::Abort() {
    HttpCrossManager::Instance().Abort(*this);
}

void HttpCrossRequest::SetHeader(const QByteArray& key, const QByteArray& value) {
    if (std::ranges::count(requestHeaders, key, &HttpHeaders::value_type::first) > 0)
        throw Error("The header " + key + " is set already");
    requestHeaders.append({key, value});
}

void HttpCrossRequest::SetHeaders(const HttpHeaders& headers) {
    for (const auto& [key, value] : headers) SetHeader(key, value);
}

HttpRequest HttpCrossRequest::ToEngineWebRequest() const {
    if (RequestType != "GET" && RequestType != "POST" && RequestType != "HEAD")
        throw Error("Request type not supported : " + RequestType);
    HttpRequest request{.url = uri,
                        .method = RequestType,
                        .headers = requestHeaders,
                        .timeoutMs = TimeOut,
                        .maxBodyBytes = MaxBodyBytes};
    if (RequestType == "POST") request.form = UploadData;
    return request;
}

void HttpCrossRequest::SetResponse(const HttpCrossResponse& value) {
    response = value;
    RunningCoroutine.reset();
    for (const Handler& callback : std::exchange(callbacks, {}))
        EventUtils::FireEventInTryCatch(callback, *response, *this);
}

}  // namespace tessel
