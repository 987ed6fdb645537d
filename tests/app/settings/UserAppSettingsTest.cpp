/*
 * Checks that user settings are read from and written to the preferences, and that listeners hear
 * a user's change together with its place but not values sent by the server.
 */
#include "app/settings/UserAppSettings.h"

#include "platform/sfs/SFSObject.h"
#include "platform/system/Preferences.h"

namespace tessel {
namespace {

using enum USER_APP_SETTINGS;

TEST(UserAppSettings, AnnouncesTheUsersChangesButNotTheServers) {
    Preferences::SetInt("showChat", 0);
    UserAppSettings& settings = UserAppSettings::Instance();
    EXPECT_FALSE(settings.Chat() || settings.BatterySave() || settings.SingleCardAutoplay());
    EXPECT_EQ(Preferences::GetInt("pushTeam"), 1);

    Tracked listener;
    QStringList heard;
    settings.AddListener(
        {soundSetting, voiceChat}, &listener,
        [&](USER_APP_SETTINGS setting, bool, const QString& place) { heard.append(EnumName(setting) + ' ' + place); });
    // Voice chat is on by default, so this call changes nothing and is not heard; the next one
    // does change it.
    settings.SetAppSettings(voiceChat, true, false, "none");
    settings.SetAppSettings(voiceChat, false, false, "header_btn");
    // The server sends one setting. It is stored without reaching the listener that watches it,
    // and the chat switched off at the top comes back on.
    settings.OverrideSettings(SFSObject{{"soundSetting", false}});

    EXPECT_EQ(heard, QStringList{"voiceChat header_btn"});
    EXPECT_EQ(Preferences::GetInt("soundSetting", 1), 0);
    EXPECT_TRUE(settings.Chat() && settings.VoiceChat()) << "what the server leaves out returns to its default";
}

}  // namespace
}  // namespace tessel
