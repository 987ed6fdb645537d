#include "store/startup/DynamicLinkHelper.h"

#include "net/http/HttpCrossUtils.h"
#include "platform/services/AppLinks.h"
#include "platform/system/Json.h"
#include "store/startup/FirebaseAppHelper.h"
#include "store/startup/OutsidePayload.h"
#include "store/startup/StartedOnce.h"

namespace tessel::store {
namespace {

StartedOnce<DynamicLinkHelper> instance;

}  // namespace

void DynamicLinkHelper::Init() {
    DynamicLinkHelper* helper = &instance.Start();
    FirebaseAppHelper::CheckAndFixDependenciesAsync(Guarded(helper, [helper](DependencyStatus status) {
        if (status != DependencyStatus::Available) return;
        IAppLinks::Instance().OnLinkReceived.AddListener(helper, &DynamicLinkHelper::ParseDynamicLink);
    }));
}

DynamicLinkHelper& DynamicLinkHelper::Instance() {
    return instance.Get();
}

QString DynamicLinkHelper::Event() const {
    return JsonUtils::TryToGetOrDefault<QString>(DynamicDynamicLink(), "evt");
}

void DynamicLinkHelper::ParseDynamicLink(const QString& link) {
    if (!link.contains(LINK_REF)) return;
    Log::Guard([&] { ReadPayload(link); });
    if (dynamicLink) OnLinkParsed.Execute(link);
}

void DynamicLinkHelper::ReadPayload(const QString& link) {
    QByteArray escaped = HttpCrossUtils::ParseQueryString(QUrl(link)).value(LINK_REF).toUtf8();
    const QJsonValue payload = Json::Parse(QUrl::fromPercentEncoding(escaped.replace('+', ' ')));
    if (payload.isNull()) return Clear();
    if (!payload.isObject()) throw Error("The payload of a link is not an object");
    if (AdmitOutsidePayload(payload.toObject())) dynamicLink = payload.toObject();
}

}  // namespace tessel::store
