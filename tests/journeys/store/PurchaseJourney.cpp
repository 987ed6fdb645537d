/*
 * Follows real-money purchases through a sandbox store and checks that each paid receipt is
 * credited once, whatever goes missing on the way. Paying leaves the purchase pending in the local
 * store; the app sends its receipt as "purchaserequest", and the server's "setpurchaseresult"
 * settles it and brings up a message box. Faults set before the payment decide which of the two
 * messages is lost, and a dropped line or a restart makes the store hand the purchase over again.
 * The balance, the pending mark and the number of requests received are the evidence. The last
 * tests take smaller parts on their own: the chip tab's layout, item amounts, price formats and
 * the web store.
 */
#include <QDirIterator>
#include <QUuid>

#include "StoreJourney.h"
#include "app/GameManager.h"
#include "app/localization/Localization.h"
#include "platform/scene/Scene.h"
#include "platform/system/CredentialStore.h"
#include "platform/system/Files.h"
#include "platform/system/Http.h"
#include "platform/system/Json.h"
#include "protocol/account/AccountViewModel.h"
#include "store/cards/StoreItem.h"
#include "store/purchases/IAPManagerHelper.h"
#include "store/purchases/IAPWebGL.h"
#include "store/purchases/Receipts.h"

namespace tessel::store {
namespace {

using enum StoreMenu::TABS;
using testing::HasSubstr;

// What one chips_1 purchase adds: the claim below counts from 250,000 up to 275,000.
constexpr qint64 smallPile = 25'000;
constexpr char thanks[] = "PAYMENT_SUCCESS_MESSAGE_TITLE";
constexpr char failure[] = "PAYMENT_FAIL_MESSAGE_TITLE";

TEST_F(StoreJourney, BoughtChipsAreCountedUpFromTheOldBalance) {
    SignIn();
    EnterStore("MoneyTab");
    Screenshot("store-money");
    Tap("Store/ChipsTab");
    Advance(0.6);
    Screenshot("store-chips");
    EXPECT_EQ(TextOf("FreeVideo/Amount"), "$500") << "a video's chips read as the cards' do";
    // The card shows the price, the old price and the saving, which must agree: 239,99 − 179,99 =
    // 60,00.
    EXPECT_THAT(TextOf("chips_4"), testing::AllOf(HasSubstr("₺179,99"), HasSubstr("₺239,99"), HasSubstr("₺60,00")));

    Tap("chips_1/Buy");
    WaitFor("SandboxSheet");
    EXPECT_TRUE(MenuManager::IsMenuShowing(Menus::Loading));
    Advance(0.3);
    Screenshot("store-pay-sheet");
    // The store names its product in the player's language.
    const bool isEnglish = Localization::LanguageCode() == "english";
    EXPECT_THAT(TextOf("SandboxSheet/Message"),
                testing::StartsWith(isEnglish ? "A Handful of Chips · ₺19,99" : "Bir Avuç Çip · ₺19,99"));
    Tap("SandboxSheet/Pay");
    ConfirmBox(thanks);
    // The claim starts at the old balance, not at the new one, and has counted up to the full sum
    // 1.9 seconds later. The stop at 0.9 is there for a picture halfway.
    EXPECT_EQ(TextOf("RewardClaim/Chips"), Figure("$250.000").toStdString());
    Advance(0.9);
    Screenshot("rewards-claim-plain");
    Advance(1);
    EXPECT_EQ(TextOf("RewardClaim/Chips"), Figure("$275.000").toStdString());
    WaitForMenu(Menus::Store);

    EXPECT_EQ(Chips(), startChips + smallPile);
    // The verdict has to clear the pending mark; a purchase still pending would be handed over
    // again at a later sign-in.
    EXPECT_FALSE(LocalAppStore::IsPending("chips_1"));
    const SFSObject request = server.Received("purchaserequest").at(0);
    EXPECT_EQ(request.Get<QString>("path"), "MAIN_MENU_UI");
    // The receipt travels as Base64, and the product and token sit nested inside its payload.
    const ReceiptAndroidViewModel receipt(QByteArray::fromBase64(request.Get<QString>("payment_data").toLatin1()));
    EXPECT_EQ(receipt.Payload.Receipt.ProductId, "chips_1");
    // The purchase token proves the payment, so it must not turn up in the log.
    EXPECT_FALSE(WasLogged(receipt.Payload.Receipt.PurchaseToken));
}

TEST_F(StoreJourney, ACancelledOrDeclinedPaymentBuysNothing) {
    SignIn();
    EnterStore("ChipsTab");
    Tap("chips_1/Buy");
    // Closing the sheet and having the payment declined are told apart by their boxes, but neither
    // yields a receipt to send.
    Tap("SandboxSheet/Close");
    ConfirmBox("PAYMENT.USER_CANCELLED.TITLE");
    Tap("chips_1/Buy");
    Tap("SandboxSheet/Decline");
    ConfirmBox(failure);
    WaitForMenu(Menus::Store);
    EXPECT_TRUE(server.Received("purchaserequest").empty());
}

TEST_F(StoreJourney, OnlyAnInternalErrorLeavesAPurchasePending) {
    SignIn();
    EnterStore("ChipsTab");
    auto& forcedCode = server.Get<devserver::StoreFeature>().forcedResultCode;
    // The order matters: 0 and 9 fail but settle the receipt, so chips_1 can be paid for again in
    // the next round. Code 3 leaves it pending and must come last, as the steps below need that
    // pending purchase.
    for (const int code : {0, 9, 3}) {
        forcedCode = code;
        PayFor("chips_1");
        ConfirmBox(failure);
        EXPECT_EQ(LocalAppStore::IsPending("chips_1"), code == 3) << code;
    }

    // A verdict for a product that was never bought shows its failure but must not touch the
    // pending chips_1.
    server.Player().Push("setpurchaseresult", {{"sku", "unheard_of"}, {"resultCode", 1}});
    ConfirmBox(failure);
    EXPECT_TRUE(LocalAppStore::IsPending("chips_1"));

    // Buying it again verifies the same receipt, without a second payment.
    forcedCode.reset();
    Tap("chips_1/Buy");
    ConfirmBox(thanks);
    EXPECT_EQ(Chips(), startChips + smallPile);
}

// New game settings in the middle of a session hand the store's pending purchases over again; one whose receipt is
// still being judged on this line is not sent a second time, so its thanks come once.
TEST_F(StoreJourney, NewSettingsWhileAVerdictIsComingThankOnce) {
    SignIn();
    EnterStore("ChipsTab");
    // The server records the receipt but never judges it, so the verdict is still outstanding when
    // the settings arrive.
    server.faults.ignoredCommands = {"purchaserequest"};
    PayFor("chips_1");
    WaitFor([this] { return !server.Received("purchaserequest").empty(); }, "the receipt");
    // Finds the settings message this session already got, by its command name in "c", and sends
    // the same content in "p" again. Nothing differs but the moment of arrival.
    const auto settings =
        std::ranges::find(server.Sent(), QString("setgamesettings"),
                          [](const devserver::SentMessage& sent) { return sent.data.Get<QString>("c"); });
    // Stops here if there was no such message; the next line would otherwise dereference the end
    // iterator.
    ASSERT_NE(settings, server.Sent().end());
    server.Player().Push("setgamesettings", settings->data.Get<SFSObject>("p"));
    Advance(1);
    server.faults = {};

    const std::vector<SFSObject> requests = server.Received("purchaserequest");
    EXPECT_EQ(requests.size(), 1u);

    // Lifting the fault does not answer a receipt that was already ignored, so the test hands out
    // the verdicts itself, one for each recorded request.
    JudgeEachAndExpectOneThanks(requests, "chips_1", thanks, smallPile);
    EXPECT_EQ(Chips(), startChips + smallPile);
}

// A receipt that the server leaves unanswered may go out again once its wait is over; answered twice, it is thanked
// for and credited once.
TEST_F(StoreJourney, AnUnansweredReceiptGoesAgainAfterItsWaitAndIsThankedOnce) {
    SignIn();
    EnterStore("ChipsTab");
    server.faults.ignoredCommands = {"purchaserequest"};
    PayFor("chips_1");
    WaitFor([this] { return !server.Received("purchaserequest").empty(); }, "the receipt");
    // One second past the app's own wait for a verdict, after which it may send the receipt again.
    Advance(IAPManagerHelper::verdictWaitSeconds + 1);
    // The loading screen must have gone, since the next step taps a button of the store itself.
    ASSERT_FALSE(MenuManager::IsMenuShowing(Menus::Loading));
    Tap("chips_1/Buy");
    WaitFor([this] { return server.Received("purchaserequest").size() == 2; }, "the receipt again");
    server.faults = {};

    const std::vector<SFSObject> requests = server.Received("purchaserequest");
    // The same payment data twice means that the old receipt was repeated and no second payment
    // was made.
    EXPECT_EQ(requests[0].Get<QString>("payment_data"), requests[1].Get<QString>("payment_data"));
    JudgeEachAndExpectOneThanks(requests, "chips_1", thanks, smallPile);
    EXPECT_EQ(Chips(), startChips + smallPile);
}

// A store that could not load at one sign-in loads at the next, and settles what was paid and never answered.
TEST_F(StoreJourney, AStoreThatDidNotLoadSettlesAtTheNextSignIn) {
    SignIn();
    EnterStore("ChipsTab");
    // Unlike an ignored command, the request is carried out here and the chips are credited; only
    // the word of it is held back.
    server.faults.withheldPushes = {"setpurchaseresult"};
    PayFor("chips_1");
    WaitFor([this] { return !server.Received("purchaserequest").empty(); }, "the receipt");
    server.faults = {};
    QuitApp();

    Launch();
    // Set after Launch, because the failure is given to the local store of the running app, and
    // before the lobby shows, so that this sign-in finds no working store.
    Local<LocalAppStore>().SetFailure("Initialize", "PURCHASING_UNAVAILABLE");
    WaitForMenu(Menus::MainLobby);
    Advance(1);
    // Without a loaded store nothing is handed over: the count stays at the one request from
    // before the restart, and the purchase stays pending.
    EXPECT_EQ(server.Received("purchaserequest").size(), 1u);
    EXPECT_TRUE(LocalAppStore::IsPending("chips_1"));

    Local<LocalAppStore>().SetFailure("Initialize", "");
    // Dropping the line forces a new sign-in within the same run, and the store gets its second
    // chance to load there.
    server.Player().DropLine();
    ConfirmBox(thanks);
    SitOutClaim();
    EXPECT_FALSE(LocalAppStore::IsPending("chips_1"));
    EXPECT_EQ(Chips(), startChips + smallPile);
    // One request before the restart and one after the store has loaded. The server paid on the
    // first, so the second must not add another 25,000.
    EXPECT_EQ(server.Received("purchaserequest").size(), 2u);
}

// What gets lost on the way. With Request the server has credited nothing yet; with Verdict it
// has, and the app does not know.
enum class Loss { Request, Verdict };
// How the session ends: the whole app goes, or only its connection while the process lives on.
enum class Blow { Kill, DropLine };

// Each run takes one pair of loss and blow, so the test body must hold for every combination.
class InterruptedPurchase : public StoreJourney, public testing::WithParamInterface<std::tuple<Loss, Blow>> {};

TEST_P(InterruptedPurchase, IsCreditedOnceAtTheNextSignIn) {
    const auto [loss, blow] = GetParam();
    SignIn();
    EnterStore("ChipsTab");
    if (loss == Loss::Request) server.faults.ignoredCommands = {"purchaserequest"};
    if (loss == Loss::Verdict) server.faults.withheldPushes = {"setpurchaseresult"};
    PayFor("chips_1");
    WaitFor([this] { return !server.Received("purchaserequest").empty(); }, "the receipt");
    // Lifted before the blow, so that the repeated receipt is answered normally.
    server.faults = {};
    EXPECT_TRUE(LocalAppStore::IsPending("chips_1"));

    // The app signs in by itself, in this run or the next, and the store hands the purchase over again. A receipt
    // that was paid out already comes back as a duplicate, which is the success whose word was lost. Meanwhile it is
    // not kept in the clear.
    if (blow == Blow::DropLine) {
        server.Player().DropLine();
    } else {
        QuitApp();
        // Named on its own besides the sweep below: value() insists that the file exists, so the
        // check cannot pass for want of anything to read.
        EXPECT_FALSE(Files::Read(dataFolder.filePath("preferences.json")).value().contains("purchaseToken"));
        for (QDirIterator files(dataFolder.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
            EXPECT_FALSE(Files::Read(files.next()).value().contains("purchaseToken"));
        Launch();
    }
    ConfirmBox(thanks);
    SitOutClaim();
    EXPECT_FALSE(LocalAppStore::IsPending("chips_1"));
    EXPECT_EQ(Chips(), startChips + smallPile);
    EXPECT_EQ(GameManager::Account()->Chip(), startChips + smallPile);

    // One more restart shows that the purchase is really settled. The count stays at 2, the lost
    // attempt and the one that was answered.
    QuitApp();
    Launch();
    WaitForMenu(Menus::MainLobby);
    Advance(1);
    EXPECT_EQ(server.Received("purchaserequest").size(), 2u);
}

// Two losses times two blows give four runs.
INSTANTIATE_TEST_SUITE_P(Store, InterruptedPurchase,
                         testing::Combine(testing::Values(Loss::Request, Loss::Verdict),
                                          testing::Values(Blow::Kill, Blow::DropLine)));

// Three states of the key file at the next start: too short, absent, or replaced by other bytes.
enum class KeyDamage { CutShort, Deleted, Random };

class DamagedKey : public StoreJourney, public testing::WithParamInterface<KeyDamage> {};

// The store's own ledger delivers a paid purchase again, whatever befell the app's credentials.
TEST_P(DamagedKey, LosesNoPurchaseThatMissedItsVerdict) {
    SignIn();
    EnterStore("ChipsTab");
    server.faults.ignoredCommands = {"purchaserequest"};
    PayFor("chips_1");
    WaitFor([this] { return !server.Received("purchaserequest").empty(); }, "the receipt");
    server.faults = {};
    QuitApp();

    // The file is touched only after QuitApp, so the running app can neither hold the old key nor
    // write it back.
    const QString seed = dataFolder.filePath("credentials/seed");
    const QByteArray key = Files::Read(seed).value();
    if (GetParam() == KeyDamage::CutShort) Files::Write(seed, key.left(16));
    if (GetParam() == KeyDamage::Deleted) Files::Delete(seed);
    // A UUID has 16 bytes in this form, and repeated twice they make 32: a whole key of the wrong
    // content rather than a stub.
    if (GetParam() == KeyDamage::Random) Files::Write(seed, QUuid::createUuid().toRfc4122().repeated(2));
    AllowLog("damaged");
    Launch();
    ConfirmBox(thanks);
    SitOutClaim();
    EXPECT_FALSE(LocalAppStore::IsPending("chips_1"));
    EXPECT_EQ(Chips(), startChips + smallPile);
    // The push token that went with the key is fetched and registered again.
    WaitFor([this] { return server.Received("setpushregistrationid").size() == 2; }, "the token again");

    // Nothing is left to settle, and the product sells again as a new purchase.
    EnterStore("ChipsTab");
    PayFor("chips_1");
    ConfirmBox(thanks);
    SitOutClaim();
    // The redelivered purchase and the new one together: 2 × 25,000 = 50,000 on top of the
    // starting balance.
    EXPECT_EQ(Chips(), startChips + 2 * smallPile);
    // Three receipts in all: the ignored one, its repetition after the restart, and the new
    // purchase.
    EXPECT_EQ(server.Received("purchaserequest").size(), 3u);
    // Only the shortened key is checked for a copy; what remained of it must be kept under the new
    // name, and the log must say where.
    if (GetParam() == KeyDamage::CutShort) {
        EXPECT_EQ(Files::Read(seed + ".damaged"), key.left(16)) << "a damaged key is kept aside";
        EXPECT_TRUE(WasLogged(seed + ".damaged"));
    }
}

INSTANTIATE_TEST_SUITE_P(Store, DamagedKey,
                         testing::Values(KeyDamage::CutShort, KeyDamage::Deleted, KeyDamage::Random));

TEST_F(StoreJourney, AReceiptThatAnOlderVersionKeptIsSettledOnce) {
    // The receipt is JSON inside JSON: the order is a text in the payload, and the payload is a
    // text in the receipt. Each level goes through Json::Write so that its quotes are escaped for
    // the next one.
    const QString order = Json::Write(QJsonObject{{"orderId", "older-1"}, {"productId", "chips_1"}});
    const QString payload = Json::Write(QJsonObject{{"json", order}, {"signature", "unsigned"}});
    const QString receipt =
        Json::Write(QJsonObject{{"Store", "Sandbox"}, {"TransactionID", "older-1"}, {"Payload", payload}});
    // The credential is written before the app has started, so the data folder has to be set by
    // hand first.
    Files::SetDataFolder(dataFolder.path());
    CredentialStore::Set("sandbox_pending_purchase_chips_1", receipt);
    SignIn();
    ConfirmBox(thanks);
    SitOutClaim();
    EXPECT_EQ(Chips(), startChips + smallPile);
    // The old entry must be gone once it is settled, or the next start would find it and send it
    // again.
    EXPECT_FALSE(CredentialStore::Get("sandbox_pending_purchase_chips_1"));

    QuitApp();
    Launch();
    WaitForMenu(Menus::MainLobby);
    Advance(1);
    EXPECT_EQ(server.Received("purchaserequest").size(), 1u);
}

// When the server's word arrives: while the app that paid is still running, or only after a
// restart.
enum class Verdict { InThisRun, AtTheNextStart };

// The first parameter lists the folders to block, the second says when the verdict comes.
class UnwritableFolder : public StoreJourney, public testing::WithParamInterface<std::tuple<QStringList, Verdict>> {};

// Folders replaced by plain files after the sign-in: the receipt still travels, and the server's verdict is read.
TEST_P(UnwritableFolder, SendsTheReceiptAndSettlesIt) {
    const auto [blocked, verdict] = GetParam();
    SignIn();
    EnterStore("ChipsTab");
    for (const QString& name : blocked) {
        // Nothing can be created below a path that is a plain file, so each later write into the
        // folder fails. Done after the sign-in, which still had working folders.
        QDir(dataFolder.filePath(name)).removeRecursively();
        Files::Write(dataFolder.filePath(name), "not a folder");
    }
    AllowLog("Cannot write");
    if (verdict == Verdict::AtTheNextStart) server.faults.withheldPushes = {"setpurchaseresult"};
    PayFor("chips_1");
    WaitFor([this] { return !server.Received("purchaserequest").empty(); }, "the receipt");
    const SFSObject request = server.Received("purchaserequest").at(0);
    // The receipt is decoded in full, since one that merely arrived could still have been spoilt
    // by the failed writes.
    const ReceiptAndroidViewModel receipt(QByteArray::fromBase64(request.Get<QString>("payment_data").toLatin1()));
    EXPECT_EQ(receipt.Payload.Receipt.ProductId, "chips_1");
    if (verdict == Verdict::AtTheNextStart) {
        server.faults = {};
        QuitApp();
        Launch();
    }
    ConfirmBox(thanks);
    SitOutClaim();
    EXPECT_FALSE(LocalAppStore::IsPending("chips_1"));
    EXPECT_EQ(Chips(), startChips + smallPile);
}

// With the store's own folder blocked as well, the verdict comes in the same run; the restart is
// tried only where that folder can still keep the purchase.
INSTANTIATE_TEST_SUITE_P(Store, UnwritableFolder,
                         testing::Values(std::tuple(QStringList{"credentials"}, Verdict::InThisRun),
                                         std::tuple(QStringList{"credentials"}, Verdict::AtTheNextStart),
                                         std::tuple(QStringList{"credentials", "sandbox-store"}, Verdict::InThisRun)));

TEST_F(StoreJourney, ALineThatDropsUnderThePaySheetLosesNothing) {
    SignIn();
    EnterStore("ChipsTab");
    Tap("chips_1/Buy");
    WaitFor("SandboxSheet");
    // Set before the line is dropped; otherwise the app could reconnect at once and the payment
    // would not happen offline.
    server.faults.refuseConnections = true;
    server.Player().DropLine();
    Advance(0.5);
    Tap("SandboxSheet/Pay");
    Advance(1);
    // The payment went through with no server to judge it, so no chips may appear yet.
    EXPECT_EQ(Chips(), startChips);

    server.faults = {};
    QuitApp();
    Launch();
    // The paid purchase was kept over the restart and is settled at the next sign-in, with no new
    // tap on Buy.
    ConfirmBox(thanks);
    EXPECT_EQ(Chips(), startChips + smallPile);
}

TEST_F(StoreJourney, AFailedLoadIsRetriedAndTheLastOfferTakesItsTabAlong) {
    // The app is started before the sign-in, so that its store can be told to fail ahead of its
    // first load.
    StartApp();
    Local<LocalAppStore>().SetFailure("Initialize", "NO_PRODUCTS_AVAILABLE");
    SignIn();
    Http::SetReachability(NetworkReachability::NotReachable);
    Tap("StoreBtn");
    WaitForText(Text("GOOGLE_PLAY_CONNECTION_ERROR"));
    Screenshot("store-failed");

    // Both causes are lifted before Retry, which then has to load the store within the same
    // session.
    Http::SetReachability(NetworkReachability::ViaLocalNetwork);
    Local<LocalAppStore>().SetFailure("Initialize", "");
    Tap("Retry");
    WaitFor("Store/starter_chest");
    Advance(0.6);
    Screenshot("store-offers");
    Tap("NextOffer");
    Advance(1);
    // Being found is not enough: after scrolling, the second offer's button must also be at a
    // point that a tap can reach.
    EXPECT_TRUE(ReachablePoint(WaitFor("Store/royal_chest/Buy")));

    // Only timed offers end, so the other one is taken off the shelf by hand.
    SFSObject settings = server.fixtures.Get<SFSObject>("settings");
    // Copies every product except royal_chest, which leaves starter_chest as the last offer.
    SFSArray products;
    for (const sfs::SFSValue& product : settings.Get<SFSObject>("market").Get<SFSArray>("products")) {
        if (product.As<SFSObject>().Get<QString>("productId") != "royal_chest") products.Add(product);
    }
    server.fixtures.Put("settings", settings.Put("market", SFSObject{{"products", products}}));
    QuitApp();
    Launch();
    WaitForMenu(Menus::MainLobby);
    EnterStore("OffersTab");
    PayFor("starter_chest");
    ConfirmBox(thanks);
    SitOutClaim();
    // With its last offer sold the tab disappears, and the store must move to another tab instead
    // of staying on one that is gone.
    EXPECT_FALSE(IsShown("OffersTab"));
    EXPECT_EQ(OpenTab(), CHIP);
    EXPECT_EQ(Money(), startMoney + 50);
}

TEST_F(StoreJourney, TheChipTabSaysWhyItWasOpened) {
    SignIn();
    MenuManager::NavigateTo(
        Menus::Store, StoreMenu::Args(STORE_PATHS::MAIN_MENU_INSUFFIENCT_CHIP, Text("ROOM_SELECTION.SHORTAGE_TITLE")));
    EXPECT_EQ(TextOf("Store/Banner"), Text("ROOM_SELECTION.SHORTAGE_TITLE").toStdString());
    QQuickItem* cards = Find("Store/ChipCards");
    QQuickItem* banner = Find("Store/InfoBanner");
    // The list's lower edge while the banner is shown, kept for the comparison at the end.
    const float bottom = cards->y() + cards->height();
    // The list's top left corner, seen from the banner, lies exactly at the banner's height: it
    // begins where the banner ends, without gap or overlap.
    EXPECT_EQ(cards->mapToItem(banner, QPointF()).y(), banner->height());
    // Each pile comes, and both rows of prices stay whole above the bottom edge.
    WaitFor([&] { return FindAll("Store/ChipCards/PictureLoading").isEmpty(); }, "the piles of chips");
    Advance(0.8);
    const QRectF shown = Scene::CanvasBounds(cards);
    const QList<QQuickItem*> prices = FindAll("Store/ChipCards/Buy");
    // Makes sure the loop has buttons to check; with none found it would pass without looking at
    // anything.
    EXPECT_GE(prices.size(), 5);
    for (QQuickItem* price : prices) {
        // Compared in canvas coordinates, since a button and the list do not share a parent's
        // coordinates. contains() asks for the whole rectangle, so a partly cut button fails.
        const QRectF place = Scene::CanvasBounds(price);
        EXPECT_TRUE(shown.contains(place)) << "a price button is cut by the list's edge";
    }
    Screenshot("store-chips-banner");
    Tap("Store/MoneyBalance");
    EXPECT_EQ(OpenTab(), TESSEL_MONEY);
    Tap("ChipsTab");
    EXPECT_FALSE(IsShown("Store/Banner"));
    // Without the banner the list moves up to 0 but keeps its lower edge, so it grows by the space
    // that became free.
    EXPECT_EQ(cards->y(), 0);
    EXPECT_EQ(cards->y() + cards->height(), bottom);
}

TEST_F(StoreJourney, AnElementPutsItsTotalInTheFirstSlotThatFits) {
    SignIn();
    auto* element = Place<StoreItemElement>(R"(StoreItemElement {
        groupItems: [ProductItemUI { valueText: few; maxValue: 100 }, ProductItemUI { valueText: many; maxValue: 1000 }]
        BodyText { id: few; objectName: "Few"; key: "STORE.AMOUNT" }
        BodyText { id: many; objectName: "Many"; key: "STORE.AMOUNT" }
    })");
    // The chips add up across the other kind: 60 + 70 = 130. That is over the first slot's 100 and
    // under the second's 1000, so Many shows it and Few stays hidden. The 5 of the other currency
    // is not mixed in.
    const std::vector<ProductItem> items{
        {PRODUCT_TYPES::CHIP, 60}, {PRODUCT_TYPES::TESSEL_MONEY, 5}, {PRODUCT_TYPES::CHIP, 70}};
    element->SetItems(items);
    EXPECT_EQ(Texts(element), QStringList{"130"});
    EXPECT_FALSE(IsShown("Few"));

    // With adding up switched off, a single item of 60 shows its own value, and the 130 from the
    // call before is gone.
    element->setProperty("cumulateGroupValues", false);
    element->SetItems({items[0]});
    EXPECT_EQ(Texts(element), QStringList{"60"});

    auto* list = Place<MultiProductItem>(R"(MultiProductItem {
        rows: [first, second]
        SingleProductItem { id: first; kinds: [ProductItemUI { valueText: a }] BodyText { id: a; key: "STORE.AMOUNT" } }
        SingleProductItem { id: second; BodyText { text: "spare" } }
    })");
    // One item for two rows: the first row takes it, and the spare row must not leave its text on
    // screen.
    list->SetItems({{PRODUCT_TYPES::CHIP, 1200}});
    EXPECT_EQ(Texts(list), QStringList{Figure("1.200")});
}

// The first argument lends the currency sign and the decimal mark, the second the figures: "₺7,49"
// with "9.99" gives "₺9,99". A sign that stood behind the price comes out in front, so "7,49 TL"
// turns into "TL 9,99".
TEST(StoreItemTest, APriceIsRebuiltInTheStoresStyle) {
    EXPECT_EQ(StoreItem::FixPriceFormat("$7.49", "9.99"), "$9.99");
    EXPECT_EQ(StoreItem::FixPriceFormat("₺7,49", "9.99"), "₺9,99");
    EXPECT_EQ(StoreItem::FixPriceFormat("7,49 TL", "9.99"), "TL 9,99");
}

TEST_F(StoreJourney, TheWebCanvasReadsItsPricesFromProductPages) {
    // Stands in for the receipt check and just keeps the text it is given. It is declared before
    // the canvas that uses it, so it is destroyed after it.
    struct Verifier : IPaymentVerifier {
        void Verify(const IAPProductPtr&, const QString& text) override { receipt = text; }
        QString receipt;
    } verifier;
    server.OnHttp("GET", "/product", [](const devserver::WebRequest&) {
        return devserver::WebAnswer{.body = R"(<html><head><meta property="og:title" content="Chips"/>
            <meta property="product:price:amount" content="2.5"/><meta property="product:price:currency" content="USD"/></head></html>)"};
    });
    StartApp();
    // The product's id is the address of its page, which is where the price is read from.
    const QString id = server.HttpUrl() + "/product/1";
    // The payment function calls back at once with a fixed result, so the receipt can be read
    // straight after Purchase, without waiting.
    IAPWebGL canvas(verifier, [](const QString&, const auto& done) { done("paid"); });
    canvas.AddProduct(id, STORE_PRODUCT_KINDS::CONSUMABLE);
    canvas.Load(false);
    WaitFor([&] { return canvas.IsStoreLoaded(); }, "the product page");
    // The page says 2.5; the price is filled up to two decimals and followed by the currency code.
    EXPECT_EQ(canvas.GetProductByProductId(id)->FormatedPrice, "2.50 USD");
    canvas.Purchase(id);
    EXPECT_EQ(verifier.receipt, R"({"Store":"facebook","Payload":"paid"})");
}

}  // namespace
}  // namespace tessel::store
