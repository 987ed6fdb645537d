#include "app/localization/LocalizationConfigs.h"

#include "platform/system/Error.h"
#include "platform/system/Files.h"
#include "platform/system/Json.h"
#include "platform/system/Log.h"

namespace tessel {
namespace {

constexpr char CONFIG_FILE_RESOURCE_PATH[] = ":/assets/Localizations/LocalizationConfig.json";

// A code becomes a file name beside the app's own files in the data folder, and may come from the server: a language
// named "preferences" would have its table replace the player's settings.
bool IsUsableCode(const QString& code) {
    static const QRegularExpression pattern(R"(\A[A-Za-z][A-Za-z_-]*\z)");
    static const QStringList ownFiles{"preferences", "identity", "LocalizationConfig"};
    return code.contains(pattern) && !ownFiles.contains(code, Qt::CaseInsensitive);
}

std::optional<LocalizationConfigs> Load(const QString& path) {
    std::optional<LocalizationConfigs> config;
    Log::Guard([&] {
        if (const auto content = Files::Read(path)) config = LocalizationConfigs::FromJson(QString::fromUtf8(*content));
    });
    return config;
}

}  // namespace

QString LocalizationConfigs::Language::ToString() const {
    return QString("[Language: Code=%1, Name=%2, Version=%3]").arg(code, name, QString::number(version));
}

QString LocalizationConfigs::CONFIG_FILE_CACHE_PATH() {
    return Files::DataPath("LocalizationConfig.json");
}

LocalizationConfigs LocalizationConfigs::LoadFromCacheOrResource() {
    if (Files::Exists(CONFIG_FILE_CACHE_PATH())) {
        Log::Info("Config is read from cache : " + CONFIG_FILE_CACHE_PATH());
        const std::optional<LocalizationConfigs> cached = Load(CONFIG_FILE_CACHE_PATH());
        if (cached && !cached->languages.empty()) return *cached;
        // Else it would fail again at every start.
        Log::Warning("Dropping the cached config, which names no language : " + CONFIG_FILE_CACHE_PATH());
        Files::Delete(CONFIG_FILE_CACHE_PATH());
    }
    return LoadFromResource();
}

LocalizationConfigs LocalizationConfigs::LoadFromResource() {
    return Load(CONFIG_FILE_RESOURCE_PATH).value_or(LocalizationConfigs());
}

LocalizationConfigs LocalizationConfigs::FromJson(const QString& json) {
    const QJsonObject object = Json::ParseObject(json);
    LocalizationConfigs config;
    for (const QJsonValue entry : object["languages"].toArray()) {
        const Language language{entry["code"].toString(), entry["name"].toString(), entry["version"].toInt()};
        if (IsUsableCode(language.code)) config.languages.push_back(language);
    }
    config.runtimeDefaultLanguageCode = object["runtimeDefaultLanguageCode"].toString();
    config.editorDefaultLanguageCode = object["editorDefaultLanguageCode"].toString();
    config.inPageItemCount = object["inPageItemCount"].toInt(config.inPageItemCount);
    return config;
}

void LocalizationConfigs::Save(const QString& filePath) const {
    QJsonArray list;
    for (const auto& [code, name, version] : languages) {
        list.append(QJsonObject{{"code", code}, {"name", name}, {"version", version}});
    }
    const OrderedJson json{{"languages", list},
                           {"runtimeDefaultLanguageCode", runtimeDefaultLanguageCode},
                           {"editorDefaultLanguageCode", editorDefaultLanguageCode},
                           {"inPageItemCount", inPageItemCount}};
    Files::Write(filePath, "\xEF\xBB\xBF" + json.ToText().toUtf8());
}

void LocalizationConfigs::AddLanguage(const Language& language) {
    if (Contains(language.code)) throw Error(language.code + " is already added");
    languages.push_back(language);
}

LocalizationConfigs::Language* LocalizationConfigs::GetLanguage(const QString& code) {
    for (Language& language : languages) {
        if (language.code.compare(code, Qt::CaseInsensitive) == 0) return &language;
    }
    return nullptr;
}

QStringList LocalizationConfigs::LanguageCodes() const {
    QStringList codes;
    for (const Language& language : languages) codes.append(language.code);
    return codes;
}

QString LocalizationConfigs::RuntimeDefaultLanguageCode() {
    return GetDefaultOrFirstCode(runtimeDefaultLanguageCode);
}

QString LocalizationConfigs::GetDefaultOrFirstCode(QString& currentValue) const {
    const QStringList codes = LanguageCodes();
    if (currentValue.isEmpty() || !codes.contains(currentValue)) currentValue = codes.value(0);
    return currentValue;
}

}  // namespace tessel
