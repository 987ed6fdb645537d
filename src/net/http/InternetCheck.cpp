#include "net/http/InternetCheck.h"

#include "platform/system/Http.h"

namespace tessel::InternetCheck {
namespace {

constexpr qint64 probeTimeOutMs = 7000;

/// Kept alive by the probes that are still out.
struct Check {
    std::function<void(bool)> callBack;
    std::vector<std::weak_ptr<HttpTransfer>> probes;
    size_t failures = 0;

    void OnAnswer(bool isAvailable) {
        if (!callBack || (!isAvailable && ++failures < probes.size())) return;
        const auto answer = std::exchange(callBack, nullptr);
        for (const auto& probe : probes) {
            if (const auto running = probe.lock(); running && !running->IsDone()) running->Abort();
        }
        answer(isAvailable);
    }
};

QStringList LabelsOf(const QString& host) {
    QStringList labels = host.split('.');
    labels.removeAll("www");
    labels.removeDuplicates();
    return labels;
}

bool IsAvailable(const QUrl& probed, const HttpResponse& response) {
    if (response.status <= 300) return response.IsSuccess();
    const QUrl location = QUrl::fromEncoded(response.Header("Location"));
    return response.status <= 307 && !location.isRelative() && IsSameUrl(probed.host(), location.host());
}

}  // namespace

void Run(const QStringList& addresses, std::function<void(bool)> callBack) {
    const auto check = std::make_shared<Check>(Check{std::move(callBack)});
    for (const QString& address : addresses) {
        const HttpRequest probe{
            .url = QUrl(address), .method = "HEAD", .timeoutMs = probeTimeOutMs, .followRedirects = false};
        check->probes.push_back(HttpTransfer::Send(probe, [check, url = probe.url](const HttpResponse& response) {
            check->OnAnswer(IsAvailable(url, response));
        }));
    }
}

bool IsSameUrl(const QString& url1, const QString& url2, int deepCount) {
    if (url1.isEmpty() || url2.isEmpty()) return false;
    const QStringList first = LabelsOf(url1);
    const QStringList second = LabelsOf(url2);
    const qsizetype compared = std::min({qsizetype(deepCount), first.size(), second.size()});
    return first.first(compared) == second.first(compared);
}

}  // namespace tessel::InternetCheck
