/*
 * Plays a signed-in app against a scripted server through deals paid in the game's own money:
 * timed features from the store, card and tile packs from a table's side menu. Each test first
 * sets the server's fixtures, faults or table script, then taps through the menus and compares
 * what the app shows with the balance and with the requests the server received. The exchange
 * state is shared by the buttons, so one unanswered request holds up the others until the line is
 * lost. Later tests cover table pictures fetched over HTTP and a catalogue with unreadable
 * entries.
 */
#include <QBuffer>

#include "StoreJourney.h"
#include "app/GameManager.h"
#include "net/EngineSmartFoxManager.h"
#include "protocol/products/CardPackViewModel.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "store/cards/StorePremiumFeatureItem.h"
#include "store/exchange/ExchangeController.h"
#include "store/exchange/TesselExchangeButton.h"
#include "store/pack_selection/CardPackSelectionItem.h"
#include "store/pack_selection/CardPackSelectionTab.h"
#include "store/pack_selection/TableSelectionItem.h"
#include "store/packs/CardPackController.h"
#include "support/TinyWebServer.h"

namespace tessel::store {
namespace {

using enum TesselExchangeButton::EXCHANGE_BUTTON_STATES;

class ExchangeJourney : public StoreJourney {
protected:
    // Returns the exchange buttons found under the feature's row, in the order All() finds them;
    // callers pick a duration by index. The same tap closes a row that is already open, so this is
    // for closed rows.
    QList<TesselExchangeButton*> OpenFeature(const QString& name) {
        Reveal(name + "/Open");
        Tap(name + "/Open");
        Advance(0.3);
        return All<TesselExchangeButton>(Find(name));
    }

    // The packs are reached from a table, not from the lobby: Back at the table brings up its side
    // menu, and the packs are a tab of that menu.
    void OpenPacks() {
        SitDown();
        Back();
        WaitForMenu(Menus::GameTableMenu);
        Tap("PacksTab");
        Advance(0.5);
    }

    // Opens a table for the first Okey entry among the public rooms and seats the player from the
    // server's side, with no taps in the lobby. FAIL() returns from this helper only, so a caller
    // would run on to its next step.
    void SitAtOkey() {
        const auto rooms = server.fixtures.Get<SFSObject>("settings").Get<SFSArray>("publicRooms");
        for (const sfs::SFSValue& element : rooms) {
            const auto stake = element.As<SFSObject>();
            if (stake.Get<int>("gameType") != int(GAME_TYPES::OKEY_CLASSIC)) continue;
            server.Get<devserver::TablesFeature>()
                .Open(devserver::TableSetup::FromGroup(stake, ROOM_TYPE::PUBLIC))
                .Admit(server.Player());
            return WaitForMenu(Menus::GameTable);
        }
        FAIL() << "no Okey table in the fixtures";
    }

    // Reads the deck afresh at each call, so it can serve as a polled condition while a pack is
    // applied or expires.
    static int PackInUse() { return GameManager::CardPackController()->CurrentDeck()->cardPackId; }
};

TEST_F(ExchangeJourney, AFeatureIsBoughtWithTesselMoneyUntilThatRunsShort) {
    SignIn();
    EnterStore("FeaturesTab");
    const auto durations = OpenFeature("REMOVE_ADS");
    // An assertion rather than an expectation, because durations[2] is tapped further down.
    ASSERT_EQ(durations.size(), 3);
    EXPECT_FALSE(IsShown("REMOVE_ADS/TimeLeft"));
    Screenshot("store-features");
    // An open row is always strong; closed rows take turns.
    const auto isStriped = [this] {
        // Counts from 0, so the second, fourth and later even-numbered rows are strong even when
        // closed, while the first is strong only when open.
        int position = 0;
        for (const StorePremiumFeatureItem* row : All<StorePremiumFeatureItem>()) {
            const bool isOdd = position++ % 2 == 1;
            const bool isStrong = row->Accordion()->IsOn() || isOdd;
            if (row->property("isActiveColor").toBool() != isStrong) return false;
        }
        // At least three rows must have been seen; an empty list would otherwise pass without a
        // single comparison.
        return position > 2;
    };
    EXPECT_TRUE(isStriped());
    // The stripes are checked with the row open and closed, and then it is opened again, since the
    // duration buttons tapped next belong to it.
    Tap("REMOVE_ADS/Open");
    EXPECT_TRUE(isStriped());
    Tap("REMOVE_ADS/Open");

    Tap(durations[2]);
    WaitForText(Text("PRODUCT_EXCHANGE.RESPONSE.SUCCESS"));
    EXPECT_THAT(TextOf("REMOVE_ADS/TimeLeft"), testing::ContainsRegex("3[01]"));
    EXPECT_EQ(Money(), startMoney - 80);

    // The same button again, now with 80 less in hand: the app says that the money is short and
    // moves to the tab that sells it.
    Tap(durations[2]);
    WaitForText(Text("PRODUCT_EXCHANGE.STATES.INSUFFICIENT_TQM_STORE_MSG"));
    EXPECT_EQ(OpenTab(), StoreMenu::TABS::TESSEL_MONEY);
    // Still the one request of the first purchase, so the refusal came from the app without asking
    // the server.
    EXPECT_EQ(server.Received("exchange_product").size(), 1u);
}

TEST_F(ExchangeJourney, OneExchangeAtATimeUntilTheLineDrops) {
    SignIn();
    // An ignored command gets no answer but is still listed by Received(), which is what the count
    // below relies on.
    server.faults.ignoredCommands = {"exchange_product"};
    EnterStore("FeaturesTab");
    const auto durations = OpenFeature("REMOVE_ADS");
    Tap(durations.at(1));
    EXPECT_EQ(durations[1]->CurrentState(), LOADING);
    // A different button from the one that is loading: the block covers exchanges as a whole, not
    // just the button in use.
    Tap(durations[0]);
    WaitForText(Text("PRODUCT_EXCHANGE.STATES.IN_ANOTHER_REQUEST"));
    EXPECT_EQ(server.Received("exchange_product").size(), 1u);

    server.Player().DropLine();
    WaitFor([] { return !ExchangeController::IsInProgress(); }, "the exchange to be given up");
    EXPECT_EQ(durations[1]->CurrentState(), READY);
}

TEST_F(ExchangeJourney, AnExchangeThatALiveLineNeverAnswersHandsTheLineToTheReconnectFlowAndIsNotSentAgain) {
    AllowLog("Closing the connection");
    SignIn();
    server.faults.ignoredCommands = {"exchange_product"};
    EnterStore("FeaturesTab");
    const auto durations = OpenFeature("REMOVE_ADS");
    Tap(durations.at(1));
    // The line answers its pings all along; only the exchange goes unanswered.
    Skip(14);
    EXPECT_EQ(durations[1]->CurrentState(), LOADING);
    EXPECT_TRUE(EngineSmartFoxManager::IsConnected());

    // Together with the check above this brackets the deadline: at 14 the button still loads and
    // the line is up, and within 3 more the reconnect menu must show.
    WaitForMenu(Menus::Reconnect, 3);
    EXPECT_TRUE(WasLogged("the exchange was not answered"));
    EXPECT_FALSE(ExchangeController::IsInProgress());
    // Both halves are needed: the line can be up while the reconnect menu still covers the screen.
    WaitFor([] { return EngineSmartFoxManager::IsConnected() && !MenuManager::IsMenuShowing(Menus::Reconnect); },
            "a new line", 10);
    // Leaves time for a repeated request to show up before the count is taken; without the pause a
    // late resend would go unnoticed.
    Skip(3);
    EXPECT_EQ(server.Received("exchange_product").size(), 1u);
    EXPECT_EQ(Money(), startMoney);
}

TEST_F(ExchangeJourney, ThePopoverStandsAtItsTargetAndOffersMoreTimeForWhatIsOwned) {
    SignIn();
    auto* popover = Place<ExchangePopover>("ExchangePopoverPrefab {}");
    popover->SetPopover({PRODUCT_TYPES::ADD_BUDDY, STORE_PATHS::ADD_BUDDY_IN_PROFILE},
                        ExchangePopover::PositionArgs{{2, 1}, ExchangePopover::POPOVER_DIRECTION::BOTTOM, true});
    popover->Show();
    Advance(0.2);
    EXPECT_TRUE(Sees(Text("NEED_EXCHANGE_ADD_BUDDY_EXTEND")));
    // Looks the parts up by QML property name. An unknown name yields an invalid QVariant and so a
    // null item, hence "popover" and "pointer" must match the prefab's properties.
    const auto boundsOf = [&](const char* part) {
        return Scene::CanvasBounds(popover->property(part).value<QQuickItem*>());
    };
    EXPECT_NEAR(boundsOf("popover").bottom(), 64, 1);
    EXPECT_NEAR(boundsOf("pointer").center().x(), 128, 1);
    // The pointer is centred on the popover's top edge, give or take one unit for rounding.
    EXPECT_NEAR(boundsOf("pointer").center().y(), boundsOf("popover").top(), 1);
    Screenshot("store-exchange-popover");
    Tap("ExchangePopover/Exchange");
    WaitUntilGone("ExchangePopover");
}

TEST_F(ExchangeJourney, ABoughtPackAppliesItselfOutlivesARestartAndExpires) {
    // A game that starts would close the side menu.
    devserver::TableScript& script = server.Get<devserver::TablesFeature>().script;
    // The script is held by reference and belongs to the server, which outlives the app's restart,
    // so the later change to fillsSeats reaches the same tables.
    script.fillsSeats = false;
    script.pace = 0.2;
    SignIn();
    OpenPacks();
    Tap("Pack1");
    WaitFor("Pack1/Selected");
    Screenshot("store-packs");
    Tap("Pack2");
    Advance(0.2);
    Screenshot("store-packs-offer");
    // Pack 2 is not owned yet, so tapping it brought up the popover; its first button sells 24
    // hours, which read 23:59 as soon as the countdown has begun.
    Tap(All<TesselExchangeButton>(Find("ExchangePopover")).at(0));
    WaitFor("Pack2/Selected");
    EXPECT_THAT(TextOf("Pack2/TimeLeft"), testing::StartsWith("23:59"));
    server.Player().LeaveRoom();
    WaitForMenu(Menus::MainLobby);

    // From here a game has to start, because the pack's pictures are looked for on the cards at
    // the table.
    script.fillsSeats = true;
    QuitApp();
    Launch();
    WaitForMenu(Menus::MainLobby);
    SitDown();
    // Polled, since the pack need not be in use yet when the seat is taken.
    WaitFor([] { return PackInUse() == 2; }, "the pack");
    const auto isOfThePack = [](const Picture* picture) { return picture->ShownSprite().Name().contains("midnight"); };
    WaitFor([&] { return std::ranges::any_of(All<Picture>(Find("GameTable")), isOfThePack); }, "its cards", 40);
    server.Player().LeaveRoom();
    WaitForMenu(Menus::MainLobby);

    // 24 × 3600 = 86,400 seconds, a whole day on top of the time already played, so the pack's 24
    // hours are surely over. The app must fall back to pack 0 without a restart.
    Step(24 * 3600);
    WaitFor([] { return PackInUse() == 0; }, "the built-in pack");
}

TEST_F(ExchangeJourney, AnOwnedTilePackDressesTheOkeyRack) {
    server.Get<devserver::TablesFeature>().script.fillsSeats = false;
    // 86,400,000 milliseconds are 24 hours from now. Seeded before the sign-in, so that the player
    // arrives owning pack 3.
    server.Seed(R"({"variables": {"special_card_packs": {"3:fromNow": 86400000}}})");
    SignIn();
    SitAtOkey();
    Back();
    WaitForMenu(Menus::GameTableMenu);
    Tap("PacksTab");
    Advance(0.5);
    // Pack 1, on offer at the card table, is absent here: the list depends on the game being
    // played.
    EXPECT_FALSE(IsShown("Pack1"));
    // An owned pack is selected by the tap itself; no popover and no exchange come in between.
    Tap("Pack3");
    WaitFor("Pack3/Selected");
    Screenshot("store-packs-tiles");
    EXPECT_EQ(PackInUse(), 3);
    EXPECT_EQ(GameManager::CardPackController()->GetCardSprite(105).Name(), "packs/onyx_tiles/52");
}

TEST_F(ExchangeJourney, ATableDesignWaitsForItsPictureAndGoesWithoutOne) {
    SignIn();
    // Returns a QPointer, which turns null once the item is destroyed. That is how the test
    // notices that an item without a picture has removed itself.
    const auto show = [this](const QString& address) {
        auto* item = Place<TableSelectionItem>(
            "TableSelectionItem { toggle: t; highlight: p; uiUpdater: UIUpdaterByState {} Toggle { id: t } Picture { "
            "id: p } }");
        item->SetData(ParseAs<TableImageViewModel>(SFSObject{{"highlightUrl", address}}));
        return QPointer(item);
    };
    server.faults.httpErrors["/pictures/gone"] = 404;
    // A picture's address may hand it over to a content host.
    TinyWebServer contentHost(QHostAddress("127.0.0.2"));
    // The PNG is written straight into the content host's answer, so it must be complete before an
    // item asks for it. The buffer is declared after its host and is therefore destroyed first.
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QBuffer file(&contentHost.answer);
    file.open(QIODevice::WriteOnly);
    picture.save(&file, "PNG");
    TinyWebServer handingOver;
    handingOver.status = 302;
    // This host answers 302 and points to another address, so the picture arrives only if the
    // download follows redirects across hosts.
    handingOver.extraHeaders = "Location: " + contentHost.Url().toUtf8() + "table.png\r\n";
    const auto found = show("art/room/table");
    const auto missing = show("gone");
    const auto handedOver = show(handingOver.Url() + "table");
    // Checked before the event loop has had a chance to deliver a picture: an item cannot be
    // chosen until its picture is there.
    EXPECT_FALSE(found->findChild<Toggle*>()->IsInteractable());
    WaitFor(
        [&] {
            return !missing && found->findChild<Toggle*>()->IsInteractable() &&
                   handedOver->findChild<Toggle*>()->IsInteractable();
        },
        "the three answers");
}

TEST_F(ExchangeJourney, ABrokenProductAndABrokenPackLeaveTheRestOnSale) {
    SFSObject settings = server.fixtures.Get<SFSObject>("settings");
    SFSObject market = settings.Get<SFSObject>("market");
    SFSArray products;
    for (const sfs::SFSValue& element : market.Get<SFSArray>("products")) {
        SFSObject product = element.As<SFSObject>();
        // A number where a list is expected makes this one product unreadable; the others are
        // passed on unchanged.
        if (product.Get<QString>("productId") == "chips_3") product.Put("items2", 3);
        products.Add(product);
    }
    // Each changed level is put back into its parent, products into market, market into settings
    // and settings into the fixtures, all before the sign-in reads them.
    market.Put("products", products);
    settings.Put("market", market);
    server.fixtures.Put("settings", settings);
    // The second break is a pack whose picture address is a number instead of a text.
    server.Seed(R"({"settings": {"packs": [
        {"dbId": 4, "packType": 0, "assetBundleName": "iznik", "highlightUrl_2": 7, "exchangeDurations": []}
    ]}})");
    AllowLog("\"items2\": expected SFS_ARRAY but found INT");
    AllowLog("\"highlightUrl_2\": expected UTF_STRING but found INT");
    server.Get<devserver::TablesFeature>().script.fillsSeats = false;
    SignIn();

    EnterStore("ChipsTab");
    for (const char* id : {"chips_1", "chips_2", "chips_4", "chips_5", "chips_6"}) EXPECT_TRUE(IsShown(id)) << id;
    EXPECT_FALSE(IsShown("chips_3"));
    Screenshot("store-catalogue-without-broken");
    Back();
    WaitForMenu(Menus::MainLobby);

    // Pack 4 is dropped while the settings are parsed, so it is missing from the list itself and
    // not merely hidden in the menu.
    QList<int> packs;
    for (const auto& pack : GameManager::OnlineGameSettings()->AllCardPacks()) packs.append(pack->DbId());
    EXPECT_EQ(packs, QList<int>({1, 2, 3, 0, 0}));
    OpenPacks();
    // Of the five packs left, the card table shows three: one row for id 0, and none for pack 3,
    // which belongs to the Okey table.
    EXPECT_EQ(All<CardPackSelectionItem>(Find("Packs")).size(), 3);
    for (const char* row : {"Pack0", "Pack1", "Pack2"}) EXPECT_TRUE(IsShown(row)) << row;
    EXPECT_FALSE(IsShown("Pack4"));
    Screenshot("store-packs-without-broken");
}

}  // namespace
}  // namespace tessel::store
