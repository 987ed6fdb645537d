#include "app/localization/Localization.h"

#include "app/localization/LocalizationState.h"
#include "app/utils/EngineUtils.h"
#include "platform/system/Device.h"
#include "platform/system/Error.h"
#include "platform/system/Files.h"
#include "platform/system/Json.h"
#include "platform/system/Later.h"
#include "platform/system/Log.h"
#include "platform/system/PerRun.h"
#include "platform/system/Preferences.h"

namespace tessel::Localization {
namespace {

constexpr char RESOURCE_FOLDER[] = ":/assets/Localizations/";
constexpr char languagePreference[] = "languageCode";
constexpr char notInited[] = "Call Init function first";

PerRun<State> state;

void Install(const QByteArray& table) {
    state->localizationData = JsonToDictionary(QString::fromUtf8(table));
    // Arabic keeps the culture before it, and with it the Western digits and calendar.
    if (!IsSameLanguage("Arabic")) state->culture = QLocale(EngineUtils::GetCulturalCode(LanguageCode()));
    OnLanguageCodeChangeEvent().Execute();
}

bool TryInstallCachedTable() {
    const QString path = CachedTablePath(LanguageCode());
    if (!Files::Exists(path)) return false;
    Log::Info("Language is read from cache : " + path);
    if (Log::Guard([&] { Install(Files::Read(path).value()); })) return true;
    // Else it would fail again at every start.
    Log::Warning("Dropping the cached table : " + path);
    Files::Delete(path);
    return false;
}

void InstallPackagedTable(const QString& code) {
    if (code != LanguageCode()) return;
    const std::optional<QByteArray> table = Files::Read(RESOURCE_FOLDER + code + ".json");
    if (!table) throw Error(code + " is not found in Resource !");
    Install(*table);
}

void RefreshLocalizationData() {
    if (TryInstallCachedTable()) return;
    Later::NextFrame(&*state, [code = LanguageCode()] { InstallPackagedTable(code); });
}

}  // namespace

State& State::Instance() {
    return *state;
}

State& State::Inited() {
    if (!IsInited()) throw Error(notInited);
    return *state;
}

QString CachedTablePath(const QString& code) {
    return Files::DataPath(code + ".json");
}

void Init() {
    if (IsInited()) {
        Log::Error("Call Init function one time");
        return;
    }
    LocalizationConfigs& config = state->config.emplace(LocalizationConfigs::LoadFromCacheOrResource());
    const QString wanted = Preferences::GetString(languagePreference, Device::SystemLanguage());
    state->currentLanguageCode = (config.Contains(wanted) ? wanted : config.RuntimeDefaultLanguageCode()).toLower();
    RefreshLocalizationData();
}

bool IsInited() {
    return state->config && state->localizationData;
}

QString GetText(const QString& key, const TextParams& parameters) {
    if (!IsInited()) return {};
    const QString text = state->localizationData->value(key);
    if (!text.isEmpty()) return PrepareText(text, parameters);
    Log::Warning(key + ' ' + LanguageCode() + missingTextWarning);
    // A key may come from the server, and what we return is drawn as markup.
    return Markup::Escape(key);
}

QString GetTextOrDefault(const QString& key, const QString& defaultKey, const TextParams& parameters) {
    if (IsKeyExist(key)) return GetText(key, parameters);
    if (IsKeyExist(defaultKey)) return GetText(defaultKey, parameters);
    return Markup::Escape(key);
}

QString GetCountText(const QString& key, qint64 count, const TextParams& parameters) {
    return GetText(CountKey(key, count), parameters);
}

QString CountKey(const QString& key, qint64 count) {
    const QString one = key + ".ONE";
    return count == 1 && IsKeyExist(one) ? one : key;
}

bool IsKeyExist(const QString& key) {
    if (IsInited()) return state->localizationData->contains(key);
    Log::Error(notInited);
    return false;
}

QString PrepareText(const QString& text, const TextParams& parameters) {
    if (parameters.empty()) return text;
    static const QRegularExpression placeholder(R"(\[(0|[1-9][0-9]{0,3})\])");
    QString result;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
        const size_t index = match.capturedView(1).toUInt();
        if (index >= parameters.size() || !parameters[index].AsMarkup()) continue;
        result += text.mid(done, match.capturedStart() - done) + *parameters[index].AsMarkup();
        done = match.capturedEnd();
    }
    return result + text.mid(done);
}

QString LanguageCode() {
    return state->currentLanguageCode;
}

void SetLanguageCode(const QString& code) {
    const QStringList codes = State::Inited().config->LanguageCodes();
    if (code == LanguageCode()) return;
    if (!codes.contains(code)) throw Error("This Language is not supported : " + code);
    state->currentLanguageCode = code;
    Preferences::SetString(languagePreference, code);
    RefreshLocalizationData();
}

std::vector<LocalizationConfigs::Language> Languages() {
    return State::Inited().config->Languages();
}

bool IsSameLanguage(const QString& languageCode) {
    return IsSame(languageCode, LanguageCode());
}

bool IsSame(const QString& first, const QString& second) {
    return first.compare(second, Qt::CaseInsensitive) == 0;
}

QLocale Culture() {
    return state->culture;
}

Event<>& OnLanguageCodeChangeEvent() {
    static PerRun<Event<>> event;
    return *event;
}

QHash<QString, QString> JsonToDictionary(const QString& json) {
    const QJsonValue data = Json::ParseObject(json).value("data");
    if (!data.isObject()) throw Error("A language table needs a \"data\" object");
    const QJsonObject texts = data.toObject();
    QHash<QString, QString> table;
    for (auto entry = texts.begin(); entry != texts.end(); ++entry) table.insert(entry.key(), Json::TextOf(*entry));
    return table;
}

}  // namespace tessel::Localization
