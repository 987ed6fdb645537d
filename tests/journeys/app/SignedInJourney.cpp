/*
 * Follows what a signed-in player's session exchanges with the server, the phone and the
 * analytics: the music setting, the in-app review, opened addresses and the player's own events.
 * Where a test needs special configs, it seeds the server before signing in. Afterwards the tests
 * change settings, send requests or push changes from the server, and compare the calls and events
 * that were recorded, in their exact order.
 */
#include "app/GameManager.h"
#include "app/bridge/NativeUtilsFactory.h"
#include "app/config/GameConfigs.h"
#include "app/logging/RemoteLogger.h"
#include "app/settings/UserAppSettings.h"
#include "devserver/Fixtures.h"
#include "net/SFSObserver.h"
#include "platform/services/StoreReview.h"
#include "platform/services/SystemBridge.h"
#include "platform/system/AudioOutput.h"
#include "platform/system/Preferences.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/chat/TableChatMessages.h"
#include "protocol/profiles/AvatarMessages.h"
#include "store/analytics/AnalyticFactory.h"
#include "support/Journey.h"

namespace tessel {
namespace {

using devserver::FromJson;
using testing::ElementsAre;

/// The foundation's services with a player signed in.
class SignedInJourney : public Journey {};

TEST_F(SignedInJourney, MusicStaysOffOnceTheServerKnows) {
    SignIn();
    UserAppSettings::Instance().SetAppSettings(USER_APP_SETTINGS::backgroundMusicSetting, false, true, "none");
    EXPECT_TRUE(Local<RecordingAudioOutput>().Playing().isEmpty());
    // The restart below must not come before the server has the setting, since the stored copy on
    // the phone is deleted.
    WaitFor([this] { return !server.Received("setusersettings").empty(); }, "the setting at the server");

    // As on another phone, which has nothing stored.
    Preferences::DeleteKey("backgroundMusicSetting");
    RestartApp();
    EXPECT_THAT(Local<RecordingAudioOutput>().Playing(), ElementsAre("music"));
    SignIn();
    EXPECT_TRUE(Local<RecordingAudioOutput>().Playing().isEmpty());
}

TEST_F(SignedInJourney, TheInAppReviewComesOnceAndOnlyWebAddressesOpen) {
    server.Seed(R"({"settings": {"appConfigs": {"rating": {"useNativeReviewOnAndroid": true}}}})");
    AllowLog("Review Helper Info Error: offline");
    SignIn();
    LocalStoreReview& review = Local<LocalStoreReview>();
    // The first request fails and launches nothing, the second launches the review, and the third
    // asks for nothing more. So a failure does not use up the one review.
    for (const char* failure : {"offline", "", ""}) {
        review.SetFailure("RequestReviewFlow", failure);
        NativeUtilsFactory::OpenReview();
        Advance(0.5);
    }
    EXPECT_THAT(review.Calls(), ElementsAre("RequestReviewFlow", "RequestReviewFlow", "LaunchReviewFlow sandbox"));

    // Of these, just the market address reaches the phone as given. An empty address is an error
    // instead of being passed over.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "/bin/sh", "market://details?id=tessel"}) {
        NativeUtilsFactory::OpenUrl(url);
    }
    EXPECT_THROW(NativeUtilsFactory::OpenUrl(""), Error);
    EXPECT_THAT(
        Local<LocalSystemBridge>().Calls().filter("OpenAddress"),
        ElementsAre("OpenAddress " + GameConfigs::Instance().AppUrl(), "OpenAddress market://details?id=tessel"));
}

struct PlayerEvents : store::IAnalytic {
    QStringList heard;

    void ChipChanged(qint64 amount) override { heard.append(QString("chips %1").arg(amount)); }
    void LevelUp(int level) override { heard.append(QString("level %1").arg(level)); }
    void Emoji(const QString& bundleName) override { heard.append(bundleName); }
    void Avatar(const QString& id) override { heard.append("avatar " + id); }
    // Keeps the test's own lines and drops other log messages, which would upset the exact list.
    void Log(const QString& message) override {
        if (message.startsWith("line")) heard.append(message);
    }
};

TEST_F(SignedInJourney, AnalyticsHearsOfThePlayersOwnDoings) {
    server.Seed(R"({"settings": {"appConfigs": {"logKeys:int[]": [5]}}})");
    SignIn();
    // Brings the chips to a known 1000 before the events are registered, so that the later 700 is
    // heard as a change of -300.
    server.Player().SetVariables({{"coin", 1000.0}});
    Advance(0.3);
    const auto events = std::make_shared<PlayerEvents>();
    store::AnalyticFactory::RegisterEvents(events);

    RemoteLogger::LogGame("line asked for", SPECIAL_LOG_NUMBERS::GAME_FLOW);
    RemoteLogger::LogGame("line not asked for", SPECIAL_LOG_NUMBERS::HORSE_RACE_FLOW);
    SetAvatarRequest(12).Send();
    // Sent once from a foreign id and once from the player's own; a single wink is heard.
    for (const int sender : {-1, GameManager::Account()->DbId()}) {
        const auto emoji = std::make_shared<SendEmojiResponse>();
        emoji->senderDbId = sender;
        emoji->bundleName = "wink";
        SFSObserver::Instance().OnSendEmoji.Execute(emoji);
    }
    server.Player().SetVariables({{"coin", 700.0}});
    // The claim of type 3 adds no event, while the one of type 6 is heard with its newLevel.
    server.Player().Push("add_reward_claim", FromJson(R"({"id": 1, "type": 3})"));
    server.Player().Push("add_reward_claim", FromJson(R"({"id": 2, "type": 6, "details": {"newLevel": 8}})"));
    WaitFor([&] { return events->heard.size() >= 5; }, "the events");
    EXPECT_THAT(events->heard, ElementsAre("line asked for", "avatar 12", "wink", "chips -300", "level 8"));
}

}  // namespace
}  // namespace tessel
