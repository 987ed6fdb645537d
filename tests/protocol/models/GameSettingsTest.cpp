/*
 * Checks how the game settings are read from one large message, what survives broken parts of it,
 * and what outlasts the next message. Receive puts the fixtures' settings with some keys replaced
 * straight on the hub, so most tests run without signing in or waiting. The tests that need a
 * connection use SignIn and Push. IsShowOnlineCount serves as a marker in several tests: true
 * tells that the reading got as far as that setting, false that it stopped earlier.
 */
#include <QBuffer>

#include "app/config/GameConfigs.h"
#include "platform/system/Preferences.h"
#include "protocol/discovery/DiscoveryFilterSettings.h"
#include "protocol/models/ModelsFixture.h"
#include "protocol/settings/SettingsParts.h"
#include "support/TinyWebServer.h"

namespace tessel {
namespace {

// Feeds settings to the models without a client. Replacement works on whole top-level keys and
// does not merge, so {"market": {}} leaves a market without any of the fixtures' products.
class GameSettingsTest : public ModelsFixture {
protected:
    /// The fixtures' settings with these keys replaced.
    void Receive(const char* changes) {
        SFSObject data = server.fixtures.Get<SFSObject>("settings");
        for (const auto& [key, value] : FromJson(changes)) data.Put(key, value);
        // Dispatched in place of a server answer, so the new settings can be read as soon as this
        // returns.
        Hub().Dispatch(BaseEvent::ExtensionResponse("setgamesettings", data));
    }
};

TEST_F(GameSettingsTest, TheFixturesAreReadToTheEndAndOfferEveryPlayableGame) {
    SignIn();
    EXPECT_FALSE(Settings().Badges().empty());
    // Goes through the enumeration itself, so a game type added later needs rooms in the fixtures
    // or a place among the exceptions.
    for (const GAME_TYPES type : EnumValues<GAME_TYPES>()) {
        const bool isPlayable = type != GAME_TYPES::OKEY_51 && type != GAME_TYPES::OKEY_81;
        const auto gameType = &BaseRoomPropertiesViewModel::GameType;
        EXPECT_EQ(std::ranges::count(Settings().PublicRooms(), type, gameType) > 0, isPlayable) << int(type);
        EXPECT_EQ(std::ranges::count(Settings().PrivateRooms(), type, gameType) > 0, isPlayable) << int(type);
    }
    for (const PRODUCT_PLACES place : EnumValues<PRODUCT_PLACES>()) {
        EXPECT_NE(Settings().MarketSettings().GetProduct(place), nullptr) << int(place);
    }
    EXPECT_EQ(Settings().KnockoutConfig().StateByMe(), KNOCKOUT_STATE::READY);
    EXPECT_EQ(Settings().PremiumFeatures().front().ProductType(), PRODUCT_TYPES::PRIVATE_TABLE) << "owned ones lead";
    // A number without an image of its own, such as 99, falls back on image 1.
    EXPECT_EQ(Settings().GetBotImage(99), Settings().GetBotImage(1));
}

TEST_F(GameSettingsTest, AFailureEndsTheReadingAndLeavesTheRestEmpty) {
    // Each text damages one key and leaves the rest of the fixtures intact, and the outcome must
    // be the same wherever the reading breaks off.
    for (const char* broken :
         {R"({"market": {}})", R"({"gameTableSettings": null})", R"({"privateRooms": [{}]})",
          R"({"fortuneWheel": {"items": [{}]}})", R"({"emojis": null})", R"({"appConfigs": {}})", R"({"sc": {}})"}) {
        SCOPED_TRACE(broken);
        Receive(broken);
        // Taking the log here also empties it, so the next pass cannot succeed on the lines of
        // this one.
        EXPECT_THAT(Logged(), testing::Not(IsEmpty()));
        EXPECT_EQ(Settings().PromotionSettings().Discount(), 50);
        EXPECT_FALSE(Settings().IsShowOnlineCount());
        EXPECT_FALSE(Settings().SendChipSettings().SendChipActive());
        // Without a server time that was read, the local clock is used.
        EXPECT_EQ(Settings().ServerTime(), Clock::UtcMs());
    }
}

TEST_F(GameSettingsTest, BrokenElementsOfACatalogueAreLeftOut) {
    // Each list mixes entries that can be read with some that cannot. Product "a" lacks the fields
    // that "b" has, and one pack and one gift have a text for an id.
    Receive(R"({"baseAssetUrl": "https://cdn.example/",
        "market": {"products": [{"productId": "a"}, {"productId": "b", "imageUrl": "b.png", "places:string[]": [], "items2": []}]},
        "packs": [{"dbId": 0}, {"dbId": 1}, {"dbId": "x"}, {"dbId": 2, "assetBundleName": "onyx", "packType": 1}],
        "gifts": [{"id": 7}, {"id": "x"}, {"id": 2}],
        "addictionCounter": {"items": [{"reward": {}}, {}]}})");
    EXPECT_THAT(Logged(), HasSubstr("CardPack AssetUrl is not correct "));

    ASSERT_EQ(Settings().MarketSettings().Products().size(), 1u);
    // The asset's address is baseAssetUrl directly followed by the product's imageUrl, so the base
    // has to end with a slash.
    EXPECT_EQ(Settings().MarketSettings().GetProduct("b")->Asset(), "https://cdn.example/b.png");
    // Of four packs, the one with the id "x" is dropped.
    EXPECT_EQ(Settings().AllCardPacks().size(), 3u);
    EXPECT_EQ(Settings().CardPacks(MAIN_GAME_TYPES::OKEY).size(), 2u);
    // Gift 2 arrives last but is listed first, so the gifts are not kept in the order of the
    // message.
    EXPECT_EQ(Settings().Gifts().at(0)->Id(), 2);
    EXPECT_EQ(Settings().AddictionCounter().Items().size(), 1u);
    // Dropping single entries must not stop the reading of the settings that follow.
    EXPECT_TRUE(Settings().IsShowOnlineCount());
}

TEST_F(GameSettingsTest, OnlyABoughtPromotionEnds) {
    Receive("{}");
    // Both products are bought in the same way, yet only the promotion becomes unavailable
    // afterwards.
    for (const char* productId : {"starter_chest", "royal_chest"}) Settings().OnProductPurchased(productId);
    EXPECT_FALSE(Settings().MarketSettings().GetProduct("starter_chest")->IsAvailable());
    EXPECT_TRUE(Settings().MarketSettings().GetProduct("royal_chest")->IsAvailable());
}

TEST_F(GameSettingsTest, PopUpTimesSurviveAPushADamagedStoreAndADoubledKind) {
    const char* popups = R"({"appConfigs": {"logKeys:int[]": [], "autoLBManagement": [{"reason": 7}, {"reason": 7}]}})";
    // The stored times are not valid JSON. That is logged and otherwise treated as nothing stored,
    // so the settings are still read to the end.
    Preferences::SetString("lastShownTime", "{broken");
    Receive(popups);
    EXPECT_THAT(Logged(), testing::Not(IsEmpty()));
    EXPECT_TRUE(Settings().IsShowOnlineCount());

    AutoLbConfig& config = Settings().AppConfigs().AutoLbConfig();
    // Called for its effect and not for its answer: it notes the moment of showing, which is then
    // saved for the next settings to pick up.
    config.PopupList().at(0).IsShown();
    config.SaveAutoLBTimerState();
    Clock::Advance(45);
    Receive(popups);
    // The configuration is fetched anew, since the reference above belongs to the settings before
    // the push. The time was noted on entry 0 but is read on entry 1, so times are shared by
    // reason. The gap was over 15 seconds ago: 30,000 - 45,000 = -15,000 ms.
    EXPECT_EQ(Settings().AppConfigs().AutoLbConfig().PopupList().at(1).GetTimeLeftForGap(), -15'000);
}

TEST_F(GameSettingsTest, QualificationsCombineAndSkipMissingNames) {
    using enum FeatureName;
    // The special leaderboard gets its end from the server's time plus its duration, 1000 + 500 =
    // 1500, and asks for no level. The listed feature ends at 900 and asks for level 5.
    Receive(R"({"serverTime": 1000, "specialLeaderBoard": {"specialLeaderBoardTTL": 500},
        "featureQualifications": [{"f": 1, "o": {"ft:long": 900, "rl": 5}}]})");
    // A request in which no name is known gives no parameters at all, not zeros.
    EXPECT_EQ(FeatureParameters::GetParameters({TeamChest}), std::nullopt);
    // By default each field takes its largest value, max(900, 1500) and max(5, 0), and the missing
    // TeamChest is skipped. Min takes the smallest of each, giving 900 and 0.
    EXPECT_EQ(FeatureParameters::GetParameters({TeamBattle, TeamChest, SpecialLeaderboard}),
              FeatureParameters(1500, 5));
    EXPECT_EQ(FeatureParameters::GetParameters(FeatureParameterCombineMethod::Min, {TeamBattle, SpecialLeaderboard}),
              FeatureParameters(900, 0));
}

TEST_F(GameSettingsTest, ASpinWithNewSlicesReplacesTheWheelAndSaysSo) {
    SignIn();
    std::vector<bool> changes;
    Hub().OnRunFortuneWheel.AddListener(this, [&](const RunFortuneWheelResponse& spin) {
        changes.push_back(spin.IsItemsChanged());
        // Index 1 with a single slice on the wheel yields no won item, and the listener must still
        // be called.
        EXPECT_EQ(spin.WinnedItem(), std::nullopt);
    });
    const char* spin =
        R"({"fortuneWheelIndex": 1, "fortuneWheelItems": [{"productItem": {}, "color": 1, "colorHex": "00FF00"}]})";
    Push("run_fortune_wheel", spin);
    // The same slices again are equal to the wheel that the first spin installed, so this one
    // reports no change.
    Push("run_fortune_wheel", spin);
    EXPECT_THAT(changes, ElementsAre(true, false));
    EXPECT_EQ(Settings().FortuneWheel().Items().at(0).color, QColor(Qt::green));
}

TEST_F(GameSettingsTest, AGiftPictureIsFetchedOnceAndDroppedWithTheSettings) {
    Receive("{}");
    int pictures = 0;
    const auto fetch = [&](int giftId) {
        Settings().GetGiftByGiftId(giftId)->GetTexture(this, [&](const QImage&) { ++pictures; });
    };
    fetch(1);
    PassPlainFrames(0.1);
    // The picture is already loaded, so the callback has run by the time this returns and no
    // second download is made.
    fetch(1);
    EXPECT_EQ(pictures, 2);
    EXPECT_EQ(server.ReceivedHttp("/pictures").size(), 1u);

    fetch(2);
    // Disposing comes before any frame passes, while picture 2 is still on its way. Its callback
    // must then never run, and the count stays at 2.
    Settings().Dispose();
    PassPlainFrames(0.1);
    EXPECT_EQ(pictures, 2);
}

// The server names the address, so its answer is read as any downloaded picture: a whole bitmap of a sane size.
TEST_F(GameSettingsTest, AGiftPictureThatIsADrawingOrHugeIsNotShown) {
    // One bit per pixel keeps even the 5000-point square at about 3 MB in memory, so it is its
    // side length that gets it refused. The fill is needed because a new QImage holds undefined
    // pixels.
    const auto png = [](int side) {
        QImage image(side, side, QImage::Format_Mono);
        image.fill(1);
        QBuffer file;
        image.save(&file, "PNG");
        return file.data();
    };
    // The drawing measures just 40 by 40, so it is refused for its format and not for its size.
    const std::tuple<const char*, QByteArray, bool> answers[] = {
        {"a small bitmap", png(40), true},
        {"a bitmap over 4096 points wide", png(5000), false},
        {"a drawing",
         "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'><rect width='40' height='40'/></svg>", false},
    };
    for (const auto& [kind, answer, isShown] : answers) {
        // A new server for each answer, so that its request count starts at zero.
        TinyWebServer web;
        web.answer = answer;
        Receive(QString(R"({"gifts": [{"id": 5, "price": 1, "order": 1, "image": "%1gift"}]})")
                    .arg(web.Url())
                    .toUtf8()
                    .constData());
        bool isDelivered = false;
        Settings().GetGiftByGiftId(5)->GetTexture(this, [&](const QImage&) { isDelivered = true; });
        PassPlainFrames(0.5);
        // The picture was requested even when it is not shown, which rules out a missing callback
        // caused by a missing request.
        EXPECT_EQ(web.heads.size(), 1);
        EXPECT_EQ(isDelivered, isShown) << kind;
    }

    // An address that hands the picture over to a content host.
    TinyWebServer web;
    // Listens on a loopback address of its own, so the redirect leads to a different host and not
    // just to another port.
    TinyWebServer contentHost(QHostAddress("127.0.0.2"));
    contentHost.answer = png(40);
    web.status = 302;
    // Written out as a raw header line, so it has to bring its own line ending.
    web.extraHeaders = "Location: " + contentHost.Url().toUtf8() + "gift.png\r\n";
    Receive(QString(R"({"gifts": [{"id": 5, "price": 1, "order": 1, "image": "%1gift"}]})")
                .arg(web.Url())
                .toUtf8()
                .constData());
    bool isDelivered = false;
    Settings().GetGiftByGiftId(5)->GetTexture(this, [&](const QImage&) { isDelivered = true; });
    PassPlainFrames(0.5);
    EXPECT_TRUE(isDelivered) << "from the content host";
}

TEST_F(GameSettingsTest, TheDiscoveryFilterIsAnnouncedWhenItChangesAndOutlastsThePush) {
    const DiscoveryFilterSettings filter(40, 25, DiscoveryFilterSettings::GENDERS::FEMALE);
    Receive("{}");
    int changes = 0;
    Settings().OnDiscoveryFilterChange.AddListener(this, [&] { ++changes; });
    Settings().SetDiscoveryFilter(filter);
    // Setting an equal filter again must not raise the event.
    Settings().SetDiscoveryFilter(filter);
    EXPECT_EQ(changes, 1);
    // The push brings new settings, but the filter is the player's own choice and has to carry
    // over into them.
    Receive("{}");
    EXPECT_EQ(Settings().DiscoveryFilter(), filter);
}

}  // namespace

}  // namespace tessel
