#pragma once

#include <map>
#include <vector>

#include "platform/system/Event.h"
#include "platform/system/NamedEnum.h"

namespace tessel {

namespace sfs {
class SFSObject;
}

/// The user's switches. A member's name is also its storage key and its name on the server.
NAMED_ENUM(USER_APP_SETTINGS, showMessages, showProfileViews, showFriendRequests, showGiftRequests,
           showChallengeRequests, showHelp, soundSetting, vibrationSetting, backgroundMusicSetting, discoverySetting,
           pushNotificationSetting, showConnectionStatus, pushBuddyActivity, pushFortuneWheel, pushDailyReward,
           pushDiscoveryMatch, pushBuddyMessage, showChat, singleCardAutoplay, batterySave, pushFootballBets, showEmoji,
           voiceChat, pushWhoView, pushAddBuddy, pushSendChip, pushTeam);

/// Every setting, in the order in which they are loaded and overridden.
inline const std::vector<USER_APP_SETTINGS> ALL_USER_SETTINGS = EnumValues<USER_APP_SETTINGS>();

/// The user's on/off settings: kept on the device, replaced by the server's copy at each sign-in.
class UserAppSettings {
public:
    using enum USER_APP_SETTINGS;
    /// Raised with the setting, its new value and the place where it was changed.
    using ChangeEvent = Event<USER_APP_SETTINGS, bool, QString>;

    UserAppSettings();
    static UserAppSettings& Instance();

    static bool GetDefault(USER_APP_SETTINGS setting);
    bool GetAppSettings(USER_APP_SETTINGS setting) const;
    /// Does nothing when the setting has that value already.
    void SetAppSettings(USER_APP_SETTINGS setting, bool status, bool sendToServer, bool fireListener,
                        const QString& place);
    void SetAppSettings(USER_APP_SETTINGS setting, bool status, bool sendToServer, const QString& place);
    /// Takes the server's copy, without telling the listeners. A setting that it lacks returns to its default. What the
    /// server has not heard yet goes to it first, and keeps its value here.
    void OverrideSettings(const sfs::SFSObject& sfsObject);

    /// A change that the server has not heard of: one that waits to be sent with others, or whose request was
    /// dropped. It is kept across runs, so that a kill before it goes out cannot lose it.
    bool IsUnsent(USER_APP_SETTINGS setting) const;
    void SetUnsent(USER_APP_SETTINGS setting, bool isUnsent);
    /// Sends the values in one request. Those that go out are no longer unsent; those that cannot, are.
    void SendToServer(const std::vector<USER_APP_SETTINGS>& settings, const std::vector<bool>& values);

    ChangeEvent& OnChange(USER_APP_SETTINGS setting) { return listeners[setting]; }

    template <class Owner, class Function>
    void AddListener(USER_APP_SETTINGS setting, Owner* owner, Function function) {
        OnChange(setting).AddListener(owner, function);
    }

    template <class Owner, class Function>
    void AddListener(const std::vector<USER_APP_SETTINGS>& settings, Owner* owner, Function function) {
        for (const USER_APP_SETTINGS setting : settings) AddListener(setting, owner, function);
    }

    template <class Owner, class Method>
    void RemoveListener(USER_APP_SETTINGS setting, Owner* owner, Method method) {
        OnChange(setting).RemoveListener(owner, method);
    }

    bool BuddyMessage() const { return GetAppSettings(showMessages); }
    bool Whoview() const { return GetAppSettings(showProfileViews); }
    bool BuddyRequest() const { return GetAppSettings(showFriendRequests); }
    bool Challenge() const { return GetAppSettings(showChallengeRequests); }
    bool Sound() const { return GetAppSettings(soundSetting); }
    bool Vibration() const { return GetAppSettings(vibrationSetting); }
    bool BackgroundMusic() const { return GetAppSettings(backgroundMusicSetting); }
    bool Discovery() const { return GetAppSettings(discoverySetting); }
    bool ConnectionStatus() const { return GetAppSettings(showConnectionStatus); }
    bool Chat() const { return GetAppSettings(showChat); }
    bool SingleCardAutoplay() const { return GetAppSettings(singleCardAutoplay); }
    bool BatterySave() const { return GetAppSettings(batterySave); }
    bool Emoji() const { return GetAppSettings(showEmoji); }
    bool VoiceChat() const { return GetAppSettings(voiceChat); }

private:
    std::map<USER_APP_SETTINGS, bool> userSettings;
    std::map<USER_APP_SETTINGS, ChangeEvent> listeners;
};

}  // namespace tessel
