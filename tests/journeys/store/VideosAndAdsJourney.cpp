/*
 * Follows rewards, rewarded videos and interstitial ads from the tap to the balance on the server.
 * The local ad network stands in for the real one: a test sets a load failure on it or lets it
 * deliver, then watches or closes the sandbox ad. Seeds and remote config come before SignIn,
 * since they shape what the app is told when it starts. The interstitial tests share a fixture
 * that sends the player to a table and back.
 */
#include "StoreJourney.h"
#include "app/GameManager.h"
#include "devserver/features/GoodsFeature.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/system/Json.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/settings/AutoLbConfig.h"
#include "rewards/reward_claim/RewardClaimMenu.h"
#include "store/ads/AdMedianHelper.h"
#include "store/ads/demo/AdmedianDemo.h"
#include "store/ads/network/LocalAdNetwork.h"
#include "store/videos/BaseRewardedVideoBtn.h"

namespace tessel::store {
namespace {

using rewards::COLLECT_UI_TYPES;
using rewards::RewardClaimMenu;

TEST_F(StoreJourney, AGrantedRewardIsClaimedOnceAndTheBackKeyCannotLeave) {
    SignIn();
    server.Get<devserver::GoodsFeature>().Grant(server.Player(),
                                                devserver::FromJson(R"({"type": 8, "details": {"dayNumber": 2},
        "rewards": [{"productType": 1, "value2:long": 5000}, {"productType": 18, "value2:long": 4}, {"productType": 11, "value2:long": 86400000}]})"));
    // The grant reaches the app as a message, so the reward is not there at once, and the next
    // step reads the first element.
    WaitFor([] { return !GameManager::Account()->ClaimableRewards().empty(); }, "the reward");
    MenuManager::NavigateTo(Menus::RewardClaim, RewardClaimMenu::Args(GameManager::Account()->ClaimableRewards()[0],
                                                                      COLLECT_UI_TYPES::WELCOME));
    Advance(3);
    Back();
    Screenshot("rewards-claim-welcome");
    EXPECT_TRUE(Sees(Text("WELCOME_BONUS_DAY2")));
    EXPECT_TRUE(RewardClaimMenu::RewardClaimInProgress());
    // Opening the menu and pressing back must not claim anything; only the collect button does.
    EXPECT_TRUE(server.Received("claim_reward").empty());

    // The point is looked up once and tapped twice, as a quick double touch would do, so the
    // second tap needs no button to be found. One claim_reward and 5000 chips must come of it.
    const QVector2D collect = Scene::CanvasPosition(WaitFor("RewardClaim/Collect"));
    TapAt(collect);
    TapAt(collect);
    Advance(2);
    Tap("RewardClaim/Skip");
    EXPECT_FALSE(IsShown("RewardClaim"));
    EXPECT_EQ(server.Received("claim_reward").size(), 1u);
    EXPECT_EQ(Chips(), startChips + 5000);
    EXPECT_TRUE(GameManager::Account()->CanRemoveAd());
    EXPECT_TRUE(GameManager::Account()->ClaimableRewards().empty());
}

TEST_F(StoreJourney, EachVideoPaysAStepUntilTheSeriesLocks) {
    // The series starts with three steps taken. The first full video makes it four and pays 2500
    // chips, the second makes it five and pays 3 of the other currency.
    server.Seed(R"({"account": {"rvs": {"p": 3}}})");
    SignIn();
    Tap("VideoSeriesBtn");
    // Closing the ad early must not report a watched video, so no srvs goes out and the player is
    // back in the lobby.
    Tap("SandboxAd/Close");
    WaitForMenu(Menus::MainLobby);
    EXPECT_TRUE(server.Received("srvs").empty());

    Tap("VideoSeriesBtn");
    WatchVideo();
    SitOutClaim();
    WaitForMenu(Menus::VideoSeries);
    EXPECT_EQ(FindAll("VideoSeries/Taken").size(), 4);
    EXPECT_EQ(Chips(), startChips + 2500);
    Screenshot("store-video-series");

    Tap("VideoSeries/WatchVideo");
    WatchVideo();
    SitOutClaim();
    WaitFor([this] { return FindAll("VideoSeries/Taken").size() == 5; }, "the big prize");
    EXPECT_EQ(Money(), startMoney + 3);
    // With the series complete, the same button shows the time left instead of starting an ad.
    Tap("VideoSeries/WatchVideo");
    WaitForText(Text("VIDEO_SERIES.TIME_LEFT_NOTIF", {""}));
    EXPECT_FALSE(IsShown("SandboxAd"));
}

TEST_F(StoreJourney, ADirectVideoIsPaidAfterItIsCollected) {
    Local<LocalRemoteConfig>().Publish("rewarded_video_reward_type", "0");
    SignIn();
    EnterStore("ChipsTab");
    Tap("Store/WatchVideo");
    WatchVideo();
    Tap("RewardClaim/Collect");
    // The tap alone changes nothing on the server yet; the 1000 chips come once the claim has been
    // handled there.
    EXPECT_EQ(Chips(), startChips);
    WaitFor([this] { return Chips() == startChips + 1000; }, "the chips");
}

TEST_F(StoreJourney, AVideoButtonReloadsOnceAndShowsToWhoeverWaits) {
    SignIn();
    // Set before the button exists, so that its first load already fails.
    Local<LocalAdNetwork>().SetFailure("Load", "no fill");
    auto* button = Place<BaseRewardedVideoBtn>(
        R"(BaseRewardedVideoBtnPrefab { anchors.centerIn: parent; adPlace: "loyalty_bonus_rewarded_video" })");
    bool isWatched = false;
    // Half more on 4,000,000,000 makes 6,000,000,000, too large for 32 bits, so the shown figure
    // also checks that the amount stays wide.
    button->SetProp(4'000'000'000, 0.5f, [&] { isWatched = true; });
    EXPECT_THAT(Texts(button),
                testing::ElementsAre(Figure("$6.000.000.000"), Text("LOYALTY_BONUS.PERCENT_MORE", {"50"})));
    button->LoadAd();
    Advance(2);
    // One load and one retry, and no third within the two seconds.
    EXPECT_EQ(Local<LocalAdNetwork>().Calls().filter("loyalty_bonus_video").size(), 2);

    Local<LocalAdNetwork>().SetFailure("Load", "");
    // No ad is ready at this tap. The button has to load one and show it when it arrives, and the
    // callback runs after it was watched.
    Tap("WatchVideo");
    WatchVideo();
    WaitFor([&] { return isWatched; }, "the callback");
}

// Lets interstitials through and sets up their popup in the constructor, before a test can start
// the app. The shared trip to a table loads the ad during the game, so that it can show on the way
// back.
class InterstitialJourney : public StoreJourney {
protected:
    InterstitialJourney() {
        wantsInterstitials = true;
        const QJsonObject popup{
            {"reason", int(AUTO_LB::INTERSTITIAL_AD)}, {"sessionShowCount", 9}, {"sameTimeShowCount", 9}};
        Local<LocalRemoteConfig>().Publish("auto_lb_config", Json::Write(QJsonArray{popup}));
    }

    /// Loads the ad as the end of a game would: twice, since a failed load only moves on to the next unit.
    void ReturnFromATable() {
        SitDown();
        GameManager::AdmedianHelper()->LoadInterstitial("main_lobby_interstitial");
        Advance(1);
        GameManager::AdmedianHelper()->LoadInterstitial("main_lobby_interstitial");
        Advance(1);
        server.Player().LeaveRoom();
        // Asks whether the lobby is showing rather than whether it is in front, since an ad may
        // open over it at once.
        WaitFor([] { return MenuManager::IsMenuShowing(Menus::MainLobby); }, "the lobby");
    }
};

TEST_F(InterstitialJourney, OneShowsAfterATableUnlessAdsWereRemoved) {
    SignIn();
    ReturnFromATable();
    Tap("SandboxAd/Close");
    WaitForMenu(Menus::MainLobby);

    // The same trip is made again with ads removed, so the purchase is what makes the difference.
    // Neither a network ad nor the in-house one may show within three seconds.
    devserver::GoodsFeature::Credit(server.Player(), int(PRODUCT_TYPES::REMOVE_ADS), 3'600'000);
    ReturnFromATable();
    Advance(3);
    EXPECT_FALSE(IsShown("SandboxAd") || IsShown("InHouseAd"));
}

TEST_F(InterstitialJourney, AFailingNetworkFallsToOurOwnOffer) {
    SignIn();
    // Both loads of the trip fail now, which leaves only the in-house offer to show.
    Local<LocalAdNetwork>().SetFailure("Load", "no fill");
    ReturnFromATable();
    WaitFor("InHouseAd/no_ads_chest");
    // Checked as soon as the panel appears, while its close button is still locked; 1.1 seconds
    // later it must work.
    EXPECT_FALSE(Get<Button>("InHouseAd/Close")->IsInteractable());
    Advance(1.1);
    Screenshot("store-in-house-product");
    Tap("InHouseAd/Close");
    WaitUntilGone("InHouseAd");
}

TEST_F(InterstitialJourney, OurOwnOfferMayBeAnExchange) {
    // With this switched off, the in-house panel offers an exchange in place of a product.
    server.Seed(R"({"settings": {"appConfigs": {"inHouseAdIAP": false}}})");
    SignIn();
    Local<LocalAdNetwork>().SetFailure("Load", "no fill");
    ReturnFromATable();
    WaitFor("InHouseAd/Exchange");
    // Its close button is greyed for the first second, as on the product's panel.
    Advance(1.1);
    EXPECT_TRUE(Get<Button>("InHouseAd/Close")->IsInteractable());
    Screenshot("store-in-house-exchange");
    Tap("InHouseAd/Exchange");
    WaitFor([] { return GameManager::Account()->CanRemoveAd(); }, "the feature");
    // The panel goes away by itself once the feature arrives, without a tap on Close.
    EXPECT_FALSE(IsShown("InHouseAd"));
}

TEST_F(StoreJourney, TheAdDemoListsItsPlacesAndGivesUpOnASilentServer) {
    StartApp();
    auto* demo = Instantiate<AdmedianDemo>("Scenes/AdmedianDemo", Stage::Current().Layer("Overlay"));
    WaitForText("test_interstitial (INTERSTITIAL)");
    AllowLog("Can not destory non Banner Ads");
    // The selected place is an interstitial, so Destroy only logs a message, which AllowLog has to
    // permit beforehand.
    for (const char* button : {"AdDemo/Load", "AdDemo/Show", "AdDemo/Destroy"}) Tap(button);
    EXPECT_TRUE(WasLogged("Can not destory non Banner Ads"));

    // The address must be set before the coroutine starts, so that its requests go to the test
    // server. It asks three times within the skipped time and then stops.
    demo->setProperty("configBaseUrl", server.HttpUrl());
    demo->StartCoroutine(demo->LoadFromServer(0));
    Skip(100);
    EXPECT_EQ(server.ReceivedHttp("/ads").size(), 3u);
}

}  // namespace
}  // namespace tessel::store
