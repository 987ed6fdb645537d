/*
 * Feeds AdSettingsResponseView small JSON documents and checks which unit a place offers, when an
 * ad may be shown and which documents are refused. CanShowAd and GetCurrentAdUnitByPlace ask about
 * the present state, and NextAd moves it on by telling whether the ad was shown. The last test
 * uses small fakes to check how a composite banner passes calls on to the banner of a place.
 */
#include "platform/system/Clock.h"
#include "platform/system/Error.h"
#include "store/ads/in_house/InHouseAdResponse.h"
#include "store/ads/objects/AdsWithPlace.h"
#include "store/ads/settings/AdSettingsResponseView.h"
#include "support/SceneTest.h"

namespace tessel::store {
namespace {

using enum AD_UNIT_TYPES;

TEST(AdSettings, UnitsTakeTurnsByOrderUntilTheyAreUsedUp) {
    AdSettingsResponseView settings(
        R"({"ad_places": {"old": {"adunits": [{"network_id": 3}, {}]}, "lobby": {"adunits": [
        {"network_id": 9, "adunit_id": "c", "order": 3, "max_display": 2}, {"network_id": 1, "adunit_id": "dropped"},
        {"network_id": 8, "adunit_id": "a", "max_display": 1}, {"network_id": 9, "adunit_id": "b", "max_display": 1}]}}})");
    // Neither of its units can be used, so the place itself is left out.
    EXPECT_EQ(settings.GetAdPlace("old"), nullptr);
    EXPECT_EQ(settings.AdNetworks(), (QList{AD_NETWORKS::IN_HOUSE, AD_NETWORKS::APPLOVIN_MAX}));

    QString turns;
    // Units without an order come before "c" with its 3. "a" isn't shown at first and so keeps its
    // one display; "b" is used up, "c" has one of two left, "a" returns and is used up, "c" takes
    // its second, and nothing remains: "abcac--".
    for (const bool isShowed : {false, true, true, true, true, true, false}) {
        const AdUnitPtr unit = settings.GetCurrentAdUnitByPlace("lobby");
        turns += unit ? unit->AdUnitId : "-";
        settings.NextAd(isShowed, "lobby");
    }
    EXPECT_EQ(turns, "abcac--");
    EXPECT_FALSE(settings.CanShowAd("lobby", INTERSTITIAL));
}

TEST(AdSettings, TheFormatAndThePlaceEachKeepTheirGap) {
    AdSettingsResponseView settings(R"({"rewarded_video_settings": {"status": false}, "ad_places": {
        "slow": {"frequency": 30000, "adunits": [{"network_id": 9}]}, "quick": {"adunits": [{"network_id": 9}]},
        "video": {"adUnitTypeId": 2, "adunits": [{"network_id": 9}]}}})");
    const auto openAfter = [&](double seconds) {
        Clock::Advance(seconds);
        QStringList open;
        for (const char* place : {"slow", "quick", "video", "nowhere"}) {
            // Asks for both formats, so "video" missing from all the results means that the
            // switched-off rewarded format keeps it closed however long one waits.
            if (settings.CanShowAd(place, INTERSTITIAL) || settings.CanShowAd(place, REWARDED_VIDEO))
                open.append(place);
        }
        return open.join(' ');
    };
    // Nothing opens before 10 seconds, the gap for the format. "slow" also waits for its own 30000
    // ms, reached at 9 + 1 + 20 seconds.
    EXPECT_EQ(openAfter(9), "");
    EXPECT_EQ(openAfter(1), "quick");
    EXPECT_EQ(openAfter(20), "slow quick");
    // An ad that wasn't shown restarts no gap. The shown one below restarts both: "quick" has to
    // wait 10 seconds for the format again, and "slow" its full 30.
    settings.NextAd(false, "slow");
    EXPECT_EQ(openAfter(0), "slow quick");
    settings.NextAd(true, "slow");
    EXPECT_EQ(openAfter(9), "");
    EXPECT_EQ(openAfter(1), "quick");
}

TEST(AdSettings, ADocumentOfTheWrongShapeIsRefused) {
    for (const char* json : {"", "[]", R"({"ad_places": {"a": 1}})", R"({"ad_places": {"a": {"adunits": [2]}}})",
                             R"({"adNetworks": ["x"]})"}) {
        EXPECT_THROW(AdSettingsResponseView{json}, Error) << json;
    }
}

TEST(AdSettings, ReadsTheOlderNetworksIdsAndARemoteCreative) {
    // The second entry for network 3 has no signature and does not replace the first, whose
    // numeric id is read as the text "7". Network 5 is accepted without a signature.
    const AdSettingsResponseView settings(R"({"adNetworks": [{"network_id": 3, "appId": 7, "appSignature": "secret"},
        {"network_id": 3, "appId": "unsigned"}, {"network_id": 5, "appId": "engine"}]})");
    EXPECT_EQ(settings.IDs().ChartboostAppId, "7");
    EXPECT_EQ(settings.IDs().EngineAdsId, "engine");
    EXPECT_FALSE(settings.ToString().contains("secret"));
    EXPECT_EQ(InHouseAdResponse({{"image_url", "http://a"}}, "lobby").ImageUrl, "http://a");
}

// Answers the questions about network and readiness for both fakes below, so that these hold
// nothing but their own behaviour.
template <class Base>
struct Ready : Base {
    AD_NETWORKS Network() const override { return AD_NETWORKS::ADMOB; }
    bool IsInitialized() const override { return true; }
};

struct Banner : Ready<BaseOfBanner> {
    void Load(const QString&) override { isLoaded = true; }
    void Show(const QString&) override { isOnScreen = true; }
    void Hide(const QString&) override {}
    void Destroy(const QString&) override { isOnScreen = false; }
};

struct Banners : Ready<BaseOfBannerWithPlace<Banner>> {
    // Filled in the constructor's body because `networks` belongs to the base, which is built
    // before `top` and `foot` exist.
    Banners() { networks = {{"top", top}, {"foot", foot}}; }
    using BaseOfBannerWithPlace::Destroy;
    using BaseOfBannerWithPlace::Show;

    std::shared_ptr<Banner> top = std::make_shared<Banner>();
    std::shared_ptr<Banner> foot = std::make_shared<Banner>();
};

TEST(AdObjects, ACompositeForwardsByPlaceAndAShowFirstLoads) {
    Banners banners;
    // A banner that isn't loaded is loaded by the first Show and stays off the screen; it takes
    // the second to display it.
    banners.Show("top");
    EXPECT_TRUE(banners.top->IsLoaded() && !banners.top->IsOnScreen());
    banners.Show("top");
    EXPECT_TRUE(banners.top->IsOnScreen());
    // Destroying a banner that was never loaded or shown reports false.
    EXPECT_FALSE(banners.foot->_Destroy("foot"));
    banners.Destroy("top");
    EXPECT_FALSE(banners.top->IsOnScreen());
}

}  // namespace
}  // namespace tessel::store
