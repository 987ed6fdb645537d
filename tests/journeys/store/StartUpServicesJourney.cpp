/*
 * Drives the services that come up with the app, such as push messages, app links, analytics,
 * attribution and the internet check, against local providers and a test server. A test injects an
 * input or a failure into a provider, lets app time run, and then reads the provider's list of
 * calls or the messages that the server received. What the app reads as it starts, such as the
 * remote config, is therefore set before StartApp or SignIn. The tests on the bare scene start no
 * app and call the classes directly.
 */
#include "app/bridge/NativeUtilsFactory.h"
#include "platform/scene/Templates.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/AppLinks.h"
#include "platform/services/AttributionService.h"
#include "platform/services/DependencyCheck.h"
#include "platform/services/FacebookSdk.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/services/UsageRecording.h"
#include "platform/system/Clock.h"
#include "platform/system/Files.h"
#include "platform/system/Http.h"
#include "platform/system/Json.h"
#include "platform/system/Preferences.h"
#include "protocol/settings/AutoLbConfig.h"
#include "store/analytics/AnalyticFactory.h"
#include "store/keepers/AutoInternetStatusUpdater.h"
#include "store/keepers/RecentlyItemKeeper.h"
#include "store/keepers/ShareLinkWithFacebookHelper.h"
#include "store/recording/SmartlookRecorder.h"
#include "store/startup/DynamicLinkHelper.h"
#include "store/startup/FirebaseAppHelper.h"
#include "store/startup/PushNotificationHelper.h"
#include "store/store_menu/StoreMenu.h"
#include "support/Journey.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::store {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

class StartUpServicesJourney : public Journey {
protected:
    // The payload is percent-encoded because its braces, quotes and ampersands would otherwise
    // break the query. The short advance gives the app time to take the link in before the caller
    // looks.
    void FollowLink(const QString& payload) {
        Local<LocalAppLinks>().Inject("https://tessel.example/go?jref=" + QUrl::toPercentEncoding(payload));
        Advance(0.2);
    }

    // Keeps the calls that contain the part anywhere in their text, parameters included, so a
    // count taken from it depends on how narrow the part is.
    template <class Provider>
    static QStringList CallsOf(const QString& part) {
        return Local<Provider>().Calls().filter(part);
    }
};

TEST_F(StartUpServicesJourney, TokenAndAttributionReachTheServerOnce) {
    SignIn();
    Advance(1);
    RestartApp();
    WaitFor("MainLobby");
    Advance(1);
    // Two launches lie behind these counts, so one message of each kind means that the second
    // launch did not repeat the first one's.
    ASSERT_EQ(server.Received("setpushregistrationid").size(), 1u);
    ASSERT_EQ(server.Received("set_adjust_attribute").size(), 1u);
    EXPECT_THAT(server.Received("set_adjust_attribute")[0].ToJson().toStdString(), testing::HasSubstr("n/a"));
    EXPECT_THAT(Local<LocalPushMessaging>().Calls(), IsEmpty());
    EXPECT_THAT(Local<LocalAnalytics>().Calls(),
                IsSupersetOf({"LogEvent engine_launched", R"(LogEvent login {"method":"guest"})"}));
    EXPECT_THAT(Local<LocalCrashReporter>().Calls(),
                Contains("SetUserId " + NativeUtilsFactory::DeviceUniqueIdentifier()));
    // The list is exact and ordered: a second Init, or an activation logged ahead of it, fails
    // here.
    EXPECT_THAT(Local<LocalFacebookSdk>().Calls(), ElementsAre("Init", "LogAppEvent fb_mobile_activate_app"));
    EXPECT_THAT(Local<LocalUsageRecording>().Calls(), IsEmpty());

    // A stale token is fetched again, but only another one is sent.
    QuitApp();
    // The clock moves while the app is closed, so the stored token is already stale when the next
    // start looks at it.
    Clock::Advance(60'481);
    StartApp();
    WaitFor("MainLobby");
    EXPECT_THAT(Local<LocalPushMessaging>().Calls(), ElementsAre("RequestToken"));
    EXPECT_EQ(server.Received("setpushregistrationid").size(), 1u);
    Local<LocalPushMessaging>().InjectToken("another");
    WaitFor([this] { return server.Received("setpushregistrationid").size() == 2; }, "the new token");

    // It is a credential, so the preferences do not hold it in the clear.
    QuitApp();
    // Read after the quit, so that anything written on the way out is covered too.
    EXPECT_FALSE(Files::Read(dataFolder.filePath("preferences.json")).value().contains("another"));
}

TEST_F(StartUpServicesJourney, ATokenThatCannotBeStoredIsStillRegistered) {
    // A plain file now has the name that the credentials folder needs, so nothing can be stored
    // beneath it. This has to happen before SignIn, which leads to the token being stored.
    Files::Write(dataFolder.filePath("credentials"), "not a folder");
    AllowLog("Cannot write");
    SignIn();
    WaitFor([this] { return !server.Received("setpushregistrationid").empty(); }, "the token");
    EXPECT_EQ(server.Received("setpushregistrationid")[0].Get<QString>("registrationId"), "sandbox-push-token");
}

TEST_F(StartUpServicesJourney, LinksAndPushesAreCheckedAndHeldForTheLogin) {
    StartApp();
    const DynamicLinkHelper& links = DynamicLinkHelper::Instance();
    // Valid JSON without an evt counts as a link with no event, and null is no link at all.
    FollowLink(R"({"code": "1"})");
    EXPECT_EQ(links.Event(), "");
    FollowLink("null");
    EXPECT_FALSE(links.HasDynamicLink());

    AllowLog("not an object");
    // The invite is accepted, and the two payloads after it must not push it out: an array is no
    // object, and the other asks to open a market address. The login at the end shows that the
    // invite's code was still held.
    FollowLink(R"({"evt": "invite_to_room", "code": "109338200"})");
    FollowLink("[1]");
    FollowLink(R"({"evt": "open_url", "url": "market://details"})");
    // The held link is an invite, so a question about another event gets the default instead of
    // the invite's code.
    EXPECT_EQ(links.TryGetParameterByEvent<QString>("first_install", "code", "none"), "none");

    // Delivers one push and tells whether an action is held afterwards. The calls build on each
    // other: the store push leaves an action, and the plain title after it must end with none.
    const auto push = [this](const IPushMessaging::MessageData& data) {
        Local<LocalPushMessaging>().InjectMessage(data);
        Advance(0.2);
        return PushNotificationHelper::Instance().HasActionData();
    };
    EXPECT_FALSE(push({{"evt", "open_url"}, {"url", "file:///etc/passwd"}}));
    EXPECT_TRUE(push({{"evt", "store"}}));
    EXPECT_FALSE(push({{"title", "hello"}}));

    SignIn();
    // The invite's code travels inside the login request's own parameters, so it has to be held
    // from before the sign-in.
    EXPECT_EQ(server.Received("@login")[0].Get<SFSObject>("p").Get<QString>("iid"), "109338200");
}

TEST_F(StartUpServicesJourney, ALinkOrAPushOpensTheStoreOnItsTab) {
    using enum StoreMenu::TABS;
    // Takes the tab while the store is still open, then goes back to the lobby, so that the next
    // link meets a fresh visit.
    const auto openedTab = [this] {
        WaitForMenu(Menus::Store);
        const StoreMenu::TABS tab = Get<StoreMenu>("Store")->CurrentTab();
        // The lobby follows one link on each visit.
        MenuManager::CloseAllMenus(Menus::MainLobby);
        WaitForMenu(Menus::MainLobby);
        return tab;
    };
    // Links open the store as automatic popups, so both kinds need an entry in the config. The
    // counts of 9 lie above the four openings of this test.
    QJsonArray popups;
    for (const AUTO_LB kind : {AUTO_LB::PUSH_DEEP_LINK, AUTO_LB::FIREBASE_DEEP_LINK})
        popups.append(QJsonObject{{"reason", int(kind)}, {"sessionShowCount", 9}, {"sameTimeShowCount", 9}});
    Local<LocalRemoteConfig>().Publish("auto_lb_config", Json::Write(popups));
    StartApp();
    // The push arrives when the app runs but nobody is signed in, so the store can open only after
    // the login has led to the lobby.
    Local<LocalPushMessaging>().InjectMessage({{"evt", "store"}, {"tab", "1"}});
    SignIn();
    EXPECT_EQ(openedTab(), TESSEL_MONEY);

    // Tab 99 does not exist and falls back to CHIP, a premium feature leads to its own tab, and a
    // store link that names neither opens EXCLUSIVE_OFFER.
    const std::pair<const char*, StoreMenu::TABS> links[] = {
        {R"({"evt": "store", "tab": 99})", CHIP},
        {R"({"evt": "store", "open_premium_feature": 11})", PREMIUM_FEATURE},
        {R"({"evt": "store"})", EXCLUSIVE_OFFER}};
    for (const auto& [payload, tab] : links) {
        FollowLink(payload);
        EXPECT_EQ(openedTab(), tab) << payload;
    }
}

TEST_F(StartUpServicesJourney, EachSinkHearsItsOwnFormAndNoneTheReceipt) {
    config["smartlookSdkKey"] = "key";
    // The short strings so and lp are the event tokens that must turn up in the attribution calls
    // below.
    config["adjustBuildConfig"] = QJsonObject{{"environment", 1}, {"storeOpen", "so"}, {"logPurchase", "lp"}};
    Local<LocalRemoteConfig>().Publish("recording_tracker_enabled", "true");
    StartApp();
    AnalyticFactory& analytics = AnalyticFactory::Instance();
    analytics.StoreOpen(STORE_PATHS::SFS_ACTION);
    // The two purchases differ in their order id and their flag. Attribution must hear of the
    // second alone, while Facebook and the usage recording hear of both.
    analytics.LogPurchase("chips", 4.99, "TRY", "test-order", "secret", false, STORE_PATHS::SFS_ACTION);
    analytics.LogPurchase("chips", 4.99, "TRY", "order", "secret", true, STORE_PATHS::SFS_ACTION);
    // One call makes two analytics events, login and login_time, and 2.25 goes out with one
    // decimal as 2.2, not 2.3.
    analytics.LoginTime(LOGIN_TYPES::GUEST, 2.25f);
    analytics.ChipChanged(0);
    analytics.ConnectionLost("idle");
    analytics.LoginStep(LOGIN_STEPS::LOGIN_FAILED);
    ShareLinkWithFacebookHelper::Share("https://tessel.example/app", "Tessel", "Gel, oynayalım!", {});
    Tap("SandboxSheet/Close");

    // The last six calls are compared as an unbroken run, so the test also fails if a purchase or
    // the lost connection reaches this sink in between.
    EXPECT_THAT(
        Local<LocalAnalytics>().Calls().last(6),
        ElementsAre(R"(LogEvent store_open {"path":"SFS_ACTION"})", R"(LogEvent login {"method":"guest"})",
                    R"(LogEvent login_time {"guest":2.2})",
                    R"(LogEvent spend_virtual_currency {"virtual_currency_name":"chip","value":0})",
                    R"(LogEvent login_step {"step":"LOGIN_FAILED"})", R"(LogEvent share {"content_type":"fb_feed"})"));
    EXPECT_THAT(CallsOf<LocalAttribution>("TrackEvent"), ElementsAre("TrackEvent so", "TrackEvent lp 4.99 TRY order"));
    EXPECT_EQ(CallsOf<LocalFacebookSdk>("fb_mobile_purchase 4.99").size(), 2);
    EXPECT_THAT(
        Local<LocalUsageRecording>().Calls(),
        IsSupersetOf({"SetupAndStartRecording", "TrackCustomEvent share",
                      R"(TrackCustomEvent connection_lost {"reason":"idle"})",
                      R"(TrackCustomEvent login_step {"step":"LOGIN_FAILED","login_error":"","login_type":""})"}));
    EXPECT_EQ(CallsOf<LocalUsageRecording>(R"("price":"4.99")").size(), 2);
    EXPECT_THAT(CallsOf<LocalUsageRecording>("secret"), IsEmpty());
    // The part also matches engine_launched, which analytics does get.
    EXPECT_THAT(CallsOf<LocalUsageRecording>("engine_launch"), IsEmpty());

    // No parameters and empty parameters are different things: the first event goes out as a bare
    // name, the second with {}.
    SmartlookRecorder::RecordEvent("bare", std::nullopt);
    SmartlookRecorder::RecordEvent("empty", OrderedJson());
    EXPECT_THAT(Local<LocalUsageRecording>().Calls().last(2),
                ElementsAre("TrackCustomEvent bare", "TrackCustomEvent empty {}"));
}

using StartUpServices = SceneTest;

TEST_F(StartUpServices, TheNewestHundredReportsWaitForTheDependencyCheck) {
    AllowLog("Could not resolve all Firebase dependencies: UnavailableMissing");
    Local<LocalDependencyCheck>().SetFailure("CheckAndFix", "UnavailableMissing");
    // Sends 149 reports while the check fails, more than the queue keeps.
    for (int id = 1; id < 150; ++id) AnalyticFactory::Instance().Gift(QString::number(id));
    Advance(1);
    Local<LocalDependencyCheck>().SetFailure("CheckAndFix", "");
    FirebaseAppHelper::CheckAndFixDependenciesAsync([](DependencyStatus) {});
    Advance(1);
    // Held as a reference, so the same name shows the calls that come later.
    const QStringList& sent = Local<LocalAnalytics>().Calls();
    EXPECT_THAT(sent, IsEmpty());

    // A passed check alone sends nothing; the next report sets the queue going. Of the reports 1
    // to 150 the newest hundred remain, so the first one out is 51.
    AnalyticFactory::Instance().Gift("150");
    ASSERT_EQ(sent.size(), 100);
    EXPECT_EQ(sent.first(), R"(LogEvent gift {"id":"51"})");
}

TEST_F(StartUpServices, RecentItemsRankByUseAndSurviveDamage) {
    // Text that cannot be parsed must act like an empty list, not stop the keeper.
    Preferences::SetString("recent", "{broken");
    RecentlyItemKeeper keeper("recent");
    // Saving 7 twice gives it frequency 2, ahead of 5 with 1. The added 9 ranks last and stays
    // with this keeper: a second one, reading the same key, finds only 5 and 7, in the order of
    // their first save.
    for (const int id : {5, 7, 7}) keeper.Save(id);
    keeper.Add(9);
    EXPECT_THAT(keeper.Items(), ElementsAre(7, 5, 9));
    EXPECT_EQ(RecentlyItemKeeper("recent").ToString(),
              R"({"items":[{"Data":5,"Frequency":1},{"Data":7,"Frequency":2}]})");
}

TEST_F(StartUpServicesJourney, TheInternetIsCheckedSoonerWhileItIsDown) {
    StartApp();
    QQmlComponent source(&Stage::Current().Engine());
    source.setData("import Tessel.Store\nAutoInternetStatusUpdater {}", {});
    std::vector<bool> changes;
    Instantiate<AutoInternetStatusUpdater>(&source, Stage::Current().Layer("Default"))
        ->InternetConnectionStatusChangeEvent.AddListener(this, [&](bool isUp) { changes.push_back(isUp); });
    Http::SetReachability(NetworkReachability::NotReachable);
    // No change may be reported after 19 seconds, but the loss must be known by 27. Once the line
    // is back, 5 seconds have to be enough, which the slower pace would not ensure.
    Skip(19);
    EXPECT_THAT(changes, IsEmpty());
    Skip(8);
    Http::SetReachability(NetworkReachability::ViaCarrier);
    Skip(5);
    EXPECT_THAT(changes, ElementsAre(false, true));
}

}  // namespace

}  // namespace tessel::store
