/*
 * Serves configuration texts in layers: published values stay unseen until FetchAndActivate copies
 * them to the activated ones, and Value falls back to the defaults.
 */
#include "platform/services/RemoteConfigService.h"

#include "platform/system/Json.h"

namespace tessel {

IRemoteConfigService& IRemoteConfigService::LocalProvider() {
    return Local<LocalRemoteConfig>();
}

LocalRemoteConfig::LocalRemoteConfig() {
    const QJsonObject values = Json::ReadFile(":/assets/config/SandboxRemoteConfig.json").value_or(QJsonObject());
    for (const QString& key : values.keys()) Publish(key, Json::TextOf(values[key]));
}

void LocalRemoteConfig::SetDefaults(const QJsonObject& values, Done done) {
    // Takes effect at once, even when a failure is set; only the answer waits.
    defaults = values;
    AnswerLater([done, error = Record("SetDefaults")] { done(error); });
}

void LocalRemoteConfig::FetchAndActivate(Done done) {
    AnswerLater([this, done, error = Record("FetchAndActivate")] {
        // Copied when the answer fires, so a value published meanwhile is included. On failure the
        // earlier activated values stay.
        if (error.isEmpty()) activated = published;
        done(error);
    });
}

std::optional<QString> LocalRemoteConfig::Value(const QString& key) const {
    if (activated.contains(key)) return activated[key];
    if (defaults.contains(key)) return Json::TextOf(defaults[key]);
    return std::nullopt;
}

}  // namespace tessel
