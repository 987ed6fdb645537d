/*
 * Takes AdMedian through loading, showing and closing rewarded videos on a local network whose
 * calls can be inspected and made to fail. The fixture records load and show results in one list,
 * so a test checks their order as well as their outcome.
 */
#include "store/ads/AdMedian.h"

#include "store/ads/network/LocalAdNetwork.h"
#include "store/ads/settings/AdSettingsResponseView.h"
#include "support/SceneTest.h"

namespace tessel::store {
namespace {

class Mediation : public SceneTest {
protected:
    Mediation() {
        ads.OnRewardedVideoLoadCompleteEvent.AddListener(
            this, [this](const AdLoadCompleteArgs& load) { events.append(load.IsSuccess ? "loaded" : "failed"); });
        ads.OnRewardedVideoShowCompleteEvent.AddListener(this, [this](const RewardedVideoShowCompleteArgs& show) {
            events.append(show.IsCompleted ? "earned" : "skipped");
        });
        // The frequencies are 0 so that no waiting time blocks the next ad. "wheel" has two units
        // to move between, while "chest" has one.
        ads.Init(
            std::make_shared<AdSettingsResponseView>(R"({"rewarded_video_settings": {"frequency": 0}, "ad_places": {
            "wheel": {"adUnitTypeId": 2, "frequency": 0, "adunits": [{"network_id": 9, "adunit_id": "a"}, {"network_id": 9, "adunit_id": "b"}]},
            "chest": {"adUnitTypeId": 2, "frequency": 0, "adunits": [{"network_id": 9, "adunit_id": "c"}]}}})"),
            nullptr);
        Advance(0.2);
    }

    void LoadAndShow() {
        // Asking for a video that isn't loaded loads it; the second ask, once the load is done,
        // shows it.
        for (int ask = 0; ask < 2; ++ask) {
            ads.ShowRewardedVideo("wheel");
            Advance(0.2);
        }
    }

    AdMedian ads;
    QStringList events;
    LocalAdNetwork& network = Local<LocalAdNetwork>();
};

TEST_F(Mediation, OnlyAVideoWatchedToItsEndIsEarnedButEitherMovesOn) {
    LoadAndShow();
    // Asked for while an ad is on the screen, this load never reaches the network: "Load c" is
    // missing from the calls below.
    ads.LoadRewardedVideo("chest");
    Advance(1);
    Screenshot("store-sandbox-ad");
    Tap("SandboxAd/Close");
    LoadAndShow();
    WaitFor("SandboxAd/Earned");
    Tap("SandboxAd/Close");
    // A second report that "b" was hidden must not add another result.
    network.CallbacksOf(IAdNetworkService::Format::Rewarded).OnHidden.Execute("b", {});

    EXPECT_EQ(events, (QStringList{"loaded", "skipped", "loaded", "earned"}));
    // "b" follows "a" although the first video was skipped.
    EXPECT_EQ(network.Calls().filter("Load"), (QStringList{"Load a", "Load b"})) << "nothing loads while an ad is on";
    EXPECT_FALSE(ads.IsAnyFullScreenAdOn());
}

TEST_F(Mediation, AFailedDisplayIsAFailedLoad) {
    // The load succeeds and the display fails, which is reported as "failed" on the load event; no
    // show result follows.
    network.SetFailure("Show", "no surface");
    LoadAndShow();
    EXPECT_EQ(events, (QStringList{"loaded", "failed"}));
    EXPECT_FALSE(ads.IsAnyFullScreenAdOn());

    network.SetFailure("Load", "no fill");
    ads.LoadRewardedVideo("wheel");
    Advance(0.2);
    EXPECT_FALSE(ads.IsRewardedVideoLoaded("wheel")) << "back on the first unit, which the network still calls ready";
    EXPECT_FALSE(ads.IsRewardedVideoLoaded("nowhere"));
    EXPECT_THROW(ads.Init(std::make_shared<AdSettingsResponseView>("{}"), nullptr), Error);
}

}  // namespace
}  // namespace tessel::store
