#include "app/settings/UserAppSettings.h"
#include "journeys/lobby/LobbyJourney.h"
#include "platform/scene/widgets/Label.h"
#include "platform/scene/widgets/Toggle.h"
#include "platform/system/AudioOutput.h"

namespace tessel::lobby {

using testing::ElementsAre;

/// The account's actions keep the size of their words; none is squeezed into its button.
void ExpectActionsUnsqueezed(LobbyJourney& journey) {
    for (const char* action : {"SupportBtn", "Faq", "Privacy", "Terms", "DeleteAccount", "Logout"}) {
        for (const Label* words : journey.All<Label>(journey.WaitFor(action))) {
            EXPECT_LE(words->implicitWidth(), words->width() + 0.5) << action;
        }
    }
}

TEST_F(LobbyJourney, ChangedSettingsLeaveInOneRequestAndOutlastARestart) {
    EnterLobby();
    Tap("SettingsBtn");
    WaitForMenu(Menus::Settings);
    Screenshot("lobby-settings-open");
    ExpectActionsUnsqueezed(*this);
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

// The sheet sends its changes when it closes, and a kill may come first. The next sign-in must not take the server's
// old value over the player's, and must tell the server; a sheet opened and closed afterwards sends nothing more.
TEST_F(LobbyJourney, ASwitchTouchedJustBeforeAKillOutlastsTheServersCopy) {
    server.Seed(R"({"account": {"appSettings": {"batterySave": true, "showChat": false}}})");
    EnterLobby();
    Tap("SettingsBtn");
    WaitForMenu(Menus::Settings);
    ASSERT_TRUE(UserAppSettings::Instance().BatterySave());
    Tap("batterySave/Switch");
    Advance(3);
    RestartApp();

    WaitFor([] { return MenuManager::IsMenuShowing(Menus::MainLobby); }, "the lobby");
    const SFSObject sent = Await("setusersettings");
    EXPECT_THAT(sent.Get<QStringList>("settingName"), ElementsAre("batterySave"));
    EXPECT_THAT(sent.Get<std::vector<bool>>("setting"), ElementsAre(false));
    EXPECT_FALSE(UserAppSettings::Instance().BatterySave());
    EXPECT_FALSE(UserAppSettings::Instance().Chat()) << "the rest is the server's";

    Skip(3);
    Tap("SettingsBtn");
    WaitForMenu(Menus::Settings);
    EXPECT_FALSE(Get<Toggle>("batterySave/Switch")->IsOn());
    Tap("Settings/Close");
    RestartApp();
    WaitFor([] { return MenuManager::IsMenuShowing(Menus::MainLobby); }, "the lobby");
    Skip(1);
    EXPECT_EQ(server.Received("setusersettings").size(), 1);
    EXPECT_FALSE(UserAppSettings::Instance().BatterySave());
}

TEST_F(LobbyJourney, TheLanguageChangesAtOnceAndStays) {
    language = "turkish";
    EnterLobby();
    EXPECT_EQ(TextOf("MyName"), "MİSAFİR 1001");
    Tap("SettingsBtn");
    WaitForMenu(Menus::Settings);
    // The player's number reads as on his profile.
    EXPECT_EQ(TextOf("UserId"), "Oyuncu no: 109339112");
    TapText("English");
    WaitForText("Sound effects");
    EXPECT_EQ(TextOf("UserId"), "Player no: 109339112");
    Screenshot("lobby-settings-english");
    ExpectActionsUnsqueezed(*this);
    Tap("Settings/Close");
    EXPECT_TRUE(Sees("Play Now") && Sees("players online"));
    // The countdowns too, which spell out their days and hours.
    EXPECT_TRUE(Sees("2 days 23 hours") && Sees("3 days") && !Sees("saat") && !Sees("gün"));
    // The longer English countdown lies below its door's picture, off it.
    for (const QString door : {"TeamBattle", "TeamChest"}) {
        const QRectF art = Scene::CanvasBounds(Find(door + "/Art"));
        // Canvas bounds are upright: top() is the lower edge.
        EXPECT_LE(Scene::CanvasBounds(Find(door + "/Note")).bottom(), art.top()) << door.toStdString();
    }
    EXPECT_EQ(TextOf("MyName"), "MISAFIR 1001");
    Screenshot("lobby-main-english");
    RestartApp();
    EnterLobby();
    EXPECT_TRUE(Sees("Play Now"));
}

// The lobby stays on screen under the settings, and the store keeps its cards from one visit to the next: what they
// wrote from code must follow the change, there and back.
TEST_F(LobbyJourney, WrittenTextsFollowTheLanguageThereAndBack) {
    server.Seed(R"({"variables": {"level": 3}})");
    language = "english";
    EnterLobby();
    const auto openStore = [this] {
        Tap("StoreBtn");
        WaitForMenu(Menus::Store);
        Skip(1);
    };
    const auto leaveStore = [this] {
        Back();
        WaitForMenu(Menus::MainLobby);
    };
    openStore();
    leaveStore();
    // Each language groups the thousands its own way: the header's balance, the count of players and the store's cards.
    for (const auto& [name, store, level, chips, balance, online, shot] :
         {std::tuple{"Türkçe", "Mağaza", "Seviye 5", "150.000 Çip", "$250.000", "^12\\.[0-9]{3} ", "turkish"},
          std::tuple{"English", "Store", "Level 5", "150,000 Chips", "$250,000", "^12,[0-9]{3} ", "english"}}) {
        Tap("SettingsBtn");
        WaitForMenu(Menus::Settings);
        TapText(name);
        Tap("Settings/Close");
        WaitForMenu(Menus::MainLobby);
        // The dock's own texts tell that the new table is in.
        WaitForText(store);
        for (const char* door : {"TeamsBtn", "TeamBattle", "TeamChest"}) {
            EXPECT_THAT(TextOf(door), testing::HasSubstr(level)) << name << ' ' << door;
        }
        EXPECT_THAT(TextOf("ChipBalance"), testing::StartsWith(balance)) << name;
        EXPECT_THAT(TextOf("OnlineCount"), testing::ContainsRegex(online)) << name;
        Screenshot(QString("lobby-main-locked-%1").arg(shot));
        openStore();
        EXPECT_TRUE(Sees(chips)) << name;
        Screenshot(QString("store-after-change-%1").arg(shot));
        leaveStore();
    }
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
    WaitForText(Figure("250.500"));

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
