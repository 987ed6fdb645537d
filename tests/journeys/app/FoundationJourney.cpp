/*
 * Drives the app through what a player meets before signing in: the loading bar and its language,
 * toasts, settings that cannot be stored, errors sent to a tracker, and the microphone permission.
 * Tests that look at the start set the language, config or files before they launch. A restart or
 * a second launch then shows what was kept from one run to the next, and time is moved on between
 * steps so that toasts and requests can run their course.
 */
#include <QRegularExpression>

#include "app/GameManager.h"
#include "app/bridge/NativeUtilsFactory.h"
#include "app/localization/Localization.h"
#include "app/settings/UserAppSettings.h"
#include "app/toasts/InGameNotification.h"
#include "platform/services/SystemBridge.h"
#include "platform/system/AudioOutput.h"
#include "platform/system/Clock.h"
#include "platform/system/Device.h"
#include "platform/system/Json.h"
#include "store/analytics/AnalyticFactory.h"
#include "support/Journey.h"
#include "support/TinyWebServer.h"

namespace tessel {
namespace {

using testing::ElementsAre;

// Writes each start-up event down as one word in a single list, so that a test can compare their
// order as well as their number.
struct StartUpEvents : store::IAnalytic {
    QStringList heard;

    void EngineLaunched() override { heard.append("launched"); }
    void LoadingScreen(bool isStart, qint64) override { heard.append(isStart ? "loading" : "loaded"); }
    void GamePlaySceneOpened() override { heard.append("opened"); }
    void SetUserId(const QString&) override { heard.append("user"); }
};

class FoundationJourney : public Journey {};

TEST_F(FoundationJourney, AColdStartFillsTheBarInThePhonesLanguage) {
    // The phone speaks the pictures' language; the other one, once chosen, outweighs it.
    const bool english = std::exchange(language, {}) == "english";
    const QString phone = english ? "English" : "Turkish";
    Device::SetSystemLanguage(phone);
    const auto events = std::make_shared<StartUpEvents>();
    // Registered before the launch, or "launched" would already have passed unheard.
    store::AnalyticFactory::RegisterEvents(events);

    Launch();
    // The bar's figures in the phone's language as it fills. A load from a warm cache on a busy machine may pass from
    // its first figure to its last between two looks, and the last is in the same form.
    const QRegularExpression filling(english ? "… [0-9]{1,3}%$" : "%[0-9]{1,3}$");
    WaitFor([&] { return Sees(filling); }, "the bar's figures");
    // The place of the percent sign tells the language: 40% in English, %40 in Turkish.
    WaitForText(english ? "100%" : "%100");
    Screenshot("loading");
    WaitForMenu(Menus::Login);
    EXPECT_FALSE(IsShown("loadingScene"));
    EXPECT_THAT(events->heard, ElementsAre("launched", "loading", "opened", "loaded", "user"));
    EXPECT_THAT(Local<RecordingAudioOutput>().Playing(), ElementsAre("music"));
    EXPECT_EQ(Stage::Current().Frames().TargetFrameRate(), 60);

    // Chooses the language the phone does not speak. The second launch must then show the percent
    // sign in the other place, so the stored choice is what counts.
    Localization::SetLanguageCode(english ? "turkish" : "english");
    QuitApp();
    Device::SetSystemLanguage(phone);
    // A limit of 0 does not free the frame rate: the second run comes out at 25, where the first
    // had 60.
    config["maxFrameRate"] = 0;
    Launch();
    WaitForText(english ? "%100" : "100%");
    WaitForMenu(Menus::Login);
    EXPECT_EQ(Stage::Current().Frames().TargetFrameRate(), 25);
}

TEST_F(FoundationJourney, ToastsSlideInOneAtATime) {
    StartApp();
    const double start = Clock::GameSeconds();
    InGameNotification::AddWithLocalization("PERMISSION.MICROPHONE_DESCRIPTION");
    // The three calls make one toast, as the single chip_claim among the sounds shows. Each toast
    // takes about 3 s, so the second is seen at 3 and the third is gone at 9.
    for (int repeat = 0; repeat < 3; ++repeat)
        InGameNotification::AddWithLocalizationUnique("TODAY", SOUNDS::CHIP_CLAIM);
    NativeUtilsFactory::ShareText("https://tessel.example/invite");
    Advance(1);
    Screenshot("toast-long");
    WaitForText(Text("TODAY"));
    EXPECT_NEAR(Clock::GameSeconds() - start, 3, 0.15);
    Advance(1);
    Screenshot("toast-short");
    WaitForText("tessel.example/invite");
    WaitUntilGone("toast");
    EXPECT_NEAR(Clock::GameSeconds() - start, 9, 0.3);
    EXPECT_THAT(Local<RecordingAudioOutput>().played,
                ElementsAre("music", "notification_bar", "chip_claim", "notification_bar"));
}

// A folder that cannot take the settings is told once, and is used again as soon as it can take them.
TEST_F(FoundationJourney, SettingsThatCannotBeKeptAreToldOnce) {
    AllowLog("preferences.json");
    const QString path = dataFolder.filePath("preferences.json");
    const QString missingFolder = dataFolder.filePath("gone");
    const QString chosenLanguage = language;
    // There are two ways to block the file here: a folder in its place, or a link into a folder
    // that does not exist.
    for (const bool isDanglingLink : {false, true}) {
        language = chosenLanguage;
        // The path may hold a folder or a file, and neither call removes the other kind.
        QDir(path).removeRecursively();
        QFile::remove(path);
        if (isDanglingLink) {
            ASSERT_TRUE(QFile::link(missingFolder + "/preferences.json", path));
        } else {
            ASSERT_TRUE(QDir().mkpath(path));
        }
        Launch();
        // The texts arrive with the loading scene.
        const auto notice = [] { return Text("DEVICE.CANNOT_KEEP_SETTINGS"); };
        WaitFor([&] { return !notice().isEmpty() && Sees(notice()); }, "the notice");
        if (!isDanglingLink) {
            // Once it has slid in.
            Advance(0.6);
            Screenshot("settings-not-kept");
        }
        WaitUntilGone("toast");
        WaitForMenu(Menus::Login);
        // This change cannot be stored either, but the notice must not come back.
        UserAppSettings::Instance().SetAppSettings(USER_APP_SETTINGS::soundSetting, false, false, "none");
        Advance(3);
        EXPECT_FALSE(Sees(notice())) << "told once";

        if (isDanglingLink) {
            ASSERT_TRUE(QDir().mkpath(missingFolder));
        } else {
            QDir(path).removeRecursively();
        }
        // Saves again now that the path can be written. The restart then finds the sound setting
        // off too, so a change made while nothing could be stored is not lost.
        UserAppSettings::Instance().SetAppSettings(USER_APP_SETTINGS::vibrationSetting, false, false, "none");
        Advance(0.1);
        RestartApp();
        EXPECT_FALSE(UserAppSettings::Instance().Sound());
        EXPECT_FALSE(UserAppSettings::Instance().Vibration());
        Advance(3);
        EXPECT_FALSE(Sees(notice()));
        QuitApp();
    }
}

TEST_F(FoundationJourney, ErrorsOutliveARestartAndArriveTogether) {
    TinyWebServer endpoint;
    // The tracker turns the first report down, so the error has to be kept across the restart and
    // sent again. The second request then carries both errors, oldest first.
    endpoint.status = 503;
    config["exceptionTrackerUrl"] = endpoint.Url();
    AllowLog("oops");
    StartApp();
    Skip(5);
    Log::Error("oops before");
    Advance(0.2);

    endpoint.status = 200;
    RestartApp();
    Log::Error("oops after");
    Advance(0.2);
    ASSERT_EQ(endpoint.bodies.size(), 2);
    const QJsonArray records = Json::ParseObject(endpoint.bodies[1])["data"].toArray();
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0]["log"], "oops before");
    EXPECT_EQ(records[1]["log"], "oops after");
}

TEST_F(FoundationJourney, ARefusedMicrophoneLeadsToThePhonesSettings) {
    using enum MICROPHONE_PERMISSION_RESULT;
    StartApp();
    LocalSystemBridge& phone = Local<LocalSystemBridge>();
    phone.SetFailure("RequestPermission", "refused");
    std::vector<MICROPHONE_PERMISSION_RESULT> updates;
    NativeUtilsFactory::OnPermissionUpdate().AddListener(this, [&](auto status) { updates.push_back(status); });

    NativeUtilsFactory::RequestMicrophonePermission();
    // Once it has slid in, the notice of the refusal rests whole in the window.
    Advance(0.6);
    const QRectF notice = Scene::CanvasBounds(WaitFor("toast"));
    const QVector2D window = Stage::Current().CanvasSize();
    // The canvas has its origin in the middle, so the window reaches from minus half its size to
    // plus half on both axes.
    EXPECT_TRUE(QRectF(-window.x() / 2, -window.y() / 2, window.x(), window.y()).contains(notice))
        << notice.y() << " + " << notice.height() << " of " << window.y();
    EXPECT_TRUE(Sees(Text("VOICE_CHAT.MICROPHONE_PERMISSION")));
    // Asked again at once, the question that leads to the settings says it once: the notice makes way for it.
    NativeUtilsFactory::RequestMicrophonePermission();
    WaitForMenu(Menus::InfoBox);
    Advance(0.6);
    EXPECT_FALSE(Sees(Text("VOICE_CHAT.MICROPHONE_PERMISSION")));
    EXPECT_TRUE(Sees(Text("PERMISSION.MICROPHONE_DESCRIPTION")));
    Screenshot("microphone-permission");
    TapText(Text("PERMISSION.GIVE_BTN"));
    EXPECT_EQ(phone.Calls().last(), "OpenAppSettings");

    // The player grants the permission in the phone's settings and returns. Coming back is enough
    // for the update to Granted, with no new request, and the two refused requests give Denied
    // just once.
    phone.SetPermission("android.permission.RECORD_AUDIO", PermissionState::Granted);
    Stage::Current().AnnounceFocus(false);
    EXPECT_FALSE(GameManager::IsApplicationFocus());
    Stage::Current().AnnouncePause(false);
    Stage::Current().AnnounceFocus(true);
    EXPECT_THAT(updates, ElementsAre(Denied, Granted));
}

}  // namespace
}  // namespace tessel
