#pragma once

#include "app/remote_config/RemoteConfig.h"
#include "app/utils/JsonUtils.h"

namespace tessel {

namespace RemoteConfigKeys {
inline constexpr char MAIN_MENU[] = "main_menu";
inline constexpr char STORE_MENU[] = "store_menu";
inline constexpr char ADS_CONFIG[] = "ads_config";
inline constexpr char RECORDING_TRACKER_ENABLED[] = "recording_tracker_enabled";
inline constexpr char REWARDED_VIDEO_REWARD_TYPE[] = "rewarded_video_reward_type";
inline constexpr char AUTO_LB_CONFIG[] = "auto_lb_config";
}  // namespace RemoteConfigKeys

/// Typed remote values: a fetched value wins, then the embedded default, then the caller's.
class RemoteConfigManager {
public:
    /// Starts the fetch. The first read would do so too.
    static void Init() { Strategy(); }

    /// Answers with what is known now. T is QString, int, qint64, bool or double.
    template <class T>
    static T GetConfig(const QString& configKey, T defaultVal) {
        if (const std::optional<QJsonValue> value = Strategy().GetConfigValue(configKey)) {
            Log::Guard([&] { defaultVal = JsonUtils::Convert<T>(*value); });
        }
        return defaultVal;
    }

    /// Calls `done(value)` once the start-up fetch has ended, unless `owner` has died.
    template <class T, class Done>
    static void GetConfigAsync(const QString& configKey, T defaultVal, Lifeline owner, Done done) {
        Strategy().WhenSynced(Guarded(std::move(owner), [=] { done(GetConfig<T>(configKey, defaultVal)); }));
    }

private:
    static IRemoteConfig& Strategy();
};

}  // namespace tessel
