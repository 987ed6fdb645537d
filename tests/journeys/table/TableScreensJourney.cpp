/*
 * Plays through the screens around a game table against the scripted devserver: gifts, the
 * sit-back question, the turning information lines, the way to the store and the offline game. The
 * online tests set the script or faults they need, sign in, quick play and take the gift button of
 * the right seat as the sign that the table is up. From there they tap and let time pass, then
 * compare what is shown with the account or with the commands that the server received. The
 * offline test starts the app without signing in.
 */
#include "app/GameManager.h"
#include "app/localization/Localization.h"
#include "devserver/games/TablesFeature.h"
#include "lobby/gifts/GiftStoreItem.h"
#include "offline/controller/OfflineGameController.h"
#include "platform/scene/widgets/Slider.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/rooms/RoomRequests.h"
#include "store/store_menu/StoreMenu.h"
#include "support/Journey.h"
#include "support/ShownTexts.h"
#include "table/game/GamePlayControl.h"
#include "table/game/TurnBasedGame.h"
#include "ui/navigation/MenuManager.h"
#include "ui/rotator/InfoRotator.h"

namespace tessel {
namespace {

using TableScreens = Journey;

TEST_F(TableScreens, TreatsTheTableThenDozesOffAndSitsBack) {
    // Turns of three seconds let the player miss one soon, which brings up the sit-back question
    // further down.
    server.Get<devserver::TablesFeature>().script.turnMs = 3000;
    SignIn();
    QuickPlayRequest(GAME_TYPES::SOLO, JoinPath::quick_play_from_lobby).Send();
    WaitFor("SeatRight/Gift", 60);
    Tap("SeatRight/Gift");
    WaitForMenu(Menus::GiftStore);
    Tap("All");
    lobby::GiftStoreItem* tea = All<lobby::GiftStoreItem>().first();
    // The sum is worked out before anything is sent: the gift goes to four seats, so its price is
    // taken four times.
    const qint64 chipsLeft = GameManager::Account()->Chip() - 4 * tea->Gift()->Price();
    Tap(tea);
    Advance(0.3);
    Screenshot("lobby-gifts");
    Tap("SendAll");
    WaitForMenu(Menus::GameTable);
    EXPECT_EQ(server.Received("sendgift").at(0).Get<std::vector<int>>("toPlayers"), (std::vector{1, 2, 3, 4}));
    EXPECT_EQ(GameManager::Account()->Chip(), chipsLeft);

    // Time goes by a second at a time until the question shows, for 90 rounds at most. Running out
    // of rounds fails nothing here; the wait for the menu below does that.
    for (int second = 0; second < 90 && !MenuManager::IsMenuShowing(Menus::SitBack); ++second) Skip(1);
    // Going back must not dismiss the question, so the same menu is awaited right after.
    Back();
    WaitForMenu(Menus::SitBack);
    Advance(1.5);
    // The notice of the missed turn makes way for the question's title, and lies on none of the dimmed far seat's
    // words above it.
    ASSERT_TRUE(IsShown("toast"));
    const QRectF notice = Scene::CanvasBounds(Find("toast"));
    EXPECT_FALSE(notice.intersects(Scene::CanvasBounds(Find("SitBack/PopupPanel"))));
    for (const QString part : {"SeatFar/Photo", "SeatFar/NamePlate"}) {
        // A part of the far seat that is not found is passed over, so the check holds for
        // whichever of the two are there.
        if (const QQuickItem* item = Find(part)) {
            EXPECT_FALSE(notice.intersects(Scene::CanvasBounds(item))) << part.toStdString();
        }
    }
    Screenshot("lobby-sit-back");
    Tap("SitBackButton");
    WaitForMenu(Menus::GameTable);
    EXPECT_FALSE(GamePlayControl::CurrentGame()->IsOnSitback());
}

// A gift whose picture does not come, or comes to nothing, stops waiting for it, offers to load it again, and can be
// sent all the same.
TEST_F(TableScreens, AGiftWhosePictureDoesNotComeOffersToLoadItAgain) {
    using PICTURE_STATE = lobby::GiftStoreItem::PICTURE_STATE;
    // The faults take the start of a path, so this one entry covers the pictures of all the gifts.
    const QString pictures = "/pictures/art/gifts/";
    // Turns of two minutes outlast the waits below, so no missed turn comes between.
    server.Get<devserver::TablesFeature>().script.turnMs = 120'000;
    // The hold is in place before signing in, so that no gift picture can arrive ahead of it.
    server.faults.heldHttpPaths = {pictures};
    SignIn();
    QuickPlayRequest(GAME_TYPES::SOLO, JoinPath::quick_play_from_lobby).Send();
    WaitFor("SeatRight/Gift", 60);
    Tap("SeatRight/Gift");
    WaitForMenu(Menus::GiftStore);
    lobby::GiftStoreItem* tea = All<lobby::GiftStoreItem>().first();
    const auto expectFailedForm = [&] {
        for (lobby::GiftStoreItem* gift : All<lobby::GiftStoreItem>()) {
            EXPECT_FALSE(Scene::FindByName(gift, "Waiting")->isVisible());
            EXPECT_TRUE(Scene::FindByName(gift, "Retry")->isVisible());
        }
    };
    // A server that never answers is given the web requests' own time.
    Skip(5);
    // Five seconds in, the picture still counts as on its way; the failure may take up to 20
    // seconds more.
    EXPECT_TRUE(Scene::FindByName(tea, "Waiting")->isVisible());
    WaitFor([&] { return tea->PictureState() == PICTURE_STATE::FAILED; }, "the unanswered picture to fail", 20);
    expectFailedForm();

    // The hold goes so that the retry gets an answer, and that answer is now a 404. This covers
    // the second way to fail: a prompt refusal after a silence.
    server.faults.heldHttpPaths.clear();
    server.faults.httpErrors[pictures] = 404;
    Tap(Scene::FindByName(tea, "Retry"));
    WaitFor([&] { return tea->PictureState() == PICTURE_STATE::FAILED; }, "the missing picture to fail");
    Advance(0.3);
    // Just the first gift was tried again, but all are checked: the others must still stand failed
    // from the first round.
    expectFailedForm();
    Screenshot("lobby-gifts-failed");

    server.faults.httpErrors.remove(pictures);
    Tap(Scene::FindByName(tea, "Retry"));
    WaitFor([&] { return tea->PictureState() == PICTURE_STATE::SHOWN; }, "the picture on a third try");
    EXPECT_FALSE(Scene::FindByName(tea, "Retry")->isVisible());
    EXPECT_FALSE(tea->IsOn()) << "loading again chooses nothing";
    // This first tap on the gift itself chooses it; the taps on its retry button must have left it
    // unchosen.
    Tap(tea);
    Tap("Send");
    WaitFor([&] { return !server.Received("sendgift").empty(); }, "the gift sent");
    EXPECT_EQ(server.Received("sendgift").front().Get<int>("giftId"), tea->Gift()->Id());
}

TEST_F(TableScreens, TheInformationLinesNeverLieOverEachOtherUnderADimmer) {
    server.Get<devserver::TablesFeature>().script.turnMs = 60'000;
    SignIn();
    QuickPlayRequest(GAME_TYPES::BIDDING, JoinPath::quick_play_from_lobby).Send();
    WaitFor("SeatRight/Gift", 60);
    // What of each shown line lies inside its rotator's window.
    const auto drawnParts = [&] {
        std::vector<std::pair<QString, QRectF>> parts;
        for (const char* name : {"TableInfo/FirstLine", "TableInfo/SecondLine"}) {
            auto* rotator = Get<InfoRotator>(name);
            if (!rotator->isVisible()) continue;
            const QRectF window = rotator->mapRectToScene(rotator->boundingRect());
            for (const RotatorItem* entry : rotator->Items()) {
                const QQuickItem* line = entry->Item();
                if (!line || !line->isVisible() || line->opacity() == 0) continue;
                // A line on its way in or out reaches beyond the window. Cutting it to the window
                // keeps the hidden remainder from counting as an overlap.
                const QRectF part = line->mapRectToScene(line->boundingRect()) & window;
                // Slivers of half a unit or less are taken for rounding at the window's edge, not
                // for something drawn.
                if (part.width() > 0.5 && part.height() > 0.5)
                    parts.emplace_back(Texts(const_cast<QQuickItem*>(line)).join(' '), part);
            }
        }
        return parts;
    };
    // Samples the lines every tenth of a second, so ten seconds give about a hundred looks and a
    // clash in the middle of a turn is caught. The assertion leaves just this lambda, so after a
    // failure the test goes on to its next stage.
    const auto expectApart = [&](const QString& when, double seconds) {
        for (double passed = 0; passed < seconds; passed += 0.1) {
            Advance(0.1);
            const auto parts = drawnParts();
            // Pairs each part with the later ones: three parts are compared as 0 with 1, 0 with 2
            // and 1 with 2.
            for (size_t first = 0; first < parts.size(); ++first) {
                for (size_t second = first + 1; second < parts.size(); ++second) {
                    const QRectF both = parts[first].second & parts[second].second;
                    ASSERT_FALSE(both.width() > 0.5 && both.height() > 0.5)
                        << when.toStdString() << ": \"" << parts[first].first.toStdString() << "\" over \""
                        << parts[second].first.toStdString() << '"';
                }
            }
        }
    };
    expectApart("at the table", 10);
    Tap("SideMenu");
    expectApart("beside the side menu", 5);
    Tap("GameTableMenu/Leave");
    WaitForMenu(Menus::InfoBox);
    expectApart("under the leave question", 10);
    // Sampling goes on straight after the tap, without waiting for the menu, so that the fading
    // itself is watched.
    Tap("InfoBox/Cancel");
    expectApart("as the question fades", 3);
    Back();
    WaitForMenu(Menus::GameTable);
    Tap("Chat");
    WaitForMenu(Menus::PublicChat);
    expectApart("under the chat", 5);
    // A change of language fills every line again while they turn.
    const QString language = Localization::LanguageCode();
    Localization::SetLanguageCode(language == "english" ? "turkish" : "english");
    expectApart("under the chat, in the other language", 5);
    Localization::SetLanguageCode(language);
    Back();
    expectApart("back at the table", 10);
}

TEST_F(TableScreens, TheInformationLinesTurnAtATap) {
    server.Get<devserver::TablesFeature>().script.turnMs = 60'000;
    SignIn();
    QuickPlayRequest(GAME_TYPES::SOLO, JoinPath::quick_play_from_lobby).Send();
    WaitFor("SeatRight/Gift", 60);
    const std::pair<const char*, const char*> rotators[] = {{"TableInfo/SecondLine", "TableInfo/NextInfo"},
                                                            {"SeatRight/Details", "SeatRight/NextLine"}};
    for (const auto& [name, button] : rotators) {
        auto* rotator = Get<InfoRotator>(name);
        // The item is remembered before the tap, because the check is that another one has taken
        // its place, whichever that is.
        const QQuickItem* shown = rotator->CurrentItem()->Item();
        Tap(button);
        Advance(0.5);
        EXPECT_NE(rotator->CurrentItem()->Item(), shown) << name;
    }
    // The turn gets time to finish before the picture is taken.
    Advance(1.5);
    Screenshot("table-info-turned");
}

// The first line turns between the table's prize and its pot, and each names its figure before it, in every shape.
TEST_F(TableScreens, EachInformationLineSaysWhatItsFigureIs) {
    server.Get<devserver::TablesFeature>().script.turnMs = 60'000;
    SignIn();
    QuickPlayRequest(GAME_TYPES::SOLO, JoinPath::quick_play_from_lobby).Send();
    WaitFor("SeatRight/Gift", 60);
    auto* firstLine = Get<InfoRotator>("TableInfo/FirstLine");
    // The path of a whole line, the path of the label in it, and the key of the text that the
    // label must show.
    struct Line {
        const char* path;
        const char* name;
        const char* key;
    };
    const Line lines[] = {{"TableInfo/PrizeLine", "TableInfo/PrizeName", "GAME_RESULT.REWARD"},
                          {"TableInfo/PotLine", "TableInfo/PotName", "GAME_RESULT.JACKPOT"}};
    for (const auto& [path, name, key] : lines) {
        const QQuickItem* label = Find(name);
        ASSERT_TRUE(label) << name;
        // The rotator turns by itself, so the test waits up to 15 seconds for this line to come
        // round. The label's parent is the item that the rotator holds.
        WaitFor([&] { return firstLine->CurrentItem()->Item() == label->parentItem(); }, path, 15);
        EXPECT_EQ(TextOf(name), Text(key).toStdString());
        ExpectReadableInEveryShape(*this, path);
        for (const QSize shape : everyShape) {
            Resize(shape);
            Advance(0.1);
            // Two pictures are enough for the eye, the first shape and the last. The file is named
            // after the last part of the path: TableInfo/PrizeName gives table-info-PrizeName and
            // the width.
            if (shape == everyShape.front() || shape == everyShape.back())
                Screenshot(QString("table-info-%1-%2").arg(QString(name).section('/', -1)).arg(shape.width()));
            // The name, the amount and the pot's tricks stand side by side.
            QList<QRectF> parts;
            for (const QQuickItem* part : label->parentItem()->childItems()) {
                // Hidden children and those without width take up no room on the line, so they are
                // left out.
                if (part->isVisible() && part->width() > 0) parts.append(Scene::CanvasBounds(part));
            }
            for (qsizetype one = 0; one < parts.size(); ++one) {
                for (qsizetype other = one + 1; other < parts.size(); ++other)
                    EXPECT_FALSE(parts[one].intersects(parts[other])) << name << " " << shape.width();
            }
        }
        // The window goes back to 1280 by 720 and settles, so the next line is not awaited in the
        // last shape of the list.
        Resize({1280, 720});
        SettleAfterResize();
    }
}

TEST_F(TableScreens, AGiftTooDearLeadsToTheStoresOffers) {
    SignIn();
    QuickPlayRequest(GAME_TYPES::SOLO, JoinPath::quick_play_from_lobby).Send();
    WaitFor("SeatRight/Gift", 60);
    // The purse shrinks once the player is seated, on the server's side. The wait below lets the
    // client learn of it before the gift store opens.
    server.Player().SetVariables({{"coin", 1.0}});
    WaitFor([] { return GameManager::Account()->Chip() == 1; }, "the empty purse");
    Tap("SeatRight/Gift");
    WaitForMenu(Menus::GiftStore);
    Tap(All<lobby::GiftStoreItem>().first());
    Tap("BuyForOne");
    WaitForMenu(Menus::Store);
    // Sending a gift that costs more than the one chip left must open the store, and on its offers
    // tab.
    EXPECT_EQ(Get<store::StoreMenu>("Store")->CurrentTab(), store::StoreMenu::TABS::EXCLUSIVE_OFFER);
}

TEST_F(TableScreens, ChoosesAnOfflineGameAndLeavesByTheSideMenu) {
    // Offline play is reached without an account, so the app is started but nobody signs in.
    StartApp();
    Tap("Offline");
    WaitForMenu(Menus::OfflineGameSelection);
    Tap("Slider");
    EXPECT_GT(Get<Slider>("Slider")->Value(), 0);
    Tap("Discard");
    // Before the slider is tapped again the target reads 21 and -21; after that tap the game
    // starts with 51 as its upper finishing score.
    EXPECT_EQ(TextOf("OfflineGameSelection/Target"), Text("OFFLINE.TARGET_SCORES", {"21", "-21"}).toStdString());
    Tap("Slider");
    Screenshot("lobby-offline-selection");
    Tap("Start");
    WaitForMenu(Menus::GameTable);
    EXPECT_EQ(GamePlayControl::CurrentGame()->GameMode(), GAME_TYPES::DISCARD);
    EXPECT_EQ(GameManager::OfflineGameController()->FinishScoreMax(), 51);
    WaitFor("BidSelection", 30);
    Advance(0.3);
    Screenshot("table-offline-discard-bid");

    // At the table, going back opens the side menu instead of leaving the game.
    Back();
    WaitForMenu(Menus::GameTableMenu);
    EXPECT_TRUE(IsShown("GameTableMenu/singleCardAutoplay"));
    Screenshot("table-side-menu-offline");
    Tap("GameTableMenu/NewGame");
    WaitForMenu(Menus::OfflineGameSelection);
    // Asking for a new game opens the selection with the running game's kind still chosen. Going
    // back from there returns to the table.
    EXPECT_TRUE(Get<Toggle>("Discard")->IsOn());
    Back();
    WaitForMenu(Menus::GameTable);

    Tap("SideMenu");
    Tap("GameTableMenu/Leave");
    Tap("InfoBox/Ok");
    // Without an account there is no lobby to return to, so leaving ends at the login screen.
    WaitForMenu(Menus::Login);
}

}  // namespace
}  // namespace tessel
