#include "net/web_api/ServerStatusViewModel.h"

#include "app/utils/JsonUtils.h"
#include "platform/system/Error.h"
#include "platform/system/Json.h"

namespace tessel {
namespace {

QJsonValue ParseOrNull(const QString& json) {
    try {
        return Json::Parse(json);
    } catch (const Error&) {
        return {};
    }
}

}  // namespace

ServerStatusViewModel::ServerStatusViewModel(const QString& json) {
    using JsonUtils::TryToGetOrDefault;
    const QJsonValue parsed = ParseOrNull(json);
    if (!parsed.isObject()) {
        Log::Error((parsed.isNull() ? "ServerStatus Data is not correct :  " : "ServerStatus json data : ") + json);
        return;
    }

    const QJsonObject root = parsed.toObject();
    ServerIP = TryToGetOrDefault<QString>(root, "server-ip");
    // The key alone says it, whatever its value.
    IsMaintenance = root.contains("maintenance");
    const auto maintenance = TryToGetOrDefault<QJsonObject>(root, "maintenance");
    Message = TryToGetOrDefault<QString>(maintenance, "message");
    PlannedFinishAt = TryToGetOrDefault<QString>(maintenance, "planned_finish_at");
}

}  // namespace tessel
