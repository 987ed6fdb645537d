/*
 * Builds the list of automatic pop-ups and keeps the time each was last shown. LoadConfig fills
 * the list from the remote configuration or else from the server's settings, then puts the stored
 * times back onto it. IsShown stamps an entry in memory only, so SaveAutoLBTimerState has to
 * follow for the time to outlast a restart.
 */
#include "protocol/settings/AutoLbConfig.h"

#include <QJsonArray>
#include <map>

#include "app/remote_config/RemoteConfigManager.h"
#include "net/SFSUtils.h"
#include "platform/system/Clock.h"
#include "platform/system/Error.h"
#include "platform/system/Json.h"
#include "platform/system/Log.h"
#include "platform/system/Preferences.h"

namespace tessel {
namespace {

constexpr char lastShownTimeKey[] = "lastShownTime";

// One entry that is not an object rejects the whole list. A missing number reads as 0, also for
// frequencyGapMS, where the server's list falls back to 60'000.
std::vector<AutoPopupArgs> ParseRemoteList(const QString& json) {
    const QJsonValue list = Json::Parse(json);
    if (!list.isArray()) throw Error("The remote pop-up list is not an array");

    std::vector<AutoPopupArgs> popups;
    for (const QJsonValue& entry : list.toArray()) {
        if (!entry.isObject()) throw Error("A remote pop-up is not an object");
        popups.emplace_back(AUTO_LB(entry["reason"].toInt()), entry["sessionShowCount"].toInt(),
                            entry["sameTimeShowCount"].toInt(), entry["frequencyGapMS"].toInteger());
    }
    return popups;
}

}  // namespace

AutoPopupArgs::AutoPopupArgs(const SFSObject& data)
    : AutoPopupArgs(AUTO_LB(ReadOr(data, "reason", 0)), ReadOr(data, "sessionShowCount", 0),
                    ReadOr(data, "sameTimeShowCount", 0), ReadOr<qint64>(data, "frequencyGapMS", 60'000)) {}

AutoPopupArgs::AutoPopupArgs(AUTO_LB autoLb, int maxShowCountOnSession, int maxShowCountOnSameTime,
                             qint64 frequencyGapMS)
    : autoLb(autoLb),
      maxShowCountOnSession(maxShowCountOnSession),
      maxShowCountOnSameTime(maxShowCountOnSameTime),
      frequencyGapMS(frequencyGapMS) {}

void AutoPopupArgs::IsShown() {
    lastShownTime = Clock::UtcMs();
}

double AutoPopupArgs::GetTimeLeftForGap() const {
    // Shown at 100'000 with a gap of 60'000, this gives -30'000 at 130'000 and 0 at 160'000; after
    // that it is the time since the gap ended.
    return double(Clock::UtcMs()) - double(lastShownTime) - double(frequencyGapMS);
}

void AutoLbConfig::LoadConfig(const SFSObject& appConfigs) {
    const QString remote = RemoteConfigManager::GetConfig(RemoteConfigKeys::AUTO_LB_CONFIG, QString());
    // popupList is assigned only when parsing succeeds; a throw leads to the server's list
    // instead. A valid but empty array counts as a list and means no pop-ups.
    const bool hasRemoteList = !remote.isEmpty() && Log::Guard([&] { popupList = ParseRemoteList(remote); });
    if (!hasRemoteList) {
        popupList = SFSUtils::GetArray(ReadOr<SFSArray>(appConfigs, "autoLBManagement"),
                                       [](const SFSObject& entry) { return AutoPopupArgs(entry); });
    }
    LoadAutoLBTimerState();
}

void AutoLbConfig::LoadAutoLBTimerState() {
    const QString stored = Preferences::GetString(lastShownTimeKey);
    if (stored.isEmpty()) return;

    QJsonObject times;
    Log::Guard([&] { times = Json::ParseObject(stored); });
    for (AutoPopupArgs& popup : popupList) {
        // A kind that the stored text lacks keeps the time it has, which is 0 for a freshly read
        // entry. The same holds for all kinds when the text can't be parsed.
        popup.SetLastShownTime(times.value(EnumName(popup.AutoLb())).toInteger(popup.LastShownTime()));
    }
}

void AutoLbConfig::SaveAutoLBTimerState() const {
    // A kind may be listed twice; its latest showing counts.
    QJsonObject times;
    for (const AutoPopupArgs& popup : popupList) {
        const QString kind = EnumName(popup.AutoLb());
        // A kind not yet written reads as 0, so its first entry stores its own time. Entries with
        // 500 and then 300 leave 500.
        times[kind] = std::max(times.value(kind).toInteger(), popup.LastShownTime());
    }
    Preferences::SetString(lastShownTimeKey, Json::Write(times));
}

}  // namespace tessel
