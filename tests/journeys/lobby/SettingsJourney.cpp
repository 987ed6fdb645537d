#include "app/settings/UserAppSettings.h"
#include "journeys/lobby/LobbyJourney.h"
#include "platform/scene/widgets/Toggle.h"
#include "platform/system/AudioOutput.h"

namespace tessel::lobby {

using testing::ElementsAre;

TEST_F(LobbyJourney, ChangedSettingsLeaveInOneRequestAndOutlastARestart) {
    EnterLobby();
    Tap("SettingsBtn");
    WaitForMenu(Menus::Settings);
    Screenshot("lobby-settings-open");
    Tap("backgroundMusicSetting/Switch");
    EXPECT_FALSE(Local<RecordingAudioOutput>().Playing().contains("music"));
    Tap("soundSetting/Switch");
    Tap("vibrationSetting/Switch");
    Tap("vibrationSetting/Switch");
    Reveal("showMessages/Switch");
    Tap("showMessages/Switch");
    EXPECT_TRUE(server.Received("setusersettings").empty());
    Back();
    EXPECT_THAT(Await("setusersettings").Get<QStringList>("settingName"),
                ElementsAre("soundSetting", "backgroundMusicSetting", "showMessages", "pushBuddyMessage"));

    RestartApp();
    EnterLobby();
    Tap("SettingsBtn");
    WaitForMenu(Menus::Settings);
    EXPECT_FALSE(Get<Toggle>("soundSetting/Switch")->IsOn());
    EXPECT_TRUE(Local<RecordingAudioOutput>().Playing().isEmpty());
    Tap("Settings/Close");
    Advance(0.3);
    EXPECT_EQ(server.Received("setusersettings").size(), 1);
}

TEST_F(LobbyJourney, TheLanguageChangesAtOnceAndStays) {
    language = "turkish";
    EnterLobby();
    EXPECT_EQ(TextOf("MyName"), "MİSAFİR 1001");
    Tap("SettingsBtn");
    WaitForMenu(Menus::Settings);
    TapText("English");
    WaitForText("Sound effects");
    Screenshot("lobby-settings-english");
    Tap("Settings/Close");
    EXPECT_TRUE(Sees("Play Now") && Sees("players online"));
    // The countdowns too, which spell out their days and hours.
    EXPECT_TRUE(Sees("2 days 23 hours") && Sees("3 days") && !Sees("saat") && !Sees("gün"));
    EXPECT_EQ(TextOf("MyName"), "MISAFIR 1001");
    Screenshot("lobby-main-english");
    RestartApp();
    EnterLobby();
    EXPECT_TRUE(Sees("Play Now"));
}

TEST_F(LobbyJourney, OnlyWebPagesOpenAndVoiceNeedsTheMicrophone) {
    server.Seed(R"({"settings": {"appConfigs": {"faqURL": "market://details?id=other"}}})");
    EnterLobby();
    Tap("SettingsBtn");
    Tap("Faq");
    Tap("Privacy");
    EXPECT_THAT(OpenedAddresses(), ElementsAre("https://tessel.example/privacy"));
    Tap("SupportBtn");
    WaitForMenu(Menus::Support);
    EXPECT_FALSE(IsShown("Settings"));
    Back();

    Local<LocalSystemBridge>().SetFailure("RequestPermission", "refused");
    Tap("Game_BIDDING/SelectTable");
    Tap("voiceChat/Switch");
    EXPECT_FALSE(Get<Toggle>("voiceChat/Switch")->IsOn());
    Local<LocalSystemBridge>().SetPermission("android.permission.RECORD_AUDIO", PermissionState::Granted);
    Tap("voiceChat/Switch");
    EXPECT_TRUE(UserAppSettings::Instance().VoiceChat());
}

TEST_F(LobbyJourney, TheBackKeyUnwindsToTheQuestionWhetherToQuit) {
    EnterLobby();
    server.Player().AddTo("coin", 500);
    WaitForText("+500");
    WaitForText("250.500");

    Tap("LeaderboardBtn");
    Tap("Friends");
    Tap("LinkAccount");
    WaitForMenu(Menus::AccountLinking);
    for (const Menus beneath : {Menus::Leaderboard, Menus::MainLobby, Menus::InfoBox}) {
        Back();
        WaitForMenu(beneath);
    }
    Tap("InfoBox/Ok");
    EXPECT_TRUE(HasAskedToQuit());
}

}  // namespace tessel::lobby
