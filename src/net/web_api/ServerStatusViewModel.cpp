#include "net/web_api/ServerStatusViewModel.h"

#include <QHostAddress>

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

bool IsHostName(const QString& text) {
    // Labels of letters, digits and inner hyphens, as the name system allows, with an optional final dot.
    static const QRegularExpression name(
        R"(\A(?=.{1,253}\.?\z)[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?(?:\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*\.?\z)");
    // The last label is never a number: such a text is a broken address.
    static const QRegularExpression numericEnd(R"((?:\A|\.)[0-9]+\.?\z)");
    return name.match(text).hasMatch() && !numericEnd.match(text).hasMatch();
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

bool ServerStatusViewModel::HasServerAddress() const {
    return !QHostAddress(ServerIP).isNull() || IsHostName(ServerIP);
}

}  // namespace tessel
