#include "app/config/GameConfigs.h"
#include "app/remote_config/RemoteConfigManager.h"
#include "platform/services/DependencyCheck.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/system/Files.h"
#include "support/LogLines.h"
#include "support/PlainFrames.h"

namespace tessel {
namespace {

using testing::ElementsAre;

TEST(GameConfigs, LayersTheFileOverTheEnvironmentOverTheBuild) {
    qputenv("TESSEL_VC_KEY", "from the environment");
    GameConfigs& configs = GameConfigs::Instance();
    // The variable is gone before the key is read, so its value must have been taken when
    // Instance() was called.
    qunsetenv("TESSEL_VC_KEY");
    EXPECT_EQ(configs.VcKey(), "from the environment");

    const QString path = Files::DataPath("mine.json");
    Files::Write(path, R"({"vcKey": "from the file", "store": 21})");
    configs.OverrideFromFile(path);
    // This JSON breaks off in the middle. Loading it logs one line and leaves the values of the
    // previous file in force.
    Files::Write(path, R"({"zone": )");
    LogLines log;
    configs.OverrideFromFile(path);
    EXPECT_EQ(log.Take().size(), 1);
    EXPECT_EQ(configs.VcKey(), "from the file");
    EXPECT_EQ(configs.StoreAsKey(), "app_gallery");
    EXPECT_FALSE(configs.Zone().isEmpty());
}

TEST(GameConfigs, TakesAddressesFromTheServer) {
    GameConfigs& configs = GameConfigs::Instance();
    configs.SetAppUrl("");
    EXPECT_FALSE(configs.AppUrl().isEmpty());
    configs.SetBaseAssetUrl("https://cdn.example/");
    EXPECT_EQ(GameConfigs::CombineBaseUrl("icons/a.png"), "https://cdn.example/icons/a.png");
    // An empty path, a plain bundle name and a full address come back unchanged; a prefix on the
    // last would put one address inside another.
    for (const QString kept : {"", "pack.bundle", "http://other.example/a.png"}) {
        EXPECT_EQ(GameConfigs::CombineBaseUrl(kept), kept);
    }
}

class RemoteConfig : public testing::Test, public Tracked {
protected:
    RemoteConfig() {
        // The embedded value is 3 and the published one 2, so the number a test gets back tells
        // which source answered.
        GameConfigs::Instance().Override({{"firebaseRemoteConfigDefaultsJSON", QJsonObject{{"store_menu", "3"}}}});
        Local<LocalRemoteConfig>().Publish("store_menu", "2");
    }

    // Returns what the callback delivers. The check for -1 before the frame passes proves that the
    // callback does not run inside GetConfigAsync, so callers may finish their own setup first.
    int AwaitStoreMenu() {
        int answer = -1;
        RemoteConfigManager::GetConfigAsync("store_menu", 0, this, [&](int value) { answer = value; });
        EXPECT_EQ(answer, -1);
        PassPlainFrames(1);
        return answer;
    }

    LogLines log;
};

TEST_F(RemoteConfig, FetchedBeatsEmbeddedBeatsTheCallersDefault) {
    EXPECT_EQ(RemoteConfigManager::GetConfig("store_menu", 0), 3);
    EXPECT_EQ(RemoteConfigManager::GetConfig("main_menu", 7), 7);
    EXPECT_THAT(log.Take(), ElementsAre("Get config from firebase failed because main_menu does not exist."));
    EXPECT_EQ(AwaitStoreMenu(), 2);
    // The defaults are handed over before the fetch, and once for all the lookups above.
    EXPECT_THAT(Local<LocalRemoteConfig>().Calls(), ElementsAre("SetDefaults", "FetchAndActivate"));
}

TEST_F(RemoteConfig, AFailedFetchLeavesTheEmbeddedValues) {
    Local<LocalRemoteConfig>().SetFailure("FetchAndActivate", "throttled");
    EXPECT_EQ(AwaitStoreMenu(), 3);
    EXPECT_THAT(log.Take(), ElementsAre("Remote Init Exception"));
}

TEST_F(RemoteConfig, WithoutItsDependencyTheServiceIsNeverCalled) {
    Local<LocalDependencyCheck>().SetFailure("CheckAndFix", "UnavailableMissing");
    EXPECT_EQ(AwaitStoreMenu(), 3);
    EXPECT_TRUE(Local<LocalRemoteConfig>().Calls().isEmpty());
}

}  // namespace
}  // namespace tessel
