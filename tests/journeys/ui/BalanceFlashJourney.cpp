/*
 * Walks through the screens that show balances in their header, at each window shape, and measures
 * on the canvas what the balance flashes lie over. The test signs in once; for each shape it
 * follows a screen's taps, lets the screen settle and hands over to the flash check. That check
 * changes both balances on the server, moves time on in small slices and gathers what it finds
 * over all of them, so that one failure names everything covered. Each round has to end in the
 * lobby, because the next screen's taps start from there.
 */
#include "platform/scene/Scene.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Label.h"
#include "support/Journey.h"
#include "support/ShownTexts.h"
#include "ui/header/IAPBtnFeature.h"
#include "ui/navigation/MenuManager.h"

namespace tessel {
namespace {

/// A screen with balances in its header, and the touches that lead there from the lobby.
struct HeaderScreen {
    const char* name;
    Menus menu;
    // Played in order from the lobby, and empty for the lobby itself. A leading '>' or '?' is an
    // instruction to the loop that plays them and is stripped before the path is tapped.
    QStringList taps;
};

class BalanceFlashJourney : public Journey {
protected:
    // The walk goes up to the root because opacity() gives an item's own value only: a label at 1
    // inside a panel at 0 is not drawn, and only its ancestors tell so.
    static bool IsDrawn(const QQuickItem* item) {
        for (; item; item = item->parentItem()) {
            if (!item->isVisible() || item->opacity() <= 0) return false;
        }
        return true;
    }

    /// What a flash that shows lies over on the screen in front: the letters of any text and any control but its own
    /// balance's pill, whose amount must stay readable too.
    QStringList CoveredBy(const QQuickItem* flash) {
        const QRectF plate = Scene::CanvasBounds(Require(flash->findChild<QQuickItem*>("FlashPlate"), "its plate"));
        const QQuickItem* balance = flash->parentItem();
        QStringList covered;
        for (QQuickItem* item : All<QQuickItem>(MenuManager::GetMenu(MenuManager::CurrentMenu()))) {
            // The flash's own plate and text would otherwise count as covered by it.
            if (item == flash || flash->isAncestorOf(item) || !IsDrawn(item)) continue;
            if (const auto* label = qobject_cast<const Label*>(item)) {
                if (!label->Text().trimmed().isEmpty() && plate.intersects(LinesOf(label))) covered << label->Text();
            } else if (qobject_cast<const Button*>(item) && !balance->isAncestorOf(item)) {
                if (plate.intersects(Scene::CanvasBounds(item))) covered << item->objectName();
            }
        }
        return covered;
    }

    /// Changes both balances and follows their flashes to their end.
    void ExpectFlashesCoverNothing(const char* screen) {
        const qint64 chips = server.Player().Number("coin");
        const qint64 money = server.Player().Number("tessel_money");
        // One balance rises and the other falls, so both directions are flashed. The new values
        // build on those just read, so every visit brings a real change.
        server.Player().SetVariables({{"coin", double(chips + 250000)}, {"tessel_money", double(money - 3)}});
        const QString where = QString("%1 at %2x%3").arg(screen).arg(Window().width()).arg(Window().height());
        int seen = 0;
        QStringList covered;
        bool isInside = true;
        // 24 steps of 0.1 make 2.4 seconds. The picture at step 7 is taken after eight advances,
        // 0.8 seconds in.
        for (int step = 0; step < 24; ++step) {
            Advance(0.1);
            if (step == 7) Screenshot(QString("flash-%1-%2").arg(screen).arg(Window().width()));
            for (QQuickItem* flash : FindAll("BalanceFlash")) {
                // Flashes that are fully transparent or belong to something other than a header
                // balance are left out here, before they are counted as seen.
                if (!qobject_cast<IAPBtnFeature*>(flash->parentItem()) || flash->opacity() <= 0) continue;
                ++seen;
                for (const QString& part : CoveredBy(flash)) {
                    if (!covered.contains(part)) covered << part;
                }
                isInside = isInside && Scene::CanvasBounds(Window().contentItem()).contains(Scene::CanvasBounds(flash));
            }
        }
        // Without this, the two checks below would pass when no flash had shown at all.
        EXPECT_GT(seen, 0) << where.toStdString();
        EXPECT_THAT(covered, testing::IsEmpty()) << where.toStdString();
        EXPECT_TRUE(isInside) << where.toStdString();
    }
};

TEST_F(BalanceFlashJourney, AHeadersFlashStaysClearOfThePageBelowItInEveryShape) {
    const std::vector<HeaderScreen> screens{
        {"lobby", Menus::MainLobby, {}},
        {"buddies", Menus::Socilazing, {"BuddiesBtn"}},
        {"store", Menus::Store, {"StoreBtn"}},
        {"missions", Menus::Missions, {"MainLobby/Missions"}},
        {"rewards", Menus::GroupedReward, {"RewardsBtn"}},
        {"leaderboard", Menus::Leaderboard, {"LeaderboardBtn"}},
        {"tables", Menus::RoomSelection, {">Game_BIDDING/SelectTable"}},
        {"football", Menus::FootballBets, {">FootballBetsBtn"}},
        {"knockout", Menus::KnockOutMap, {">Knockout", "?KnockoutRules/Understood"}},
    };
    SignIn();
    Skip(3);
    for (const QSize shape : everyShape) {
        Resize(shape);
        for (const HeaderScreen& screen : screens) {
            // A copy, since remove() below changes the string itself and the table is used again
            // for the next shape.
            for (QString tap : screen.taps) {
                // Those on the lobby's shelf are scrolled into sight first.
                if (tap.startsWith('>')) Reveal(tap.remove(0, 1));
                // The rules that only a first visit shows.
                if (tap.startsWith('?')) {
                    Advance(0.5);
                    // The mark is stripped within this call, so the path is ready for the tap
                    // below. When the control is not shown, only this tap is skipped and the
                    // screen's remaining ones still follow.
                    if (!IsShown(tap.remove(0, 1))) continue;
                }
                Tap(tap);
            }
            WaitForMenu(screen.menu);
            Advance(1);
            ExpectFlashesCoverNothing(screen.name);
            // The back key would raise the quit question here instead of leading to another
            // screen.
            if (screen.menu == Menus::MainLobby) continue;
            Back();
            WaitForMenu(Menus::MainLobby);
            Advance(0.5);
        }
    }
}

}  // namespace
}  // namespace tessel
