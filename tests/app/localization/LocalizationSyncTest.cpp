#include "app/localization/LocalizationSync.h"

#include "app/config/GameConfigs.h"
#include "app/localization/Localization.h"
#include "platform/system/Files.h"
#include "support/SceneTest.h"
#include "support/TinyWebServer.h"

namespace tessel {
namespace {

TEST_F(SceneTest, ASyncBringsNewLanguagesAndANewerTableOnce) {
    if (!Localization::IsInited()) Localization::Init();
    Step();
    const QString code = Localization::LanguageCode();
    // One answer serves both requests, since each reader ignores the other's member.
    TinyWebServer api;
    // The last three would name files outside the data folder or the app's own files in it.
    api.answer = R"({"data": {"TODAY": "Fresh"}, "languages": [{"code": ")" + code.toUtf8() +
                 R"(", "version": 9}, {"code": "german", "name": "Deutsch", "version": 4}, )"
                 R"({"code": "../evil"}, {"code": "preferences"}, {"code": "Identity"}]})";
    GameConfigs::Instance().Override({{"crmUrl", api.Url()}});

    RoutineSet routines;
    for (int round = 0; round < 2; ++round) {
        const RoutineHandle sync = routines.Start(Localization::SyncWithServer());
        WaitFor([&] { return !sync.IsRunning(); }, "the end of the sync");
    }
    EXPECT_EQ(api.heads.size(), 3);
    EXPECT_EQ(Localization::GetText("TODAY"), "Fresh");
    EXPECT_TRUE(Files::Exists(Files::DataPath(code + ".json")));
    LocalizationConfigs saved = LocalizationConfigs::LoadFromCacheOrResource();
    EXPECT_EQ(saved.LanguageCodes(), QStringList({"turkish", "english", "german"}));
    EXPECT_EQ(saved.GetLanguage("german")->version, 0);
}

}  // namespace
}  // namespace tessel
