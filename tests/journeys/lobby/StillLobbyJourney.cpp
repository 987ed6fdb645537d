#include <QQmlListReference>

#include "journeys/lobby/LobbyJourney.h"
#include "platform/scene/animation/Curves.h"
#include "platform/scene/widgets/Label.h"
#include "platform/scene/widgets/Picture.h"
#include "platform/system/Clock.h"
#include "rewards/fortune_wheel/FortuneWheelBtn.h"
#include "ui/dialogs/InfoBoxArgs.h"

namespace tessel::lobby {

namespace {

/// What the template's texts under an item draw now, which may lag behind what their labels hold.
QStringList DrawnTexts(QQuickItem* root) {
    QStringList texts;
    for (const QQuickItem* item : root->findChildren<QQuickItem*>())
        if (item->inherits("QQuickText") && item->isVisible()) texts.append(item->property("text").toString());
    return texts;
}

/// What each picture of a screen holds for drawing, hidden or not.
std::map<const Picture*, qint64> HeldBytes(const QQuickItem* screen) {
    std::map<const Picture*, qint64> held;
    for (const Picture* picture : screen->findChildren<Picture*>()) held[picture] = picture->HeldTextureBytes();
    return held;
}

qint64 Sum(const std::map<const Picture*, qint64>& held) {
    qint64 sum = 0;
    for (const auto& [picture, bytes] : held) sum += bytes;
    return sum;
}

/// The share of the wheel's loop that its turn takes: the rest of the loop it rests.
double TurnShare(const ClipAnimator& motion) {
    const QQmlListReference clips(const_cast<ClipAnimator*>(&motion), "clips");
    for (qsizetype clip = 0; clip < clips.count(); ++clip) {
        if (clips.at(clip)->property("name") != "Spinning") continue;
        const QQmlListReference parts(clips.at(clip), "parts");
        for (qsizetype at = 0; at < parts.count(); ++at) {
            const QObject* track = parts.at(at);
            const QList<qreal> times = track->property("times").value<QList<qreal>>();
            if (track->property("name") == "rotation" && times.size() == 2) return times[1];
        }
    }
    return 1;
}

/// The angle that the wheel's loop gives at its present moment: one eased turn, then rest.
double TurnedAt(const ClipAnimator& motion) {
    const double share = TurnShare(motion);
    return 360 * Eased(Ease::InOutSine, float(std::min(motion.NormalizedTime() / share, 1.0)));
}

/// How far apart two angles lie, the short way round.
double AngleBetween(double first, double second) {
    const double apart = std::fmod(std::abs(first - second), 360.0);
    return std::min(apart, 360 - apart);
}

}  // namespace

LobbyJourney::TurningWheel LobbyJourney::EnterLobbyWithTheWheelTurning() {
    server.Player().SetVariables({{"next_spin_time", Clock::UtcMs() - 1000}});
    EnterLobby();
    auto* wheel = Require(All<rewards::FortuneWheelBtn>().value(0), "The lobby's wheel button");
    return {*qvariant_cast<ClipAnimator*>(wheel->property("spinAnimator")),
            *qvariant_cast<QQuickItem*>(wheel->property("wheelImg"))};
}

void LobbyJourney::SkipToTheWheelsTurn(const ClipAnimator& motion) {
    Skip(0.2);
    WaitFor([&] { return motion.NormalizedTime() < 0.02; }, "the wheel's next turn", 15);
}

// A window draws a frame only where something changed, so a still screen costs nothing but its countdowns.

TEST_F(LobbyJourney, AStillLoginScreenDrawsNothing) {
    StartApp();
    WaitForMenu(Menus::Login);
    Skip(2);
    EXPECT_EQ(FramesDrawnOver(4), 0);
}

TEST_F(LobbyJourney, AStillLobbyDrawsOnlyWhenACountdownShowsAnotherSecond) {
    EnterLobby();
    // The wheel button rocks once after the lobby comes, and then rests.
    Skip(4);
    const QString offerBefore = QString::fromStdString(TextOf("OfferBanner"));
    const QString wheelBefore = QString::fromStdString(TextOf("FortuneWheelBtn_General"));
    constexpr int seconds = 6;
    const int frames = FramesDrawnOver(seconds);
    // The offer and the wheel's next spin count down in whole seconds, each on its own beat.
    EXPECT_NE(QString::fromStdString(TextOf("OfferBanner")), offerBefore);
    EXPECT_NE(QString::fromStdString(TextOf("FortuneWheelBtn_General")), wheelBefore);
    EXPECT_GE(frames, seconds);
    EXPECT_LE(frames, 2 * seconds + 2);
}

TEST_F(LobbyJourney, AHiddenScreenDrawsNothingWhileTheLobbyRests) {
    EnterLobby();
    Tap("StoreBtn");
    WaitForMenu(Menus::Store);
    Back();
    WaitForMenu(Menus::MainLobby);
    Skip(4);
    EXPECT_LE(FramesDrawnOver(6), 2 * 6 + 2) << "the store's rows and offers rest once it is hidden";
}

TEST_F(LobbyJourney, TheLobbysCountdownsDrawNothingBeneathTheStoreAndShowTheirSecondOnReturn) {
    EnterLobby();
    Skip(4);
    Tap("StoreBtn");
    WaitForMenu(Menus::Store);
    // The chips have no countdown of their own; the offer, the wheel's next spin and the players online change beneath.
    Tap("ChipsTab");
    Skip(2);
    const QString offerBefore = QString::fromStdString(TextOf("OfferBanner"));
    EXPECT_EQ(FramesDrawnOver(12), 0) << "the store hides the whole lobby";
    EXPECT_NE(QString::fromStdString(TextOf("OfferBanner")), offerBefore) << "the offer counts down all the same";
    Back();
    WaitForMenu(Menus::MainLobby);
    Step();
    for (const QString& place : {QString("OfferBanner"), QString("FortuneWheelBtn_General"), QString("OnlineCount")}) {
        const QStringList drawn = DrawnTexts(WaitFor(place));
        for (const Label* label : All<Label>(WaitFor(place))) {
            if (!label->isVisible() || label->Text().isEmpty()) continue;
            EXPECT_TRUE(drawn.contains(label->property("shownText").toString())) << label->Text().toStdString();
        }
    }
}

TEST_F(LobbyJourney, TheLobbysCountdownsDrawNothingBeneathAPopupsPanelAndShowTheirSecondOnReturn) {
    EnterLobby();
    Skip(4);
    // The settings leave the lobby's edges in view. At 16:9 the countdowns of the offer and the wheel's next spin lie
    // beneath their panel; on other shapes one may lie beside it, and that one goes on drawing its seconds.
    Tap("SettingsBtn");
    WaitForMenu(Menus::Settings);
    Skip(2);
    std::map<const Label*, QString> before;
    for (const QString place : {"OfferBanner", "FortuneWheelBtn_General"}) {
        for (const Label* label : All<Label>(WaitFor(place))) {
            if (label->isVisible()) before[label] = label->Text();
        }
    }
    const QString wheelBefore = QString::fromStdString(TextOf("FortuneWheelBtn_General"));
    const int frames = FramesDrawnOver(6);
    // The countdowns are the texts that changed; each is judged by the part of the window that its text takes.
    int beneath = 0, beside = 0;
    for (const auto& [label, text] : before) {
        if (label->Text() == text) continue;
        ++(Stage::Current().IsCovered(*label, label->DrawnArea()) ? beneath : beside);
    }
    ASSERT_GT(beneath + beside, 0) << "the countdowns count down";
    if (beside == 0) {
        EXPECT_EQ(frames, 0) << "a countdown beneath the panel draws";
    } else {
        EXPECT_GT(frames, 0) << "a countdown beside the panel shows its seconds";
    }
    EXPECT_NE(QString::fromStdString(TextOf("FortuneWheelBtn_General")), wheelBefore) << "the wheel counts down";
    Back();
    WaitForMenu(Menus::MainLobby);
    Step();
    for (const Label* label : All<Label>(WaitFor("FortuneWheelBtn_General"))) {
        if (!label->isVisible() || label->Text().isEmpty()) continue;
        EXPECT_TRUE(DrawnTexts(WaitFor("FortuneWheelBtn_General")).contains(label->property("shownText").toString()))
            << label->Text().toStdString();
    }
}

// The navigator keeps every screen it has loaded, and a screen that is left keeps its pictures' pixels while the hidden
// pictures' budget holds: shown again, it draws none of them. The store covers the lobby without leaving it.
TEST_F(LobbyJourney, AScreenLeftKeepsItsPicturesAndShowsThemOnReturnWithoutDrawingThem) {
    const auto drawings = [](Menus menu) {
        std::map<const Picture*, int> drawn;
        for (const Picture* picture : MenuManager::GetMenu(menu)->findChildren<Picture*>())
            drawn[picture] = picture->Drawings();
        return drawn;
    };
    // A few small pictures draw again for their own reasons, as a tab's icon whose tint follows the tab: what
    // matters is that the screen's pixels, its large pictures among them, wait for it.
    const auto expectKept = [&](Menus menu, const std::map<const Picture*, qint64>& shown) {
        Skip(1);
        Draw();
        EXPECT_GT(Sum(HeldBytes(MenuManager::GetMenu(menu))), Sum(shown) * 9 / 10)
            << EnumName(menu).toStdString() << " keeps its pixels";
        EXPECT_LE(Picture::KeptHiddenBytes(), Picture::HiddenBudgetBytes());
    };
    const auto expectShownAsKept = [&](Menus menu, const std::map<const Picture*, int>& drawn) {
        Draw();
        qint64 drawnAgain = 0;
        for (const auto& [picture, bytes] : HeldBytes(MenuManager::GetMenu(menu))) {
            if (!drawn.contains(picture) || drawn.at(picture) != picture->Drawings()) drawnAgain += bytes;
        }
        EXPECT_LT(drawnAgain, Sum(HeldBytes(MenuManager::GetMenu(menu))) / 10)
            << EnumName(menu).toStdString() << " draws its pictures again";
    };

    EnterLobby();
    Tap("StoreBtn");
    WaitForMenu(Menus::Store);
    Skip(2);
    Draw();
    const std::map<const Picture*, qint64> store = HeldBytes(MenuManager::GetMenu(Menus::Store));
    const std::map<const Picture*, int> storeDrawn = drawings(Menus::Store);
    EXPECT_GT(Sum(store), 1 << 20);
    Back();
    WaitForMenu(Menus::MainLobby);
    expectKept(Menus::Store, store);
    Tap("StoreBtn");
    WaitFor([] { return MenuManager::IsMenuShowing(Menus::Store); }, "the store");
    expectShownAsKept(Menus::Store, storeDrawn);
    Back();
    WaitForMenu(Menus::MainLobby);

    Skip(2);
    Draw();
    const std::map<const Picture*, qint64> lobby = HeldBytes(MenuManager::GetMenu(Menus::MainLobby));
    const std::map<const Picture*, int> lobbyDrawn = drawings(Menus::MainLobby);
    Tap("Game_BIDDING/QuickPlay");
    WaitForMenu(Menus::GameTable);
    expectKept(Menus::MainLobby, lobby);
    Tap("TopPanel/Leave");
    WaitFor([this] { return IsShown("InfoBox/Ok") || MenuManager::CurrentMenu() == Menus::MainLobby; }, "the way out");
    if (IsShown("InfoBox/Ok")) Tap("InfoBox/Ok");
    WaitFor([] { return MenuManager::IsMenuShowing(Menus::MainLobby); }, "the lobby");
    expectShownAsKept(Menus::MainLobby, lobbyDrawn);
}

// The wheel's turn draws a frame in every step: what that frame does about the lobby's pictures must not grow with the
// lobby. Only the pictures beneath what moved are looked at, the wheel's own.
TEST_F(LobbyJourney, TheTurningWheelIsTheOnlyPictureThatItsFramesLookAt) {
    const auto [motion, picture] = EnterLobbyWithTheWheelTurning();
    Skip(2);
    SkipToTheWheelsTurn(motion);
    FramesDrawnOver(0);
    const qsizetype shown = std::ranges::count_if(
        All<Picture>(), [](const Picture* picture) { return picture->isVisible() && picture->HeldTextureBytes() > 0; });
    ASSERT_GT(shown, 50) << "the lobby shows its pictures";
    int most = 0;
    for (int frame = 0; frame < 30; ++frame) {
        ASSERT_EQ(FramesDrawnOver(frameSeconds), 1) << "the wheel turns in every step";
        most = std::max(most, Picture::LookedAtInLastFrame());
    }
    EXPECT_LE(most, 1) << "pictures looked at in one frame, of " << shown << " shown";
}

// A lobby that waits with a spin draws the eye to its wheel, which gives one whole turn and then rests for the most
// part of its loop: each frame of the software renderer walks the whole lobby, so a wheel that never stopped kept a
// still lobby at 3 % of a core. A window steps its frame loop some 60 times a second, the journeys 30; the turn only
// decorates a lobby that waits, so it moves 30 times a second whatever the window's rate, each step showing the moment
// that its clip has reached.
TEST_F(LobbyJourney, TheWaitingWheelTurnsThirtyTimesASecondAndRestsBetweenItsTurns) {
    const auto [motion, picture] = EnterLobbyWithTheWheelTurning();
    ASSERT_TRUE(motion.IsInState("Spinning")) << "a spin waits, so the wheel turns";
    Skip(2);
    constexpr double windowStep = 1.0 / 60;
    const double loop = motion.ClipLength("Spinning");
    const double timeBefore = motion.NormalizedTime();
    int frames = 0, moves = 0, movesInARow = 0, stillSteps = 0, longestStill = 0;
    bool movedBefore = false;
    double angle = picture.rotation();
    for (int step = 0; step < std::lround(2 * loop / windowStep); ++step) {
        frames += FramesDrawnOver(windowStep, windowStep);
        const bool moved = picture.rotation() != std::exchange(angle, picture.rotation());
        moves += moved;
        movesInARow += moved && std::exchange(movedBefore, moved);
        movedBefore = moved;
        stillSteps = moved ? 0 : stillSteps + 1;
        longestStill = std::max(longestStill, stillSteps);
        ASSERT_LT(AngleBetween(picture.rotation(), TurnedAt(motion)), 1e-2) << "the wheel shows where its clip has got";
    }
    EXPECT_GT(moves, 2 * 30) << "the wheel turns in each loop";
    EXPECT_EQ(movesInARow, 0) << "the wheel is drawn at every step of the window";
    EXPECT_GE(longestStill * windowStep, 0.6 * loop) << "the wheel rests between its turns";
    // The offer's countdown and the players online draw a few frames of their own.
    EXPECT_LE(frames, moves + 2 * loop + 4) << "something else keeps the lobby drawing";
    const double passed = std::fmod(motion.NormalizedTime() - timeBefore + 1, 1.0);
    EXPECT_LT(std::min(passed, 1 - passed), 1e-3) << "two loops take twice the loop's length";
}

TEST_F(LobbyJourney, TheTurningWheelDrawsNothingBeneathTheStoreOrAPopupsPanelAndTurnsOnWhereItHasGot) {
    const auto [motion, picture] = EnterLobbyWithTheWheelTurning();
    ASSERT_TRUE(motion.IsInState("Spinning")) << "a spin waits, so the wheel turns";
    SkipToTheWheelsTurn(motion);
    EXPECT_GE(FramesDrawnOver(1), 20) << "the wheel turns in the lobby";
    // The store hides the whole lobby. The settings' panel lies over the wheel at 16:9; on other shapes the wheel may
    // lie beside it, and then it goes on turning in sight.
    for (const auto& [button, screen] :
         {std::pair{"StoreBtn", Menus::Store}, std::pair{"SettingsBtn", Menus::Settings}}) {
        Tap(button);
        WaitForMenu(screen);
        // The store's chips have no countdown of their own.
        if (screen == Menus::Store) Tap("ChipsTab");
        Skip(2);
        SkipToTheWheelsTurn(motion);
        const bool isBeneath = Stage::Current().IsCovered(picture);
        if (screen == Menus::Store) {
            EXPECT_TRUE(isBeneath) << "the store hides the wheel";
        }
        const double turnedBefore = picture.rotation();
        const float timeBefore = motion.NormalizedTime();
        // Within the turn.
        const int frames = FramesDrawnOver(1.2);
        if (isBeneath) {
            EXPECT_EQ(frames, 0) << "the wheel turns beneath " << button;
            EXPECT_EQ(picture.rotation(), turnedBefore);
        } else {
            EXPECT_GE(frames, 20) << "the wheel beside " << button << " turns in sight";
            EXPECT_NE(picture.rotation(), turnedBefore);
        }
        EXPECT_NE(motion.NormalizedTime(), timeBefore) << "the wheel's time stands still beneath " << button;
        Back();
        WaitForMenu(Menus::MainLobby);
        Step();
        EXPECT_LT(AngleBetween(picture.rotation(), TurnedAt(motion)), 1) << "back from " << button;
        const QPointF middle = picture.mapToScene(QPointF(picture.width() / 2, picture.height() / 2));
        const QPointF home = picture.parentItem()->mapToScene(
            QPointF(picture.x() + picture.width() / 2, picture.y() + picture.height() / 2));
        EXPECT_LT(QLineF(middle, home).length(), 1) << "the wheel turns about its own middle, in its door";
    }
}

// A popup's panel hides what lies wholly beneath it, and its dimmer hides nothing: a turning icon beneath a message's
// panel asks for no frame, and one beside the panel turns in sight.
TEST_F(LobbyJourney, ATurningIconBeneathAPopupsPanelAsksForNoFrameAndBesideItTurnsOn) {
    EnterLobby();
    // The wheel button rocks once after the lobby comes, and then rests.
    Skip(4);
    for (const auto& [place, isBeneath] :
         {std::pair{"anchors.centerIn: parent", true}, std::pair{"x: 20; y: 20", false}}) {
        QQuickItem* icon = Place<QQuickItem>(QByteArray("Item { width: 80; height: 62; ") + place + R"(
            Picture { id: art; objectName: "TurningIcon"; anchors.fill: parent; source: "games/wheel" }
            ClipAnimator {
                defaultClip: "Turn"
                Clip { name: "Turn"; seconds: 2.4; loop: true; Track { target: art; name: "rotation"; values: [0, 360]; ease: "Linear" } }
            }
        })");
        const QQuickItem& art = *Require(icon->childItems().value(0), "the turning picture");
        MenuManager::ShowInfoBox(InfoBoxArgs("Tessel", "Tessel"));
        WaitForMenu(Menus::InfoBox);
        Skip(2);
        EXPECT_EQ(Stage::Current().IsCovered(art), isBeneath) << place;
        const double turned = art.rotation();
        const int frames = FramesDrawnOver(3);
        if (isBeneath) {
            // The offer's countdown beside the panel shows its seconds.
            EXPECT_LE(frames, 2 * 3 + 2) << "the icon beneath the panel asks for frames";
            EXPECT_EQ(art.rotation(), turned) << "the icon beneath the panel is turned";
        } else {
            EXPECT_GE(frames, 20) << "the icon beside the panel turns in sight";
            EXPECT_NE(art.rotation(), turned);
        }
        Screenshot(QString("lobby-turning-icon-") + (isBeneath ? "beneath" : "beside") + "-a-message");
        Tap("InfoBox/Ok");
        WaitForMenu(Menus::MainLobby);
        icon->setVisible(false);
        icon->deleteLater();
    }
}

}  // namespace tessel::lobby
