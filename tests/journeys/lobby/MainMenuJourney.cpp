#include "app/GameManager.h"
#include "app/localization/Localization.h"
#include "app/toasts/InGameNotification.h"
#include "app/utils/DateUtils.h"
#include "journeys/lobby/LobbyJourney.h"
#include "lobby/main_menu/MainMenu.h"
#include "lobby/strips/MainLobbyBuddiesItem.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/products/MarketSettingsViewModel.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "store/store_menu/StoreMenu.h"
#include "support/ShownTexts.h"
#include "tutorials/locks/LockedFeature.h"
#include "ui/dropdown/UIDropDown.h"

namespace tessel::lobby {

using testing::ElementsAre;

TEST_F(LobbyJourney, ShowsTheHallAndPlaysAtOneTap) {
    AddBuddy("Nermin", false);
    AddBuddy("Kemal Usta", true);
    devserver::Account& seated = AddBuddy("Gülşah", true);
    AddBuddy("Rıza", true);
    EnterLobby();
    WaitForText(Text("PLAYER_LIST_ONLINE"));
    WaitFor("Leaders/Leader3");
    server.CreateRoom().Join(seated);
    WaitFor("Buddy/Join");
    QStringList names;
    for (auto* row : All<MainLobbyBuddiesItem>())
        names.append(Texts(row).filter(QRegularExpression("^[GKRN]")).first());
    EXPECT_THAT(names, ElementsAre("Gülşah", "Kemal Usta", "Rıza"));
    Screenshot("lobby-main-first");
    // The doors' tags lie whole between their pictures and their names, off the pictures, and keep apart from each
    // other, in every shape.
    const QSize usual = Window().size();
    const auto place = [this](const QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
    for (const QSize size : everyShape) {
        Resize(size);
        Advance(0.1);
        QList<QRectF> tags;
        for (const QString door : {"FortuneWheelBtn_General", "VideoSeriesBtn", "TeamBattle", "TeamChest"}) {
            const std::string where = door.toStdString() + " at " + std::to_string(size.width());
            ASSERT_TRUE(IsShown(door + "/Note")) << where;
            const QRectF tag = place(Find(door + "/Note")->parentItem());
            const QRectF art = place(Find(door + "/Art"));
            EXPECT_LE(art.bottom(), tag.top()) << where;
            const std::vector<ShownText> texts = ShownTextsIn(All<QQuickItem>(Find(door + "/Note")), Find(door));
            ASSERT_EQ(texts.size(), 1u) << where;
            EXPECT_FALSE(texts[0].isCut) << where;
            EXPECT_GE(texts[0].pixels, 13.99) << where;
            tags.append(tag);
        }
        for (qsizetype i = 1; i < tags.size(); ++i) EXPECT_GE(tags[i].left() - tags[i - 1].right(), 12) << size.width();
        Screenshot(QString("lobby-main-dock-%1x%2").arg(size.width()).arg(size.height()));
    }
    Resize(usual);
    Advance(0.1);

    Reveal("Knockout");
    Screenshot("lobby-main-knockout");
    Tap("MiniTab");
    EXPECT_FALSE(IsShown("Game_BIDDING"));
    Screenshot("lobby-main-mini");
    // The few mini games spread over the shelf, on a wide screen too, instead of leaving bare felt beside them.
    for (const QSize size : {usual, QSize(1600, 720), usual}) {
        Resize(size);
        Advance(0.1);
        const QRectF shelf = place(WaitFor("GameList"));
        const QRectF tiles = place(WaitFor("HorseRace")) | place(WaitFor("SlotMachineBig"));
        EXPECT_LT(tiles.left() - shelf.left() + shelf.right() - tiles.right(), 0.05 * shelf.width()) << size.width();
    }

    Tap("BatakTab");
    Tap("Game_BIDDING/QuickPlay");
    EXPECT_EQ(Await("quickplay").Get<int>("gameType"), 2);
    WaitFor([] { return MenuManager::IsMenuShowing(Menus::GameTable); }, "the table");
}

// The header holds the player's bar, both balances and every shortcut, the premium crown too, side by side and whole
// in every shape; the crown opens the store on its exclusive offers.
TEST_F(LobbyJourney, TheHeaderHoldsItsItemsApartInEveryShape) {
    EnterLobby();
    const QSize usual = Window().size();
    const QStringList items{"MyProfile",  "ChipBalance",  "MoneyBalance", "PremiumBtn",
                            "WhoViewBtn", "DiscoveryBtn", "NewsBtn",      "SettingsBtn"};
    for (const QSize shape : everyShape) {
        Resize(shape);
        Advance(0.1);
        const QString where = QString("%1x%2").arg(shape.width()).arg(shape.height());
        const QRectF bar = Scene::CanvasBounds(WaitFor("MainLobby/TitleBar"));
        QList<QRectF> places;
        for (const QString& item : items) {
            ASSERT_TRUE(IsShown(item)) << item.toStdString() << " at " << where.toStdString();
            const QRectF place = Scene::CanvasBounds(Find(item));
            EXPECT_TRUE(bar.contains(place)) << item.toStdString() << " leaves the bar at " << where.toStdString();
            for (qsizetype i = 0; i < places.size(); ++i) {
                EXPECT_FALSE(place.intersects(places[i]))
                    << item.toStdString() << " over " << items[i].toStdString() << " at " << where.toStdString();
            }
            places.append(place);
        }
        // The name and the balances keep the size of running text; only the badges' counts are smaller.
        for (const ShownText& text : ShownTextsIn(All<QQuickItem>(Find("MainLobby/TitleBar")), Find("TitleBar"))) {
            const std::string what = "\"" + text.text.toStdString() + "\" at " + where.toStdString();
            EXPECT_FALSE(text.isCut) << what;
            EXPECT_GE(text.pixels, text.text.size() > 2 ? 18 : 14) << what;
        }
        Screenshot("lobby-header-" + where);
    }
    Resize(usual);
    Advance(0.1);
    Tap("PremiumBtn");
    WaitForMenu(Menus::Store);
    EXPECT_EQ(Get<store::StoreMenu>("Store")->CurrentTab(), store::StoreMenu::TABS::EXCLUSIVE_OFFER);
}

// A notice over the hall rests where it leaves the shelf's tabs whole, in every shape. The hall's top has no stretch
// that holds it clear of everything: it lies over the start of the title bar for its few seconds instead, which the
// pictures' check would name, so none is taken.
TEST_F(LobbyJourney, ANoticeLeavesTheShelfsTabsInSight) {
    EnterLobby();
    const QSize usual = Window().size();
    for (const QSize shape : everyShape) {
        Resize(shape);
        Advance(0.1);
        InGameNotification::AddWithLocalizationUnique("DEVICE.CANNOT_KEEP_SETTINGS", 5);
        WaitFor("toast");
        Advance(0.8);
        const QString where = QString("%1x%2").arg(shape.width()).arg(shape.height());
        const QRectF notice = Scene::CanvasBounds(Find("toast"));
        for (const char* tab : {"AllTab", "BatakTab", "OkeyTab", "PistiTab", "MiniTab"}) {
            ASSERT_TRUE(IsShown(tab)) << tab;
            EXPECT_FALSE(notice.intersects(Scene::CanvasBounds(Find(tab)))) << tab << " at " << where.toStdString();
        }
        WaitUntilGone("toast");
    }
    Resize(usual);
}

// The shelf shows once that it scrolls; a finger on it stops the show, and the tile under it is the one played.
TEST_F(LobbyJourney, ATileTappedWhileTheShelfShowsThatItScrollsIsPlayed) {
    SignIn();
    auto* shelf = Require(Scene::FindInParents<ScrollView>(WaitFor("Game_BIDDING")), "The shelf");
    WaitFor([&] { return shelf->HorizontalPosition() > 0.3f; }, "the shelf to show that it scrolls", 3);
    QQuickItem* tile = nullptr;
    for (QQuickItem* button : FindAll("QuickPlay")) {
        if (!tile && ReachablePoint(button)) tile = button;
    }
    const float shown = shelf->HorizontalPosition();
    Tap(Require(tile, "A tile in reach"));
    Skip(2);
    EXPECT_NEAR(shelf->HorizontalPosition(), shown, 0.05);
    EXPECT_FALSE(server.Received("quickplay").empty()) << "the tile's game";
}

TEST_F(LobbyJourney, WhatIsClosedLockedOrTooDearSaysSo) {
    server.Seed(R"({"settings": {"isOkeyActive": false}, "variables": {"level": 3, "coin:double": 10}})");
    EnterLobby();
    Tap("Game_OKEY_101/QuickPlay");
    WaitForText(Text("MINI_GAMES.CLOSED"));
    Skip(4);

    // A lock's level takes the place of its card's note instead of lying over its words.
    const auto expectLevelOverNoWords = [this](const QString& card) {
        const QList<tutorials::LockedFeature*> locks = All<tutorials::LockedFeature>(WaitFor(card));
        ASSERT_EQ(locks.size(), 1) << card.toStdString() << " locked";
        const QList<Label*> labels = All<Label>(locks.first());
        ASSERT_FALSE(labels.empty()) << card.toStdString();
        for (const Label* other : All<Label>(Find(card))) {
            if (labels.contains(other) || other->Text().trimmed().isEmpty()) continue;
            EXPECT_FALSE(LettersOf(labels.first()).intersects(LettersOf(other)))
                << card.toStdString() << ": " << other->Text().toStdString();
        }
    };
    Reveal("Knockout");
    Advance(0.5);
    Screenshot("lobby-main-knockout-locked");
    expectLevelOverNoWords("Knockout");
    Tap("MiniTab");
    Screenshot("lobby-main-locked");
    for (const QString card : {"HorseRace", "SlotMachineBig"}) expectLevelOverNoWords(card);
    TapText(Text("LOCKED_FEATURE.LEVEL", {"4"}));
    WaitForText(Text("TUTORIAL.GENERAL.LOCK_NOTIFICATION", {"4"}));
    Hall().LevelUp(server.Player());
    WaitFor([this] { return !Sees(Text("LOCKED_FEATURE.LEVEL", {"4"})); }, "the slot machine to open");
    Skip(4);

    Tap("BatakTab");
    Tap("Game_PAIRED/QuickPlay");
    WaitForMenu(Menus::Store);
    EXPECT_TRUE(server.Received("quickplay").empty());
}

TEST_F(LobbyJourney, AsksForTheCountAndTheLeadersSparingly) {
    EnterLobby();
    Tap("Game_BIDDING/SelectTable");
    WaitForMenu(Menus::RoomSelection);
    Back();
    WaitForMenu(Menus::MainLobby);
    EXPECT_TRUE(IsShown("Leader1") && Sees(Text("PLAYER_LIST_ONLINE")));
    EXPECT_EQ(server.Received("getleaderboard").size(), 1);
    EXPECT_EQ(server.Received("getonlinepeople").size(), 1);
    Skip(70);
    EXPECT_EQ(server.Received("getonlinepeople").size(), 4);
}

TEST_F(LobbyJourney, DuePopupsComeInTurnAndKeepTheirGapsOverARestart) {
    server.Seed(R"({"settings": {"appConfigs": {"accountLinkingShowInterval:long": 0, "autoLBManagement": [
        {"reason": 9, "sessionShowCount": 5, "sameTimeShowCount": 5},
        {"reason": 11, "sessionShowCount": 5, "sameTimeShowCount": 5},
        {"reason": 22, "sessionShowCount": 5, "sameTimeShowCount": 5},
        {"reason": 18, "sessionShowCount": 5, "sameTimeShowCount": 5, "frequencyGapMS:long": 600000}]}}})");
    SignIn();
    WaitFor("KnockoutAnnouncement");
    Advance(0.6);
    Screenshot("lobby-main-announcement");
    Tap("KnockoutAnnouncement");
    WaitForMenu(Menus::AccountLinking);

    Hall().LevelUp(server.Player());
    Advance(0.2);
    Back();
    WaitForMenu(Menus::LevelUp);
    Advance(1.2);
    // The hall writes this one without separators; an English reader still gets the comma.
    EXPECT_EQ(TextOf("LevelUp/Reward"), Localization::IsSameLanguage("English") ? "6,500" : "6500");
    // The fireworks go off beneath the title, which stays readable.
    const QList<QQuickItem*> drawn = All<QQuickItem>();
    const auto fireworks = std::ranges::count_if(drawn, [&](QQuickItem* item) {
        return item->objectName() == "Firework" && drawn.indexOf(item) < drawn.indexOf(Find("LevelUp/Title"));
    });
    EXPECT_GT(fireworks, 0);
    EXPECT_EQ(fireworks, std::ranges::count(drawn, QString("Firework"), &QObject::objectName));
    Screenshot("lobby-levelup-shown");
    Tap("LevelUp/Dismiss");
    // A tap sends the star off; the screen itself closes when its show ends, 7.5 s after it opened.
    Advance(5.9);
    EXPECT_EQ(MenuManager::CurrentMenu(), Menus::LevelUp);
    WaitForMenu(Menus::MainLobby, 0.6);

    AllowLog("bad any_cast");
    MenuManager::NavigateTo(Menus::LevelUp, 25000);
    WaitForMenu(Menus::LevelUp);
    EXPECT_TRUE(WasLogged("bad any_cast"));
    Back();
    WaitForMenu(Menus::MainLobby);

    RestartApp();
    EnterLobby();
    EXPECT_EQ(MenuManager::CurrentMenu(), Menus::MainLobby);
    EXPECT_FALSE(IsShown("KnockoutAnnouncement"));
    Skip(600);
    Tap("SettingsBtn");
    Tap("Settings/Close");
    WaitForMenu(Menus::AccountLinking);
}

TEST_F(LobbyJourney, AnUnfinishedGameIsRejoinedOnce) {
    Ignore("reconnectgame");
    EnterLobby();
    GameManager::Account()->SetIncompleteRoomId(77);
    MenuManager::GetMenu<MainMenu>(Menus::MainLobby)->ShowAnyPopup();
    EXPECT_EQ(Await("reconnectgame").Get<int>("gameRoomId"), 77);
    Skip(20);
    WaitForMenu(Menus::MainLobby);
    Skip(1);
    EXPECT_EQ(server.Received("reconnectgame").size(), 1);
}

TEST_F(LobbyJourney, TheChooserLeadsToTheSpadesTables) {
    Ignore("createdynamicprivategame");
    EnterLobby();
    Tap("AllGames");
    Screenshot("lobby-chooser-open");
    Tap("SpadesPublic");
    SlideToEnd("PublicTable/Slider");
    Screenshot("lobby-chooser-public");
    Tap("PublicTable/Action");
    EXPECT_EQ(TextOf("Shortage/Minimum"),
              (Text("ROOM_SELECTION.NEEDED_CHIPS") + ' ' + Figure("500.000")).toStdString());
    Tap("Shortage/Close");
    Tap("PublicTable/Close");

    // The two share their remembered place, which here lies beyond the list.
    Tap("AllGames");
    Tap("SpadesPrivate");
    Advance(0.3);
    Screenshot("lobby-chooser-private");
    Tap("PrivateTable/Action");
    EXPECT_EQ(Await("createdynamicprivategame").Get<QString>("groupId"), "spades_private_100000");
}

// The lobby's own private-table pop-up meets a stake with no target as the room page does: it says so in the target's
// place, greys and locks its create button, and a tap shakes those words instead of setting up a table. The next
// stake up, which names its targets, lights the button again.
TEST_F(LobbyJourney, ThePrivateTablePopUpSaysWhyAStakeWithNoTargetSetsUpNoTable) {
    Ignore("createdynamicprivategame");
    server.Seed(R"({"settings": {"privateRooms": [{"gameGroupId": "spades_private_500", "gameType": 14,
        "betAmount": 500, "jackpot": 5000, "finishType": 0, "voiceChat": true, "teamCup": 1, "finishPoints": []}]}})");
    EnterLobby();
    Tap("AllGames");
    Tap("SpadesPrivate");
    Advance(0.3);
    QQuickItem* create = WaitFor("PrivateTable/Action");
    EXPECT_EQ(Get<UIDropDown>("PrivateTable/Stake")->SelectedText(), "$500");
    EXPECT_EQ(TextOf("PrivateTable/TargetNote"), Text("ROOM_SELECTION.NO_TARGET").toStdString());
    EXPECT_FALSE(IsShown("PrivateTable/Target")) << "no empty list in the target's place";
    EXPECT_EQ(create->property("tone").toString(), "disabled");
    EXPECT_EQ(create->property("icon").toString(), "icons/lock");
    Screenshot("lobby-chooser-private-no-target");

    ExpectTheRefusalToShake(create, "PrivateTable/TargetNote");
    EXPECT_TRUE(IsShown("PrivateTable/Action")) << "the pop-up stays open";

    Tap("PrivateTable/Stake");
    Tap(Get<UIDropDown>("PrivateTable/Stake")->Items()[1].dropDownItem);
    Advance(0.5);
    EXPECT_FALSE(IsShown("PrivateTable/TargetNote"));
    EXPECT_THAT(Get<UIDropDown>("PrivateTable/Target")->SelectedText().toStdString(), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(create->property("tone").toString(), "green");
    EXPECT_EQ(create->property("icon").toString(), "icons/key");
    Tap(create);
    EXPECT_EQ(Await("createdynamicprivategame").Get<QString>("groupId"), "spades_private_1000");
}

TEST_F(LobbyJourney, ABannerSlidesInAndAnOfferCountsDownToItsEnd) {
    server.Seed(
        R"({"settings": {"appConfigs": {"storeSpecifics": {"google_play": {"mlb:string[]": ["unknown", "okey_app"]}}}}})");
    EnterLobby();
    WaitFor([this] { return IsShown("OkeyAppBanner") && ReachablePoint(Find("OkeyAppBanner")); }, "the banner's turn",
            40);
    Tap("OkeyAppBanner");
    EXPECT_THAT(OpenedAddresses(), ElementsAre("https://tessel.example/apps/okey"));

    const ProductPtr offer = GameManager::OnlineGameSettings()->MarketSettings().GetProduct("starter_chest");
    offer->SetTime(CountdownTimer(5000));
    bool isOver = false;
    PromotionItem promotion(
        offer, [&] { isOver = true; }, Find("StoreBanner")->parentItem(), Find("MainLobby"));
    promotion.Load();
    ASSERT_TRUE(promotion.IsReadyForInstantiate());
    promotion.Inst();
    promotion.Highlight()->ShowHighlight();
    Advance(0.6);
    Tap(promotion.Highlight());
    Advance(0.3);
    EXPECT_TRUE(promotion.Popup()->IsOnScreen());
    Screenshot("lobby-promotion-open");
    Skip(5);
    EXPECT_TRUE(isOver);
}

/// Gives the timed offer this much time left at the next sign-in.
void SetOfferTime(SFSObject& fixtures, qint64 remainingMs) {
    SFSObject settings = fixtures.Get<SFSObject>("settings");
    SFSObject market = settings.Get<SFSObject>("market");
    SFSArray products;
    for (const sfs::SFSValue& element : market.Get<SFSArray>("products")) {
        SFSObject product = element.As<SFSObject>();
        if (product.Get<QString>("productId") == "starter_chest") product.Put("remainingTime", remainingMs);
        products.Add(product);
    }
    fixtures.Put("settings", settings.Put("market", market.Put("products", products)));
}

// The lobby outlives a sign-out, so its banner must follow the offer of the latest sign-in, as the store does.
TEST_F(LobbyJourney, AfterSigningInAgainTheBannerCountsAsTheStoreDoes) {
    SetOfferTime(server.fixtures, 20 * DateUtils::msPerHour);
    EnterLobby();
    WaitFor([this] { return IsShown("OfferBanner") && ReachablePoint(Find("OfferBanner")); }, "the offer's turn", 40);
    EXPECT_THAT(TextOf("OfferBanner"), testing::HasSubstr("19:59:"));

    SetOfferTime(server.fixtures, 3 * DateUtils::msPerHour + 30'000);
    Tap("SettingsBtn");
    WaitForMenu(Menus::Settings);
    Tap("Logout");
    WaitForMenu(Menus::Login);
    SignIn();
    Skip(3);
    WaitFor([this] { return IsShown("OfferBanner") && ReachablePoint(Find("OfferBanner")); }, "the offer's turn", 40);
    const std::string banner = TextOf("OfferBanner");
    Screenshot("lobby-offer-after-signing-in-again");
    EXPECT_THAT(banner, testing::HasSubstr("03:00:"));

    Tap("MainLobby/StoreBtn");
    WaitForMenu(Menus::Store);
    Tap("Store/OffersTab");
    Advance(0.5);
    EXPECT_THAT(TextOf("Store/TimeLeft"), testing::HasSubstr("03:00:"));
}

}  // namespace tessel::lobby
