/*
 * Checks scene components that follow the current language, and two small value helpers used
 * beside them. A test sets a language, steps, and then compares the visible texts and pictures,
 * since a change reaches the components with the next step. Components that become visible are
 * held to more: they must have the right words without waiting for a step. The helpers at the end
 * need no scene and cover cached values and a numeric range.
 */
#include "app/components/BaseOfCacheable.h"
#include "app/components/MaxMinValue.h"
#include "app/localization/Localization.h"
#include "app/localization/LocalizationImage.h"
#include "app/localization/LocalizationText.h"
#include "support/SceneTest.h"

namespace tessel {
namespace {

using Components = SceneTest;

TEST_F(Components, FollowTheLanguage) {
    Localization::SetLanguageCode("turkish");
    Step();
    // The text without a key keeps its unclosed tag as typed in both languages. The external text
    // has no entry for Turkish and shows its first one, \"Tee\", while the entry \"English\" is
    // found for the code \"english\" despite the capital.
    QQuickItem* root = Load(R"(Item {
        LocalizationText { key: "BACK"; format: "UPPERCASE" }
        LocalizationText { text: "<b>as typed" }
        ExternalLocalizationText { values: [{localizationKey: "german", text: "Tee"}, {localizationKey: "English", text: "Tea"}] }
        LocalizationImage { objectName: "image"
            languageArgs: [{languageCode: "english", sprite: "suits/clubs"}, {languageCode: "turkish", sprite: "suits/hearts"}] }
        Item { id: local; objectName: "local" }
        LocallizationObjectUpdater { languageArgs: [{languageCode: "turkish", go: local}] } })");
    EXPECT_EQ(Texts(), (QStringList{"GERİ", "<b>as typed", "Tee"}));
    EXPECT_EQ(Get<Picture>("image")->ShownSprite().Name(), "suits/hearts");
    EXPECT_TRUE(IsShown("local"));

    Localization::SetLanguageCode("english");
    Step();
    EXPECT_EQ(Texts(), (QStringList{"BACK", "<b>as typed", "Tea"}));
    EXPECT_EQ(Get<Picture>("image")->ShownSprite().Name(), "suits/clubs");

    AllowLog("object is not found !");
    // Hiding and showing the tree makes its components apply the language again. The updater has
    // no entry for English, so it leaves its object hidden and logs the complaint.
    Scene::SetActive(root, false);
    Scene::SetActive(root, true);
    EXPECT_FALSE(IsShown("local"));
    EXPECT_TRUE(WasLogged("object is not found !"));
}

// A text that a template creates or shows halfway through a frame reads its words in that frame: the picture drawn
// after it shows them, and the next frame has nothing left to draw.
TEST_F(Components, ShowTheirWordsInTheFrameThatShowsThem) {
    Localization::SetLanguageCode("english");
    Step();
    QQuickItem* root = Load(R"(Item {
        property bool listed: false
        property bool shown: false
        Repeater { model: listed ? 1 : 0; BodyText { key: "BACK" } }
        BodyText { y: 40; visible: shown; key: "BACK"; format: "UPPERCASE" } })");
    Step();
    // No step lies between these changes and the check of the texts, so words that came one frame
    // late would fail here.
    root->setProperty("listed", true);
    root->setProperty("shown", true);
    EXPECT_EQ(Texts(), (QStringList{"Back", "BACK"}));
    EXPECT_EQ(FramesDrawnOver(0.5), 0);

    // Hidden, it does not follow the language; shown again, it speaks the new one at once.
    root->setProperty("shown", false);
    Localization::SetLanguageCode("turkish");
    Step();
    root->setProperty("shown", true);
    EXPECT_EQ(Texts(), (QStringList{"Geri", "GERİ"}));
    EXPECT_EQ(FramesDrawnOver(0.5), 0);
}

// A count picks the words for one thing, in each language, and a sentence starts with a capital whatever phrase a
// parameter puts first.
TEST_F(Components, ACountAndASentenceFollowTheLanguage) {
    Localization::SetLanguageCode("english");
    Step();
    Load(R"(Item {
        LocalizationText { objectName: "count"; key: "FB_INVITE.REMAINING" }
        LocalizationText { objectName: "mission"; y: 40; key: "MISSION.PLAY_GAME.BODY"; sentence: true } })");
    auto* count = Get<LocalizationText>("count");
    auto* mission = Get<LocalizationText>("mission");
    count->SetCountKeyAndParams(count->Key(), 1, {1});
    // The third part of a sentence such as \"once\" is itself a translated phrase, fetched in the
    // language of the moment and passed as Markup so that it is not escaped.
    const TextParams once{"", Markup{Localization::GetText("MISSION.PARAMETER.TIMES.ONE")}, "", "Okey 101 "};
    mission->SetParams(once);
    EXPECT_EQ(Texts(), (QStringList{"Invite 1 more friend to win the reward!", "Play Okey 101 once"}));

    Localization::SetLanguageCode("turkish");
    Step();
    // The phrase inside these parameters was fetched in English and must be fetched again after
    // the change. The count text needs no such help, because its parameter is a bare number.
    // Turkish puts the phrase first, where the sentence option gives it the capital of \"Bir\".
    mission->SetParams({"", Markup{Localization::GetText("MISSION.PARAMETER.TIMES.ONE")}, "", "Okey 101 "});
    EXPECT_EQ(Texts(), (QStringList{"1 arkadaşın daha katılınca ödül senin!", "Bir kez Okey 101 oyna"}));

    Localization::SetLanguageCode("english");
    Step();
    // Key() still returns the key without an ending for one, although the count was 1 before;
    // otherwise a count of 2 could not find the plural words.
    count->SetCountKeyAndParams(count->Key(), 2, {2});
    EXPECT_EQ(Texts().first(), "Invite 2 more friends to win the reward!");
}

// The least a cacheable needs: a key to be stored under. Two bags share that key, so the second
// can read what the first saved.
struct Bag : BaseOfCacheable, Tracked {
    QString CacheKey() const override { return "bag"; }
};

TEST(BaseOfCacheable, SavesAndAnnouncesOnlyChanges) {
    Bag bag;
    QStringList changed;
    bag.OnAnyValueChange.AddListener(&bag, [&](const QStringList& names) { changed += names; });
    bag.SetValues({{"tea", 2}, {"name", "Ayşe"}});
    // The name is unchanged and is not announced again. The list therefore holds name and tea from
    // the first call, in alphabetical order rather than the order given, and tea alone from the
    // second.
    bag.SetValues({{"tea", 3}, {"name", "Ayşe"}});
    EXPECT_EQ(changed, (QStringList{"name", "tea", "tea"}));

    Bag later;
    later.LoadFromCache();
    EXPECT_EQ(later.GetValue("tea", 0), 3);
    // The stored name is text, so asking for it as a number gives the caller's default instead of
    // a converted value.
    EXPECT_EQ(later.GetValue("name", -1), -1);
}

TEST(MaxMinValue, ClampsAndNeverDrawsItsMaximum) {
    // The maximum comes first. Clamping can return either end, but a random draw leaves the
    // maximum out and yields 1 or 2; fifty draws make it practically certain that both turn up.
    const MaxMinValue range{3, 1};
    EXPECT_EQ(range.GetValue(5), 3);
    EXPECT_EQ(range.GetValue(0), 1);
    std::set<int> drawn;
    for (int i = 0; i < 50; ++i) drawn.insert(range.GetRandomIntValue());
    EXPECT_EQ(drawn, (std::set{1, 2}));
}

}  // namespace
}  // namespace tessel
