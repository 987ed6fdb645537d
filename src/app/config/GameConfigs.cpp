#include "app/config/GameConfigs.h"

#include "platform/system/Files.h"
#include "platform/system/Json.h"
#include "platform/system/Log.h"
#include "platform/system/PerRun.h"

namespace tessel {
namespace {

QJsonObject SecretsOfTheEnvironment() {
    static constexpr std::pair<const char*, const char*> variables[] = {
        {"loginKey", "TESSEL_LOGIN_KEY"},
        {"vcKey", "TESSEL_VC_KEY"},
        {"applovinSdkKey", "TESSEL_APPLOVIN_SDK_KEY"},
        {"smartlookSdkKey", "TESSEL_SMARTLOOK_SDK_KEY"},
    };
    QJsonObject secrets;
    for (const auto& [key, variable] : variables) {
        if (qEnvironmentVariableIsSet(variable)) secrets[key] = qEnvironmentVariable(variable);
    }
    return secrets;
}

struct ShippedConfigs : GameConfigs {
    ShippedConfigs() {
        Override(Json::ReadFile(":/assets/config/GameConfigs.json").value_or(QJsonObject()));
        Override(SecretsOfTheEnvironment());
    }
};

PerRun<ShippedConfigs> instance;

}  // namespace

GameConfigs& GameConfigs::Instance() {
    return *instance;
}

void GameConfigs::Override(const QJsonObject& overrides) {
    for (const QString& key : overrides.keys()) values[key] = overrides[key];
}

void GameConfigs::OverrideFromFile(const QString& path) {
    if (!Files::Exists(path)) Log::Error("There is no configuration file at " + path);
    Override(Json::ReadFile(path).value_or(QJsonObject()));
}

QString GameConfigs::CombineBaseUrl(const QString& url) {
    const QUrl parsed(url);
    const bool isAbsolute = !parsed.host().isEmpty() && (parsed.scheme() == "http" || parsed.scheme() == "https");
    if (url.isEmpty() || url.endsWith(".bundle") || isAbsolute) return url;
    return Instance().BaseAssetUrl() + url;
}

QString GameConfigs::AddressableUrl() {
    return Instance().Text("addressableUrl");
}

void GameConfigs::SetAddressableUrl(const QString& url) {
    if (!url.isEmpty()) Instance().values["addressableUrl"] = url;
}

void GameConfigs::SetAppUrl(const QString& url) {
    if (!url.isEmpty()) values["rateUs"] = url;
}

GameConfigs::AdjustBuildConfigs GameConfigs::AdjustBuildConfig() const {
    const QJsonObject json = Value("adjustBuildConfig").toObject();
    AdjustBuildConfigs config;
    config.appToken = json["appToken"].toString();
    config.secretId = json["secretId"].toInteger();
    config.info1 = json["info1"].toInteger();
    config.info2 = json["info2"].toInteger();
    config.info3 = json["info3"].toInteger();
    config.info4 = json["info4"].toInteger();
    config.storeOpen = json["storeOpen"].toString();
    config.startCheckout = json["startCheckout"].toString();
    config.logPurchase = json["logPurchase"].toString();
    config.gameFinish = json["gameFinish"].toString();
    config.levelUp = json["levelUp"].toString();
    if (json["environment"] == int(AdjustEnvironment::Sandbox)) config.environment = AdjustEnvironment::Sandbox;
    config.logLevel = json["logLevel"].toInt(config.logLevel);
    config.launchDeferredDeeplink = json["launchDeferredDeeplink"].toBool(config.launchDeferredDeeplink);
    config.sendInBackground = json["sendInBackground"].toBool(config.sendInBackground);
    return config;
}

QJsonObject GameConfigs::GetFirebaseRemoteConfigDefaults() const {
    return Value("firebaseRemoteConfigDefaultsJSON").toObject();
}

QStringList GameConfigs::TextList(const QString& key) const {
    return Value(key).toVariant().toStringList();
}

}  // namespace tessel
