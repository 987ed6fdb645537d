#include "app/localization/LocalizationSync.h"

#include "app/localization/LocalizationState.h"
#include "net/web_api/BaseOfCrmAPI.h"
#include "platform/system/Files.h"
#include "platform/system/Http.h"
#include "platform/system/Log.h"

namespace tessel::Localization {
namespace {

using Language = LocalizationConfigs::Language;

constexpr char versionPath[] = "localization/version";
constexpr char tablePath[] = "localization/key";

QString AddressOf(const QString& path) {
    return CrmRuntimeAPI::Instance().GetUri(path).toString();
}

std::shared_ptr<HttpTransfer> Get(const QString& path) {
    return CrmRuntimeAPI::Instance().SendGetRequest(path);
}

Wait UntilDone(const std::shared_ptr<HttpTransfer>& transfer) {
    return WaitUntil([transfer] { return transfer->IsDone(); });
}

LocalizationConfigs& LocalConfig() {
    return *State::Inited().config;
}

void AddNewLanguages(const LocalizationConfigs& server) {
    for (const Language& language : server.Languages()) {
        if (LocalConfig().Contains(language.code)) continue;
        LocalConfig().AddLanguage({language.code, language.name, 0});
        LocalConfig().Save(LocalizationConfigs::CONFIG_FILE_CACHE_PATH());
        Log::Info("New Language is added : " + language.code);
    }
}

/// The server's version of the language, when that is the newer one.
std::optional<int> NewerVersion(LocalizationConfigs& server, const QString& code) {
    const Language* theirs = server.GetLanguage(code);
    if (!theirs) {
        Log::Info(code + " language is removed in Config");
        return std::nullopt;
    }
    const int ours = LocalConfig().GetLanguage(code)->version;
    const bool isOutdated = ours < theirs->version;
    const char* line = isOutdated ? "%1 is being updated.Local Version : %2 Server Version : %3"
                                  : "%1 is up-to-date.Local Version : %2 Server Version : %3";
    Log::Info(QString(line).arg(code).arg(ours).arg(theirs->version));
    return isOutdated ? std::optional(theirs->version) : std::nullopt;
}

void InstallNewerTable(const QString& code, int version, const HttpResponse& answer) {
    // Read first, so that a damaged answer is never kept.
    QHash<QString, QString> table = JsonToDictionary(answer.Text());
    if (IsSameLanguage(code)) State::Inited().localizationData = std::move(table);
    Files::Write(CachedTablePath(code), answer.body);
    Log::Info(code + " is cached");
    LocalConfig().GetLanguage(code)->version = version;
    LocalConfig().Save(LocalizationConfigs::CONFIG_FILE_CACHE_PATH());
}

}  // namespace

Routine SyncWithServer() {
    const QString code = State::Inited().currentLanguageCode;
    const auto versions = Get(versionPath);
    co_await UntilDone(versions);
    if (!versions->Response().IsSuccess()) {
        Log::Error("Config sync is failed. Error : " + versions->Response().error + " URL : " + AddressOf(versionPath));
        co_return;
    }

    LocalizationConfigs server = LocalizationConfigs::FromJson(versions->Response().Text());
    AddNewLanguages(server);
    const std::optional<int> newerVersion = NewerVersion(server, code);
    if (!newerVersion) co_return;

    const auto table = Get(tablePath);
    co_await UntilDone(table);
    if (table->Response().IsSuccess()) {
        InstallNewerTable(code, *newerVersion, table->Response());
    } else {
        Log::Error("Update current Language is failed. Error " + table->Response().error);
    }
}

}  // namespace tessel::Localization
