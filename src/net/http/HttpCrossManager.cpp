#include "net/http/HttpCrossManager.h"

#include "app/bridge/NativeUtilsFactory.h"
#include "app/config/GameConfigs.h"
#include "net/http/HttpCrossUtils.h"
#include "net/http/InternetCheck.h"
#include "platform/system/PerRun.h"

namespace tessel {

HttpCrossManager& HttpCrossManager::Instance() {
    static PerRun<HttpCrossManager> instance;
    return *instance;
}

void HttpCrossManager::Send(const std::shared_ptr<HttpCrossRequest>& request) {
    for (const auto& running : inprogressRequests) {
        if (!running->Equals(*request)) continue;
        for (auto& callback : std::exchange(request->callbacks, {})) running->callbacks.push_back(std::move(callback));
        return;
    }

    const auto onDone = [this, sent = std::weak_ptr(request)](const HttpResponse& response) {
        OnEnded(sent.lock(), response);
    };
    request->RunningCoroutine = HttpTransfer::Send(request->ToEngineWebRequest(), Guarded(this, onDone));
    inprogressRequests.push_back(request);
}

void HttpCrossManager::OnEnded(const std::shared_ptr<HttpCrossRequest>& request, const HttpResponse& response) {
    // Unlisted first, so that a callback may send the same request again.
    std::erase(inprogressRequests, request);
    request->SetResponse(response);
}

void HttpCrossManager::Abort(const HttpCrossRequest& request) {
    if (const std::shared_ptr<HttpTransfer> running = request.RunningCoroutine) running->Abort();
}

void HttpCrossManager::CheckInternetAsync(std::function<void(bool)> callBack) {
    if (Http::Reachability() == NetworkReachability::NotReachable) return callBack(false);
    const QStringList addresses = GameConfigs::Instance().TextList("checkInternetURLs");
    if (addresses.isEmpty()) return callBack(true);
    InternetCheck::Run(addresses, std::move(callBack));
}

void HttpCrossManager::Mail(const QString& to, const QString& subject, const QString& body) {
    QueryParams fields;
    if (!subject.isEmpty()) fields.emplace_back("subject", subject);
    if (!body.isEmpty()) fields.emplace_back("body", body);
    NativeUtilsFactory::OpenMail(HttpCrossUtils::CombineURL("mailto:" + to, fields).toString(QUrl::FullyEncoded));
}

}  // namespace tessel
