#include "app/GameManager.h"
#include "app/toasts/InGameNotification.h"
#include "devserver/features/TeamsFeature.h"
#include "journeys/tutorials/TutorialTable.h"
#include "lobby/game_buttons/MainMenuGamePlayBtn.h"
#include "lobby/promotions/Highlights.h"
#include "platform/scene/LayerLift.h"
#include "platform/scene/Stage.h"
#include "platform/scene/animation/ClipAnimator.h"
#include "platform/scene/animation/Tween.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Label.h"
#include "platform/scene/widgets/Slider.h"
#include "protocol/account/AccountViewModel.h"
#include "rewards/bonuses/LoyaltyBonusMenu.h"
#include "rewards/bonuses/LoyaltyDayItem.h"
#include "social/bubbles/MessageItem.h"
#include "social/buddies/BuddyListItem.h"
#include "support/ShownTexts.h"
#include "tutorials/controller/TutorialController.h"
#include "ui/navigation/MenuManager.h"
#include "ui/pictures/Photo.h"
#include "ui/tabs/UITabManager.h"
#include "ui/tooltip/UITooltip.h"

namespace tessel::tutorials {
namespace {

/// A newcomer whose lobby lets its tours come.
class LobbyTourJourney : public TutorialTable {
protected:
    void SignInAsNewcomer(const QString& variables = {}) {
        server.Seed(R"({"settings": {"appConfigs": {"autoLBManagement": [
            {"reason": 21, "sessionShowCount": 9, "sameTimeShowCount": 9}]}},
            "variables": {"tutorial_complete": "0", "coin:double": 5000}})");
        if (!variables.isEmpty()) server.Seed(variables.toUtf8().constData());
        // The player's account is made from the fixtures when first asked for, so this comes after them.
        if (beforeSignIn) beforeSignIn(server.Player());
        SignIn();
    }
    std::function<void(devserver::Account&)> beforeSignIn;
    static std::optional<TUTORIAL_TYPES> Showing() { return TutorialController::ShowingTutorialType(); }
    void WaitForTour(TUTORIAL_TYPES type) {
        WaitFor([&] { return Showing() == type && WaitingStep() >= 0; },
                "the tour " + EnumName(type) + ", not " + (Showing() ? EnumName(*Showing()) : QString("none")));
        WaitForOffersToRest();
    }
    /// The lobby's strip of offers may be sliding its first offer in; a tour's picture waits for it to rest.
    void WaitForOffersToRest() {
        WaitFor(
            [&] {
                return std::ranges::none_of(All<lobby::MainMenuHighlightBase>(),
                                            [](auto* offer) { return Tweens::IsTweening(offer); });
            },
            "the offers to rest", 2);
    }
    /// The slider that a step of a table-choice tour teaches, by the panel that it stands on, if any.
    static QString SliderOfStep(TUTORIAL_TYPES type, int step) {
        if (step == 2) return "Stake/Slider";
        if (type == TUTORIAL_TYPES::LOGE_TABLE && step == 3) return "Target/Slider";
        return {};
    }
    /// The lifted buttons of the games are drawn above the dialogue, which keeps clear of them, its exit too.
    void ExpectTheWordsOffTheLiftedGames() {
        const QRectF said = Scene::CanvasBounds(WaitFor("TutorialOverlay/Dialogue")) |
                            Scene::CanvasBounds(Find("TutorialDialogueExit"));
        const QRectF list = Scene::CanvasBounds(Find("GameList"));
        for (QQuickItem* button : FindAll("CreateRoom") + FindAll("SelectTable")) {
            const QRectF lifted = Scene::CanvasBounds(button);
            if (!list.contains(lifted)) continue;
            EXPECT_FALSE(said.intersects(lifted)) << "a game's button over the words";
        }
    }
    static QRectF InWindow(const QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); }
    static QRectF InCanvas(const QRectF& inWindow) {
        const Stage& stage = Stage::Current();
        return QRectF(stage.WindowToCanvas(inWindow.topLeft()).toPointF(),
                      stage.WindowToCanvas(inWindow.bottomRight()).toPointF())
            .normalized();
    }
    /// Where the texts in sight inside the item draw their letters.
    static QList<QRectF> LettersIn(const QQuickItem* item) {
        QList<QRectF> letters;
        if (!item || !item->isVisible() || item->opacity() <= 0) return letters;
        if (item->inherits("QQuickText") && !item->property("text").toString().trimmed().isEmpty())
            letters.append(InWindow(item));
        for (const QQuickItem* child : item->childItems()) letters += LettersIn(child);
        return letters;
    }
    /// The table buttons of the games that the list shows, but the one that the hand points at, or their words.
    QList<QRectF> OtherTableButtons(const QQuickItem* pointed, bool isWordsOnly = false) const {
        QList<QRectF> buttons;
        const QRectF list = InWindow(Find("GameList"));
        for (const QQuickItem* button : FindAll("CreateRoom") + FindAll("SelectTable")) {
            if (button == pointed || !Scene::IsActiveInScene(button) || !list.contains(InWindow(button))) continue;
            buttons += isWordsOnly ? LettersIn(button) : QList{InWindow(button)};
        }
        return buttons;
    }
    /// The glove of the hand that points leaves these in sight, where the picture shows it.
    void ExpectTheGloveOff(const QList<QRectF>& things, const std::string& what) {
        const QRectF glove = InWindow(WaitFor("TutorialHand"));
        for (const QRectF& thing : things) EXPECT_FALSE(glove.intersects(thing)) << "the glove over " << what;
    }
    /// The words and their close button, where the picture shows them, leave these in sight.
    void ExpectTheWordsOff(const QList<QRectF>& things, const std::string& what) {
        QRectF said = InWindow(WaitFor("TutorialOverlay/Dialogue"));
        if (const QQuickItem* close = Find("TutorialDialogueExit"); close && close->isVisible())
            said |= InWindow(close);
        for (const QRectF& thing : things) EXPECT_FALSE(said.intersects(thing)) << "the words over " << what;
    }
    /// The letters of the shown items of that name.
    QList<QRectF> ShownLetters(const QString& path) const {
        QList<QRectF> letters;
        for (const QQuickItem* item : FindAll(path)) {
            if (Scene::IsActiveInScene(item)) letters += LettersIn(item);
        }
        return letters;
    }
    /// What the table choice shows on every step of its tours: the tabs' names, the stake and the target and the
    /// switches of the table's talk.
    /// `isAboutTheTalk`: the lesson on the table's talk, whose words explain the switches.
    void ExpectTheWordsOffTheTableChoice(int step, bool isAboutTheTalk = false) {
        if (!MenuManager::IsMenuShowing(Menus::RoomSelection) || !IsShown("TutorialOverlay/Dialogue")) return;
        SCOPED_TRACE("step " + std::to_string(step));
        ExpectTheWordsOff(ShownLetters("PublicTab") + ShownLetters("PrivateTab"), "a tab's name");
        ExpectTheWordsOff(ShownBounds("Stake") + ShownBounds("Target"), "the stake or the target");
        ExpectTheWordsOff(ShownLetters("TableTalk"), "the table's talk");
        // The note under the switches says what kind of table this is: the guide leaves it readable too. The lesson on
        // the switches leaves them and the rules' button beside them in sight first, and the note where it has room.
        const QList<QRectF> kept = isAboutTheTalk ? ShownBounds("HowToPlay") : ShownLetters("PageNote");
        for (const QRectF& thing : kept) {
            for (const auto& [part, bounds] : Said()) {
                EXPECT_FALSE(bounds.intersects(InCanvas(thing)))
                    << part << " covers " << (isAboutTheTalk ? "the rules' button" : "the page's note");
            }
        }
        const QQuickItem* back = Find("RoomSelection/Back");
        ExpectTheWordsOff(ShownBounds("RoomSelection/Back") + LettersIn(back ? back->parentItem() : nullptr),
                          "the screen's bar");
    }
    /// Where the shown items of that name are.
    QList<QRectF> ShownBounds(const QString& path) const {
        QList<QRectF> bounds;
        for (const QQuickItem* item : FindAll(path)) {
            if (Scene::IsActiveInScene(item)) bounds.append(InWindow(item));
        }
        return bounds;
    }
    /// The faces and the words, but the buttons' captions, of the leaders' and the buddies' panels beside the games.
    QList<QRectF> SidePanelsRead() const {
        QList<QRectF> read;
        const std::function<void(const QQuickItem*)> visit = [&](const QQuickItem* item) {
            if (!item || !item->isVisible() || item->opacity() <= 0 || qobject_cast<const Button*>(item)) return;
            if (item->inherits("QQuickText") && !item->property("text").toString().trimmed().isEmpty())
                read.append(InWindow(item));
            for (const QQuickItem* child : item->childItems()) visit(child);
        };
        for (const char* panel : {"Leaders", "Buddies"}) {
            visit(Find(panel));
            for (const Photo* face : All<Photo>(Find(panel))) {
                if (face->isVisible()) read.append(InWindow(face));
            }
        }
        return read;
    }
    /// The buttons of the lobby's games and the knockout's, which the lobby's tours leave in sight.
    QList<QRectF> GamesButtons() const {
        // The knockout's as far as the list shows it: scrolled past its edge it lies hidden under the lobby's side.
        QList<QRectF> knockout;
        const QRectF list = InWindow(Find("GameList"));
        for (const QRectF& letters : ShownLetters("KnockoutJoin") + ShownLetters("KnockoutSoon")) {
            if (list.intersects(letters)) knockout.append(letters & list);
        }
        return OtherTableButtons(nullptr) + knockout;
    }
    QQuickItem* ShownSlider(const QString& path) const {
        for (QQuickItem* slider : FindAll(path)) {
            if (slider->isVisible()) return slider;
        }
        throw Error("No slider " + path + " is shown");
    }
    /// Plays a table-choice tour: its second and fifth steps wait for the control that the hand points at, the
    /// sliders' steps for a drag along the slider, as a finger slides it, and the others for a tap on the dark layer,
    /// away from the lifted controls.
    void PlayTableChoiceTour(TUTORIAL_TYPES type, const QString& shots, int lastStep = 4) {
        for (int taps = 0; Showing() == type && taps < 8; ++taps) {
            WaitFor([&] { return WaitingStep() >= 0 || Showing() != type; }, "a step", 10);
            if (Showing() != type) break;
            const int step = WaitingStep();
            Screenshot(shots + "-step" + QString::number(step));
            ExpectTheWordsOffTheTableChoice(step, type == TUTORIAL_TYPES::TURBO_TABLE && step == 3);
            // A win brings at least one cup wherever the line shows, partners' halves included.
            if (IsShown("TeamCups")) {
                EXPECT_NE(TextOf("TeamCups"),
                          Text("ROOM_SELECTION.TEAM_CUP", {"0", Text("TEAM_EVENTS.CUP_NAME")}).toStdString())
                    << "step " << step;
            }
            if (step == 1) {
                ExpectTheWordsOffTheLiftedGames();
                ExpectTheWordsOffTheLobbysGamesAndDock("step 1");
                // The finger is on the favourite game's button, the glove off the other games' buttons.
                const auto* pointing = qobject_cast<const PointingHand*>(WaitFor("TutorialHand")->parentItem());
                ASSERT_TRUE(pointing);
                ExpectTheGloveOff(OtherTableButtons(pointing->Target()), "another game's table button");
                // Nor over what the other games show inside their frames.
                const QRectF glove = Scene::CanvasBounds(WaitFor("TutorialHand"));
                const QRectF list = Scene::CanvasBounds(Find("GameList"));
                for (const QQuickItem* game : All<lobby::MainMenuGamePlayBtn>()) {
                    const QRectF card = Scene::CanvasBounds(game).adjusted(12, 12, -12, -12);
                    if (game->isAncestorOf(pointing->Target()) || !list.intersects(card)) continue;
                    EXPECT_FALSE(glove.intersects(card)) << "the glove over another game";
                }
            }
            // The page's tip on the cups, which shows by itself the first time, waits for the tour instead of peeking
            // out from under its words.
            for (const UITooltip* tip : All<UITooltip>()) {
                if (tip->objectName() == "CupsTip") {
                    EXPECT_FALSE(tip->IsOn()) << "step " << step;
                }
            }
            const auto* hand =
                qobject_cast<const PointingHand*>(Find("TutorialHand") ? Find("TutorialHand")->parentItem() : nullptr);
            const bool isNamed = (step == 1 || step == 4) && hand && hand->Target();
            if (const QString slider = SliderOfStep(type, step); !slider.isEmpty()) {
                auto* moved = qobject_cast<Slider*>(ShownSlider(slider));
                ASSERT_TRUE(moved);
                const float before = moved->Value();
                const QRectF groove = Scene::CanvasBounds(moved);
                // The finger slides along the slider that the words name, all through its loop.
                const auto* glove = qobject_cast<const PointingHand*>(WaitFor("TutorialHand")->parentItem());
                ASSERT_TRUE(glove);
                for (double seconds = 0; seconds < 2.2; seconds += 0.25) {
                    const QVector2D tip = Scene::CanvasPosition(glove);
                    EXPECT_TRUE(groove.left() <= tip.x() && tip.x() <= groove.right() &&
                                std::abs(tip.y() - groove.center().y()) < 10)
                        << "step " << step << ": the finger at " << tip.x() << ", " << tip.y() << " is off "
                        << slider.toStdString();
                    Advance(0.25);
                }
                // A notch away and back: the stake that the tour chose stays, so the player can still afford it.
                const auto y = float(groove.center().y());
                const float notch = float(groove.width()) / std::max(moved->MaxValue() - moved->MinValue(), 1.0f);
                const float handle = float(groove.left() + groove.width() * moved->Fraction());
                const float away = moved->Value() > moved->MinValue() ? -notch * 1.2f : notch * 1.2f;
                Press({handle, y});
                MoveTo({handle + away, y}, 0.2);
                EXPECT_NE(moved->Value(), before) << "the drag moves the slider";
                MoveTo({handle, y}, 0.2);
                Release();
                Skip(0.5);
                EXPECT_NE(WaitingStep(), step) << "letting go of the slider ends its step";
            } else {
                TapAt(isNamed ? Scene::CanvasPosition(hand->Target()) : QVector2D(-440, 280));
                Skip(0.5);
            }
            if (step == lastStep) break;
        }
    }
    /// A game's play button that the list shows whole.
    QQuickItem* ShownPlayButton() const {
        const QRectF list = Scene::CanvasBounds(Find("GameList"));
        for (QQuickItem* button : FindAll("QuickPlay")) {
            if (list.contains(Scene::CanvasBounds(button))) return button;
        }
        throw Error("No game's play button is in sight");
    }
    /// The controls that the loyalty screen's highlight sets light now.
    static QList<QQuickItem*> LitItemsOnLoyaltyScreen() {
        QList<QQuickItem*> lit;
        const auto* menu = MenuManager::GetMenu<rewards::LoyaltyBonusMenu>(Menus::LoyaltyBonus);
        if (!menu) return lit;
        for (const SequenceHighlight* set : menu->HighlightStack().SequenceHighlights()) {
            if (!set->IsActive()) continue;
            for (const SortDataOfObjects* entry : set->HighlightObjects()) lit += entry->Objects();
        }
        return lit;
    }
    /// Their names.
    static QStringList LitOnLoyaltyScreen() {
        QStringList names;
        for (const QQuickItem* item : LitItemsOnLoyaltyScreen()) names.append(item->objectName());
        return names;
    }
    /// Where the lobby's texts that every tour leaves in sight draw their letters: the invitation to the talk of the
    /// house and the count of players online.
    std::vector<std::pair<std::string, QRectF>> LobbyWords() {
        std::vector<std::pair<std::string, QRectF>> words;
        for (const char* told : {"GlobalChat", "OnlineCount"}) {
            for (const QQuickItem* letters : All<QQuickItem>(WaitFor(told))) {
                const QString text = letters->property("text").toString().trimmed();
                if (!letters->inherits("QQuickText") || text.isEmpty() || !letters->isVisible()) continue;
                // A label stretched across its strip draws its letters from its start.
                const QRectF bounds = Scene::CanvasBounds(letters);
                const double drawn = std::min(letters->width(), letters->property("contentWidth").toDouble());
                const double share = letters->width() > 0 ? drawn / letters->width() : 1;
                words.emplace_back(text.toStdString(),
                                   QRectF(bounds.left(), bounds.top(), bounds.width() * share, bounds.height()));
            }
        }
        return words;
    }
    /// The bubble, the guide and the bubble's exit, those that show, in canvas units.
    std::vector<std::pair<const char*, QRectF>> Said() const {
        std::vector<std::pair<const char*, QRectF>> said;
        for (const char* part : {"TutorialOverlay/Dialogue", "Dialogue/Guide", "TutorialDialogueExit"}) {
            if (IsShown(part)) said.emplace_back(part, Scene::CanvasBounds(Find(part)));
        }
        return said;
    }
    /// What a player reads on the lobby beneath the dark layer: the titles and play buttons of the games that the list
    /// shows, and the doors of the dock; the words, their guide and their exit leave them readable.
    void ExpectTheWordsOffTheLobbysGamesAndDock(const std::string& step) {
        if (MenuManager::CurrentMenu() != Menus::MainLobby || !IsShown("TutorialOverlay/Dialogue")) return;
        SCOPED_TRACE(step);
        const QRectF list = Scene::CanvasBounds(Find("GameList"));
        std::vector<std::pair<std::string, QRectF>> read;
        for (const QQuickItem* title : FindAll("GameTitle")) {
            for (const QRectF& letters : LettersIn(title)) {
                if (list.contains(InCanvas(letters)))
                    read.emplace_back(Texts(const_cast<QQuickItem*>(title)).join(' ').toStdString(), InCanvas(letters));
            }
        }
        for (QQuickItem* play : FindAll("QuickPlay")) {
            if (Scene::IsActiveInScene(play) && list.contains(Scene::CanvasBounds(play)))
                read.emplace_back(Texts(play).join(' ').toStdString(), Scene::CanvasBounds(play));
        }
        for (QQuickItem* door : WaitFor("StoreBtn")->parentItem()->childItems()) {
            if (Scene::IsActiveInScene(door))
                read.emplace_back(Texts(door).join(' ').toStdString(), Scene::CanvasBounds(door));
        }
        for (const auto& [part, bounds] : Said()) {
            for (const auto& [name, thing] : read) EXPECT_FALSE(bounds.intersects(thing)) << part << " covers " << name;
        }
    }
    int WaitingStep() const {
        TutorialBase* tour = TutorialController::ShowingTutorial();
        return tour && Overlay() && Overlay()->AcceptTouch() ? tour->Step() : -1;
    }
};

TEST_F(LobbyTourJourney, TheFirstTourLightsTheGamesAndATapOnOnePlaysIt) {
    // As a newcomer comes, with a spin of the wheel waiting, so that the wheel turns in the lobby.
    SignInAsNewcomer(R"({"variables": {"next_spin_time:long": 0}})");
    WaitForTour(TUTORIAL_TYPES::QUICK_PLAY);
    EXPECT_EQ(TutorialController::ShowingTutorial()->objectName(), "QuickPlayTutorial");
    Screenshot("tour-quick-play");
    // The dark layer takes the tap, and only a game's button counts.
    TapAt(Scene::CanvasPosition(Find("DiscoveryBtn")));
    Skip(0.5);
    EXPECT_EQ(Showing(), TUTORIAL_TYPES::QUICK_PLAY);
    EXPECT_FALSE(MenuManager::IsMenuShowing(Menus::Discovery));

    // Beside the button, on its poster, counts for nothing.
    TapAt(Scene::CanvasPosition(Find("Game_BIDDING/QuickPlay")) + QVector2D(0, 120));
    Skip(0.5);
    EXPECT_EQ(Showing(), TUTORIAL_TYPES::QUICK_PLAY);
    TapAt(Scene::CanvasPosition(Find("Game_BIDDING/QuickPlay")));
    WaitForMenu(Menus::TutorialOnboarding);
    WaitFor([] { return !Showing(); }, "the tour to end");
    WaitForMenu(Menus::RewardClaim);
    // The reward hides the whole window while it waits for the tap: the lobby's turning wheel beneath it draws nothing.
    Skip(2);
    EXPECT_EQ(FramesDrawnOver(3), 0) << "frames drawn beneath the reward";
    const auto* sign = qvariant_cast<QQuickItem*>(WaitFor("RewardClaim/RewardCell")->property("icon"));
    EXPECT_EQ(Require(sign, "the reward's sign")->scale(), 1) << "the chips' sign pops in on the reward itself";
    Tap("RewardClaim/Collect");
    WaitFor([] { return !MenuManager::IsMenuShowing(Menus::RewardClaim); }, "the reward to be collected");
    EXPECT_TRUE(MenuManager::IsMenuShowing(Menus::TutorialOnboarding)) << "the offer waits behind the reward";
    ASSERT_FALSE(server.Received("tutorialfinish").empty());
    EXPECT_EQ(server.Received("tutorialfinish")[0].Get<int>("gameType"), int(TUTORIAL_TYPES::QUICK_PLAY));
    EXPECT_TRUE(server.Received("tutorialfinish")[0].Get<bool>("isFinished"));
}

// The first tour's hand rests on the first game's play button without hiding its word, or any other, in every shape.
TEST_F(LobbyTourJourney, TheFirstToursHandTouchesPlayNowAndHidesNoWord) {
    SignInAsNewcomer();
    WaitForTour(TUTORIAL_TYPES::QUICK_PLAY);
    const QSize usual = Window().size();
    for (const QSize shape : everyShape) {
        const QString name = QString("%1x%2").arg(shape.width()).arg(shape.height());
        SCOPED_TRACE(name.toStdString());
        Resize(shape);
        Advance(0.5);
        const PointingHand* hand = Hand();
        ASSERT_TRUE(hand && hand->Target());
        QQuickItem* button = WaitFor("Game_BIDDING/QuickPlay");
        const QRectF play = Scene::CanvasBounds(button);
        EXPECT_TRUE(play.adjusted(-1, -1, 1, 1).contains(Scene::CanvasPosition(hand).toPointF()))
            << "the finger is off the play button";
        // The letters themselves, which the button's label centres in its height.
        for (const QQuickItem* letters : All<QQuickItem>(button)) {
            const QString words = letters->property("text").toString().trimmed();
            if (!letters->inherits("QQuickText") || words.isEmpty()) continue;
            EXPECT_FALSE(hand->TapBounds().intersects(Scene::CanvasBounds(letters)))
                << "the glove on " << words.toStdString();
        }
        ExpectTheHandOffTheWords("tour-quick-play-hand-" + name);
    }
    Resize(usual);
    Advance(0.5);
    EXPECT_EQ(Showing(), TUTORIAL_TYPES::QUICK_PLAY);
}

// A window steps its frame loop some 60 times a second, the journeys 30. While the first tour waits for the player, the
// hand's tap, the play buttons' pulse and the wheel only decorate it, so they move 30 times a second and at the same
// steps: half the frames of the window's rate, each loop as long as before.
TEST_F(LobbyTourJourney, TheFirstTourWaitsThirtyFramesASecondInAWindowThatStepsSixty) {
    SignInAsNewcomer(R"({"variables": {"next_spin_time:long": 0}})");
    WaitForTour(TUTORIAL_TYPES::QUICK_PLAY);
    Skip(3);
    const PointingHand* hand = Hand();
    ASSERT_TRUE(hand && hand->Target());
    auto* tap = qvariant_cast<ClipAnimator*>(hand->property("handAnimator"));
    auto* pulse = qvariant_cast<ClipAnimator*>(WaitFor("Game_BIDDING")->property("playNowBtnAnmtr"));
    ASSERT_TRUE(tap && tap->IsInState("Animate")) << "the hand taps";
    ASSERT_TRUE(pulse && pulse->IsInState("start")) << "the play button pulses";
    constexpr double windowStep = 1.0 / 60;
    constexpr double seconds = 2;
    const double tapBefore = tap->NormalizedTime();
    const double pulseBefore = pulse->NormalizedTime();
    const int frames = FramesDrawnOver(seconds, windowStep);
    // The offer's countdown and the players online may draw a few frames of their own.
    EXPECT_GE(frames, 30 * seconds - 1);
    EXPECT_LE(frames, 30 * seconds + 4) << "the tour is drawn at every step of the window";
    // A loop keeps its length, give or take the window's step that it may not have shown yet.
    for (const auto& [animator, clip, before] :
         {std::tuple{tap, "Animate", tapBefore}, {pulse, "start", pulseBefore}}) {
        const double length = animator->ClipLength(clip);
        const double moved = animator->NormalizedTime() - before - seconds / length;
        EXPECT_NEAR(moved - std::round(moved), 0, 1.01 * windowStep / length) << clip << " keeps its length";
    }
    EXPECT_EQ(Showing(), TUTORIAL_TYPES::QUICK_PLAY);
}

// The hand rests on a play button that pulses. Its fingertip keeps to the place that it chose on the button's rim,
// which moves with the pulse, and it looks again at the words around it a few times a second rather than at every
// step: each look walks through every item of the window.
TEST_F(LobbyTourJourney, TheFirstToursHandLooksForTheWordsAroundItAFewTimesASecond) {
    SignInAsNewcomer();
    WaitForTour(TUTORIAL_TYPES::QUICK_PLAY);
    Skip(3);
    const PointingHand* hand = Hand();
    ASSERT_TRUE(hand && hand->Target());
    const QQuickItem* button = hand->Target();
    constexpr double windowStep = 1.0 / 60;
    constexpr int steps = 120;
    const int looksBefore = hand->WordLooks();
    double smallest = button->scale(), largest = button->scale();
    for (int step = 0; step < steps; ++step) {
        Step(windowStep);
        smallest = std::min(smallest, double(button->scale()));
        largest = std::max(largest, double(button->scale()));
        const QRectF play = Scene::CanvasBounds(button);
        ASSERT_TRUE(play.adjusted(-1, -1, 1, 1).contains(Scene::CanvasPosition(hand).toPointF()))
            << "the finger leaves the pulsing button at step " << step;
    }
    EXPECT_GT(largest - smallest, 0.03) << "the button pulses";
    EXPECT_LE(hand->WordLooks() - looksBefore, 5 * steps * windowStep + 1) << "the hand looks at every step";
    EXPECT_EQ(Showing(), TUTORIAL_TYPES::QUICK_PLAY);
}

// The words stand off the games whose play buttons they light: each card keeps its table buttons in sight, in every
// shape, as near the script's place as that leaves them; and so do the guide and the bubble's exit, off the lobby's
// invitation to its talk and the count of players online, which the first tour lies beside at 4:3 and 20:9.
TEST_F(LobbyTourJourney, TheFirstToursWordsLeaveTheLitGamesWholeInEveryShape) {
    SignInAsNewcomer();
    WaitForTour(TUTORIAL_TYPES::QUICK_PLAY);
    ResizeThroughEveryShape({}, "tour-quick-play-resized", [this] {
        const auto words = LobbyWords();
        EXPECT_EQ(words.size(), 2u) << "the talk's invitation and the players online";
        for (const auto& [part, bounds] : Said()) {
            for (const auto& [text, letters] : words)
                EXPECT_FALSE(bounds.intersects(letters)) << part << " covers " << text;
        }
        const QRectF list = Scene::CanvasBounds(Find("GameList"));
        int shownTables = 0;
        for (QQuickItem* button : FindAll("SelectTable") + FindAll("CreateRoom")) {
            const QRectF table = Scene::CanvasBounds(button);
            if (!button->isVisible() || !list.contains(table)) continue;
            ++shownTables;
            for (const auto& [part, bounds] : Said()) {
                EXPECT_FALSE(bounds.intersects(table)) << part << " covers " << Texts(button).join(' ').toStdString();
            }
        }
        EXPECT_GE(shownTables, 6) << "three games at least show their table buttons";
        // Nor the lit games' titles, which say which game a play button plays.
        for (QQuickItem* title : FindAll("GameTitle")) {
            const QRectF name = Scene::CanvasBounds(title);
            if (!title->isVisible() || !list.contains(name)) continue;
            for (const QRectF& letters : LettersIn(title)) {
                for (const auto& [part, bounds] : Said()) {
                    EXPECT_FALSE(bounds.intersects(InCanvas(letters)))
                        << part << " covers " << Texts(title).join(' ').toStdString();
                }
            }
        }
    });
    EXPECT_EQ(Showing(), TUTORIAL_TYPES::QUICK_PLAY);
}

// A window that grows while the first tour waits shows more games: their play buttons are lit and count as the ones
// shown at first do, and a tap on one of them plays it.
TEST_F(LobbyTourJourney, TheFirstTourLightsTheGamesThatAGrowingWindowBringsIntoSight) {
    const QSize usual = Window().size();
    Resize(everyShape.first());
    SignInAsNewcomer();
    WaitForTour(TUTORIAL_TYPES::QUICK_PLAY);
    const auto shown = [this] {
        const QRectF list = Scene::CanvasBounds(Find("GameList"));
        QList<QQuickItem*> buttons;
        for (QQuickItem* button : FindAll("QuickPlay")) {
            if (button->isVisible() && list.contains(Scene::CanvasBounds(button))) buttons.append(button);
        }
        return buttons;
    };
    const QList<QQuickItem*> atFirst = shown();
    Resize(everyShape.last());
    Advance(0.5);
    QQuickItem* come = nullptr;
    for (QQuickItem* button : shown()) {
        if (!atFirst.contains(button)) come = button;
    }
    ASSERT_TRUE(come) << "the wider window shows another game";
    QList<QQuickItem*> lit;
    for (const LayerLift* lift : All<LayerLift>()) lit.append(lift->drawnItemValue());
    for (QQuickItem* button : shown()) {
        EXPECT_TRUE(lit.contains(button)) << Texts(button->parentItem()).join(' ').toStdString() << " is left dark";
    }
    Screenshot("tour-quick-play-grown");
    TapAt(Scene::CanvasPosition(come));
    WaitFor([] { return !Showing(); }, "the tour to end on the game that came into sight");
    Resize(usual);
}

TEST_F(LobbyTourJourney, LeavingTheOneStepTourReportsItCompletedAndShowsNoClaim) {
    SignInAsNewcomer();
    WaitForTour(TUTORIAL_TYPES::QUICK_PLAY);
    Tap("TutorialOverlay/TutorialExit");
    WaitForMenu(Menus::InfoBox);
    Tap("InfoBox/Ok");
    WaitFor([] { return !Showing(); }, "the tour to end");
    WaitFor([this] { return !server.Received("tutorialfinish").empty(); }, "the report");
    const SFSObject report = server.Received("tutorialfinish")[0];
    EXPECT_EQ(report.Get<int>("gameType"), int(TUTORIAL_TYPES::QUICK_PLAY));
    EXPECT_TRUE(report.Get<bool>("isFinished")) << "leaving on the last step counts as the end";
    Skip(2);
    EXPECT_FALSE(MenuManager::IsMenuShowing(Menus::RewardClaim)) << "an exit shows no claim";
    EXPECT_FALSE(MenuManager::IsMenuShowing(Menus::TutorialFinish));
    EXPECT_TRUE(GameManager::Account()->IsTutorialFinished(TUTORIAL_TYPES::QUICK_PLAY)) << "and is not offered again";
}

TEST_F(LobbyTourJourney, TheTourStandsStillWhileItsExitQuestionWaits) {
    SignInAsNewcomer();
    WaitForTour(TUTORIAL_TYPES::QUICK_PLAY);
    Skip(1);
    EXPECT_GE(FramesDrawnOver(1), 20) << "the guide's hand and the Play Now buttons move";
    Tap("TutorialOverlay/TutorialExit");
    WaitForMenu(Menus::InfoBox);
    Skip(1);
    EXPECT_EQ(FramesDrawnOver(3), 0) << "the tour moves beneath its question";
    Tap("InfoBox/Cancel");
    WaitFor([] { return !MenuManager::IsMenuShowing(Menus::InfoBox); }, "the question to go");
    EXPECT_EQ(Showing(), TUTORIAL_TYPES::QUICK_PLAY);
    EXPECT_GE(FramesDrawnOver(1), 20) << "the tour moves on once the question is answered";
}

TEST_F(LobbyTourJourney, TheOneStepLobbyTourEndsOnAGamesTap) {
    SignIn();
    auto* tour = qobject_cast<TutorialBase*>(WaitFor("MainMenuAppTutorial"));
    ASSERT_TRUE(tour);
    tour->LoadTutorial();
    WaitFor([this] { return Overlay() && Overlay()->AcceptTouch(); }, "the step to wait");
    WaitForOffersToRest();
    Screenshot("tour-main-menu");
    // The games are lit; the words stand around them, off the invitation to the talk of the house that every player
    // reads.
    for (const QRectF& letters : LettersIn(Find("GlobalChat"))) {
        for (const auto& [part, bounds] : Said())
            EXPECT_FALSE(bounds.intersects(InCanvas(letters))) << part << " covers the talk of the house";
    }
    TapAt(Scene::CanvasPosition(Find("DiscoveryBtn")));
    Skip(0.5);
    EXPECT_TRUE(tour->IsTutorialShowing());
    TapAt(Scene::CanvasPosition(ShownPlayButton()));
    WaitFor([tour] { return !tour->IsTutorialShowing(); }, "the tour to end");
    WaitFor([this] { return !server.Received("quickplay").empty(); }, "the tap to reach the game's button");
}

TEST_F(LobbyTourJourney, ToursComeOneAtATimeAndTheWheelsOpensTheWheel) {
    // Quick play and the loyalty bonus were seen; the wheel comes next on the list.
    SignInAsNewcomer(R"({"variables": {"next_spin_time:long": 0, "tutorial_complete": "000000000000010001"}})");
    WaitForTour(TUTORIAL_TYPES::FORTUNE_WHEEL);
    Screenshot("tour-fortune-wheel");
    ExpectTheWordsOffTheLobbysGamesAndDock("the wheel's step");
    const auto* hand = qobject_cast<const PointingHand*>(WaitFor("TutorialHand")->parentItem());
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->Target(), Find("FortuneWheelBtn_General"));
    // The lobby tells every player of the talk of the house: the glove keeps off its words.
    ExpectTheGloveOff(LettersIn(Find("GlobalChat")), "the talk of the house");
    TapAt(Scene::CanvasPosition(Find("StoreBtn")));
    Skip(0.5);
    EXPECT_EQ(Showing(), TUTORIAL_TYPES::FORTUNE_WHEEL) << "only the wheel's button counts";
    EXPECT_FALSE(MenuManager::IsMenuShowing(Menus::Store));
    TapAt(Scene::CanvasPosition(Find("FortuneWheelBtn_General")));
    WaitForMenu(Menus::FortuneWheel);
    WaitFor([] { return Showing() != TUTORIAL_TYPES::FORTUNE_WHEEL; }, "the wheel's tour to end");
    const std::vector<SFSObject> reports = server.Received("tutorialfinish");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Get<int>("gameType"), int(TUTORIAL_TYPES::FORTUNE_WHEEL));
    EXPECT_TRUE(reports[0].Get<bool>("isFinished"));
}

// The dock's doors stand shoulder to shoulder, so a hand beside the wheel's door lies over the next one: it rests with
// its fingertip on the wheel's door and its glove over that door, and leaves the doors beside it, their pictures and
// their names, in sight.
TEST_F(LobbyTourJourney, TheWheelsHandRestsOnItsDoorAndLeavesTheDoorsBesideItInSight) {
    SignInAsNewcomer(R"({"variables": {"next_spin_time:long": 0, "tutorial_complete": "000000000000010001"}})");
    WaitForTour(TUTORIAL_TYPES::FORTUNE_WHEEL);
    Advance(0.5);
    const auto* hand = qobject_cast<const PointingHand*>(WaitFor("TutorialHand")->parentItem());
    ASSERT_TRUE(hand);
    const QQuickItem* wheel = Find("FortuneWheelBtn_General");
    EXPECT_TRUE(InWindow(wheel).contains(InWindow(hand).topLeft())) << "the fingertip off the wheel's door";
    const QRectF glove = InWindow(WaitFor("TutorialHand"));
    for (const char* door : {"StoreBtn", "RewardsBtn"}) {
        const QQuickItem* beside = Find(door);
        ASSERT_TRUE(beside) << door;
        // Where the doors are narrower than the glove, its cuff may reach the margin of the next door's picture.
        const QRectF art = InWindow(beside->findChild<QQuickItem*>("Art"));
        EXPECT_LT(glove.intersected(art).width(), art.width() / 4) << "the glove over the picture of " << door;
        for (const QRectF& letters : LettersIn(beside)) EXPECT_FALSE(glove.intersects(letters)) << "over " << door;
    }
    for (const QRectF& letters : LettersIn(wheel)) EXPECT_FALSE(glove.intersects(letters)) << "over the wheel's name";
    Screenshot("tour-fortune-wheel-hand");
}

// The journeys' pictures read the hand where they show it, not where it last chose to rest: a hand that lies over what
// the step names, in the picture's moment, is named with what it covers there.
TEST_F(LobbyTourJourney, APictureNamesWhatTheHandCoversWhereItShowsIt) {
    SignInAsNewcomer(R"({"variables": {"next_spin_time:long": 0, "tutorial_complete": "000000000000010001"}})");
    WaitForTour(TUTORIAL_TYPES::FORTUNE_WHEEL);
    Advance(0.5);
    Screenshot("tour-fortune-wheel-resting");
    ASSERT_TRUE(Problems().isEmpty()) << Problems().join('\n').toStdString();
    // Put over the lobby's talk strip between two of its looks, as a hand that lost its place would lie.
    auto* hand = const_cast<PointingHand*>(Hand());
    ASSERT_TRUE(hand);
    const QList<QRectF> talk = LettersIn(Find("GlobalChat"));
    ASSERT_FALSE(talk.isEmpty());
    hand->SetPosition(QVector2D(InCanvas(talk.first()).center()));
    Screenshot("tour-fortune-wheel-moved");
    const QStringList found = Problems().filter("tour-fortune-wheel-moved");
    ASSERT_EQ(found.size(), 1) << Problems().join('\n').toStdString();
    EXPECT_TRUE(found[0].contains("the hand") && found[0].contains("the talk of the house")) << found[0].toStdString();
    ForgetLog();
}

TEST_F(LobbyTourJourney, ATapBesideTheMissionsBubbleDismissesIt) {
    // Everything of level 1 and the turbo tables were seen; the missions come next at level 2.
    SignInAsNewcomer(R"({"variables": {"level": 2, "tutorial_complete": "0000000000000100111"}})");
    WaitForTour(TUTORIAL_TYPES::MISSIONS);
    Screenshot("tour-missions");
    ExpectTheWordsOff(GamesButtons(), "a game's button");
    EXPECT_FALSE(IsShown("TutorialHand"));
    EXPECT_FALSE(IsShown("TutorialOverlay/TutorialExit"));
    EXPECT_FALSE(IsShown("TutorialOverlay/Guide"));
    TapAt({0, 0});
    WaitFor([] { return !Showing(); }, "the bubble to go");
    EXPECT_FALSE(IsShown("InfoBox")) << "no question first";
    EXPECT_FALSE(MenuManager::IsMenuShowing(Menus::RewardClaim));
    const std::vector<SFSObject> reports = server.Received("tutorialfinish");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Get<int>("gameType"), int(TUTORIAL_TYPES::MISSIONS));
    EXPECT_TRUE(reports[0].Get<bool>("isFinished")) << "leaving counts the one step as seen";
}

TEST_F(LobbyTourJourney, ATapOnTheMissionsButtonOpensThemAndEndsTheTour) {
    SignInAsNewcomer(R"({"variables": {"level": 2, "tutorial_complete": "0000000000000100111"}})");
    WaitForTour(TUTORIAL_TYPES::MISSIONS);
    TapAt(Scene::CanvasPosition(Find("Missions")));
    WaitForMenu(Menus::Missions);
    WaitFor([] { return !Showing(); }, "the bubble to go");
    const std::vector<SFSObject> reports = server.Received("tutorialfinish");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].Get<bool>("isFinished"));
}

/// A linked account at level 7 in one of the fixtures' teams, whose team events run, with only the team tours
/// unseen. The player's account is made from the fixtures when first asked for, so everything is seeded before.
class TeamTourJourney : public LobbyTourJourney {
protected:
    void SignInToTeam(const QString& unseenTours) {
        const QString finished = QString(29, '1') + unseenTours + '1';
        server.Seed(
            QString(R"({"variables": {"level": 7, "tutorial_complete": "%1"}})").arg(finished).toUtf8().constData());
        SignInAsNewcomer();
    }
    void SignIn() {
        devserver::Account& player = server.Player();
        player.SetVariables({{"account_linking", SFSObject{{"facebook_linked", QString("fb-1")}}}});
        auto& teams = server.Get<devserver::TeamsFeature>();
        teams.Enrol(player, teams.TeamNamed("Anadolu Yıldızları"));
        LobbyTourJourney::SignIn();
    }
    void PlayThroughItsButton(const QString& unseen, TUTORIAL_TYPES type, const QString& button, Menus menu) {
        SignInToTeam(unseen);
        EXPECT_EQ(GameManager::Account()->Level(), 7);
        WaitForTour(type);
        Advance(0.6);
        Screenshot("tour-" + button);
        ExpectTheWordsOff(GamesButtons(), "a game's button");
        // Over a door at the lobby's side the bubble leaves the leaders' faces and the buddies panel's words readable.
        ExpectTheWordsOff(SidePanelsRead(), "the panels beside the games");
        EXPECT_FALSE(IsShown("TutorialHand"));
        EXPECT_FALSE(IsShown("TutorialOverlay/Guide"));
        EXPECT_FALSE(IsShown("TutorialOverlay/TutorialExit"));
        const QRectF box = Scene::CanvasBounds(WaitFor("TutorialOverlay/Dialogue"));
        const QRectF target = Scene::CanvasBounds(Find(button));
        // The canvas counts upwards, so a rectangle's top is its lower edge.
        EXPECT_GT(box.top(), target.bottom()) << "the bubble sits above its button";
        EXPECT_TRUE(box.left() < target.center().x() && target.center().x() < box.right()) << "and over it";
        TapAt(Scene::CanvasPosition(Find(button)));
        WaitForMenu(menu);
        WaitFor([] { return !Showing(); }, "the tour to end");
        const std::vector<SFSObject> reports = server.Received("tutorialfinish");
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].Get<int>("gameType"), int(type));
        EXPECT_TRUE(reports[0].Get<bool>("isFinished"));
        EXPECT_FALSE(WasLogged("Tutorial exception step"));
    }
    void SignInAsNewcomer() {
        server.Seed(R"({"settings": {"appConfigs": {"autoLBManagement": [
            {"reason": 21, "sessionShowCount": 9, "sameTimeShowCount": 9}]}},
            "variables": {"coin:double": 5000}})");
        SignIn();
    }
};

TEST_F(TeamTourJourney, TheTeamsTourLeadsToThePlayersTeam) {
    PlayThroughItsButton("011", TUTORIAL_TYPES::TEAM_MENU, "TeamsBtn", Menus::TeamView);
}

TEST_F(TeamTourJourney, TheTeamBattleTourOpensTheBattle) {
    PlayThroughItsButton("101", TUTORIAL_TYPES::TEAM_BATTLE, "TeamBattle", Menus::TeamEvents);
}

TEST_F(TeamTourJourney, TheTeamChestTourOpensTheChest) {
    PlayThroughItsButton("110", TUTORIAL_TYPES::TEAM_CHEST, "TeamChest", Menus::TeamEvents);
}

TEST_F(TeamTourJourney, ATapBesideTheChestsBubbleDismissesItForGood) {
    SignInToTeam("110");
    WaitForTour(TUTORIAL_TYPES::TEAM_CHEST);
    TapAt({0, 0});
    WaitFor([] { return !Showing(); }, "the bubble to go");
    EXPECT_FALSE(IsShown("InfoBox")) << "no question first";
    EXPECT_FALSE(MenuManager::IsMenuShowing(Menus::TeamEvents)) << "the tap beside opens nothing";
    EXPECT_FALSE(MenuManager::IsMenuShowing(Menus::RewardClaim));
    const std::vector<SFSObject> reports = server.Received("tutorialfinish");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Get<int>("gameType"), int(TUTORIAL_TYPES::TEAM_CHEST));
    EXPECT_TRUE(reports[0].Get<bool>("isFinished"));
    EXPECT_EQ(GameManager::TutorialController()->NextAvailableTutorial(), nullptr);
}

TEST_F(LobbyTourJourney, TheTurboTourLeadsFromTheTableChoiceToATable) {
    SignInAsNewcomer(R"({"variables": {"level": 2, "tutorial_complete": "0000000000000100011"}})");
    WaitForTour(TUTORIAL_TYPES::TURBO_TABLE);
    PlayTableChoiceTour(TUTORIAL_TYPES::TURBO_TABLE, "tour-turbo");
    EXPECT_NE(Showing(), TUTORIAL_TYPES::TURBO_TABLE);
    EXPECT_FALSE(IsShown("TurboFeatureCard"));
    WaitFor([this] { return !server.Received("quickplay").empty(); }, "the table's request");
}

// A player may resize the window while the tour points at the games' buttons: the step stays, the hand follows the
// button to its new place, and the words stay on the screen and off the lifted buttons.
TEST_F(LobbyTourJourney, TheStepShownFollowsTheWindowToEveryShape) {
    SignInAsNewcomer(R"({"variables": {"level": 2, "tutorial_complete": "0000000000000100011"}})");
    WaitForTour(TUTORIAL_TYPES::TURBO_TABLE);
    TapAt({-440, 280});
    WaitFor([this] { return WaitingStep() == 1; }, "the step on the games' buttons");
    ResizeThroughEveryShape({}, "tour-turbo-resized", [this] { ExpectTheWordsOffTheLiftedGames(); });
    EXPECT_EQ(WaitingStep(), 1);
    PlayTableChoiceTour(TUTORIAL_TYPES::TURBO_TABLE, "tour-turbo-after-resize");
    WaitFor([this] { return !server.Received("quickplay").empty(); }, "the table's request");
}

TEST_F(LobbyTourJourney, AFeatureCardComesFirstThenTheFeaturesButton) {
    // Level 5, where nothing else is left before who viewed the player's profile: the chat's tour was seen.
    SignInAsNewcomer(R"({"variables": {"level": 5, "tutorial_complete": "000000000000010011111110001000001"}})");
    WaitForTour(TUTORIAL_TYPES::WHO_VIEW);
    WaitFor("WhoViewFeatureCard");
    Screenshot("tour-who-view-card");
    TapAt({-440, 280});
    WaitFor([this] { return WaitingStep() == 1; }, "the button's step");
    EXPECT_FALSE(IsShown("WhoViewFeatureCard"));
    Screenshot("tour-who-view-button");
    ExpectTheWordsOffTheLobbysGamesAndDock("the button's step");
    const auto* hand = qobject_cast<const PointingHand*>(WaitFor("TutorialHand")->parentItem());
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->Target(), Find("WhoViewBtn"));
    TapAt(Scene::CanvasPosition(Find("NewsBtn")));
    Skip(0.5);
    EXPECT_EQ(WaitingStep(), 1) << "only the feature's button counts";
    TapAt(Scene::CanvasPosition(Find("WhoViewBtn")));
    WaitForMenu(Menus::Socilazing);
    WaitFor([] { return !Showing(); }, "the tour to end");
}

TEST_F(LobbyTourJourney, TheRecentPlayersTourEndsOnTheRecentlyPlayedTab) {
    // Level 3 with the buddies' tour seen; a newcomer who may not add buddies yet is shown whom they played with.
    SignInAsNewcomer(R"({"variables": {"level": 3, "add_buddy_finish_time:long": 0,
                                       "tutorial_complete": "000000000000010011110000000000001"}})");
    ASSERT_FALSE(GameManager::Account()->CanAddBuddy());
    WaitForTour(TUTORIAL_TYPES::RECENT_PLAYED);
    WaitFor("RecentPlayedFeatureCard");
    Screenshot("tour-recent-played-card");
    TapAt({-440, 280});
    WaitFor([this] { return WaitingStep() == 1; }, "the buddies button's step");
    EXPECT_FALSE(IsShown("RecentPlayedFeatureCard"));
    Screenshot("tour-recent-played-button");
    ExpectTheWordsOffTheLobbysGamesAndDock("the button's step");
    const auto* hand = qobject_cast<const PointingHand*>(WaitFor("TutorialHand")->parentItem());
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->Target(), Find("BuddiesBtn"));
    TapAt(Scene::CanvasPosition(Find("NewsBtn")));
    Skip(0.5);
    EXPECT_EQ(WaitingStep(), 1) << "only the buddies button counts";
    TapAt(Scene::CanvasPosition(Find("BuddiesBtn")));
    WaitForMenu(Menus::Socilazing);

    // Inside the social screen the box stays closed and the hand points at the recently played tab.
    WaitFor([this] { return WaitingStep() == 2; }, "the tab's step");
    Advance(0.6);
    Screenshot("tour-recent-played-tab");
    EXPECT_FALSE(IsShown("TutorialOverlay/Dialogue"));
    QQuickItem* toggle = WaitFor("RecentPlayedToggle");
    ExpectTheGloveOff(LettersIn(toggle), "the tab's name");
    ASSERT_EQ(qobject_cast<const PointingHand*>(WaitFor("TutorialHand")->parentItem())->Target(), toggle);
    TapAt(Scene::CanvasPosition(Find("BuddiesTab")));
    Skip(0.5);
    EXPECT_EQ(WaitingStep(), 2) << "only the recently played tab counts";
    TapAt(Scene::CanvasPosition(toggle));
    WaitFor([] { return !Showing(); }, "the tour to end");
    const auto* tabs = MenuManager::GetMenu(Menus::Socilazing)->findChild<UITabManager*>();
    ASSERT_TRUE(tabs);
    EXPECT_EQ(tabs->Tabs().value(tabs->CurrentTabIndex()), toggle) << "the tap reached the tab";
    EXPECT_FALSE(WasLogged("Tutorial exception step"));
    WaitFor([this] { return !server.Received("tutorialfinish").empty(); }, "the tour's report");
    const std::vector<SFSObject> reports = server.Received("tutorialfinish");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Get<int>("gameType"), int(TUTORIAL_TYPES::RECENT_PLAYED));
    EXPECT_TRUE(reports[0].Get<bool>("isFinished"));
}

TEST_F(LobbyTourJourney, WithoutBuddiesTheBuddiesTourIsOneTap) {
    SignInAsNewcomer(R"({"variables": {"level": 3, "tutorial_complete": "000000000000010011100000000000001"}})");
    WaitForTour(TUTORIAL_TYPES::BUDDIES);
    Screenshot("tour-buddies");
    ExpectTheWordsOffTheLobbysGamesAndDock("the button's step");
    TapAt(Scene::CanvasPosition(Find("BuddiesBtn")));
    WaitForMenu(Menus::Socilazing);
    WaitFor([] { return !Showing(); }, "the tour to end");
}

/// The buddies tour among buddies: each step is played by a tap on what the hand points at, and the steps that
/// waited for a tap are returned.
class BuddiesTourJourney : public LobbyTourJourney {
protected:
    void AddBuddies(std::vector<std::pair<QString, bool>> onlineByName) {
        beforeSignIn = [this, onlineByName](devserver::Account& player) {
            // The buddy list shows friends only to a linked account.
            player.SetVariables({{"account_linking", SFSObject{{"facebook_linked", QString("fb-1")}}}});
            for (const auto& [name, isOnline] : onlineByName) {
                devserver::Account& buddy = server.AddBot(name);
                buddy.SetOnline(isOnline);
                player.AddBuddy(buddy);
            }
        };
    }
    std::vector<int> PlayBuddiesTour(const QString& shots) {
        WaitForTour(TUTORIAL_TYPES::BUDDIES);
        std::vector<int> steps;
        for (int taps = 0; Showing() == TUTORIAL_TYPES::BUDDIES && taps < 5; ++taps) {
            WaitFor([&] { return WaitingStep() >= 0 || Showing() != TUTORIAL_TYPES::BUDDIES; }, "a step", 10);
            // A step that ends by itself is over once the screen settles.
            Advance(0.6);
            if (Showing() != TUTORIAL_TYPES::BUDDIES || WaitingStep() < 0) continue;
            steps.push_back(WaitingStep());
            Screenshot(shots + "-step" + QString::number(steps.back()));
            ExpectTheWordsOffTheLobbysGamesAndDock("a step");
            if (steps.back() == 0) ExpectTheWordsOff(GamesButtons(), "a game's button");
            // Inside the list the guide and his words leave the friends they talk of in sight.
            if (steps.back() > 0) {
                const QRectF said =
                    Scene::CanvasBounds(WaitFor("TutorialOverlay/Dialogue")) | Scene::CanvasBounds(Find("Guide"));
                for (social::BuddyListItem* row : All<social::BuddyListItem>()) {
                    EXPECT_FALSE(said.intersects(Scene::CanvasBounds(row)))
                        << "step " << steps.back() << " covers " << Texts(row).join(' ').toStdString();
                }
            }
            const auto* hand = qobject_cast<const PointingHand*>(WaitFor("TutorialHand")->parentItem());
            if (!hand || !hand->Target()) throw Error("The buddies tour's hand points at nothing");
            TapAt(Scene::CanvasPosition(hand->Target()));
            Skip(0.5);
            if (steps.back() != 2) continue;
            // The send-to-all button is lifted to take its own tap, so the chips go and the lesson stays until the
            // next tap on the dark layer.
            WaitFor([this] { return !server.Received("sendchip").empty(); }, "the chips to all");
            EXPECT_EQ(WaitingStep(), 2);
            TapAt({0, -250});
            Skip(0.5);
        }
        EXPECT_FALSE(Showing());
        EXPECT_FALSE(WasLogged("Tutorial exception step"));
        return steps;
    }
    static constexpr const char* level3 =
        R"({"variables": {"level": 3, "tutorial_complete": "000000000000010011100000000000001"}})";
};

TEST_F(BuddiesTourJourney, WithAnOfflineBuddyTheTourTeachesSendingToTheFirstThenToAll) {
    AddBuddies({{"Deniz", true}, {"Ayla", false}});
    SignInAsNewcomer(level3);
    EXPECT_EQ(PlayBuddiesTour("tour-buddies-send"), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(MenuManager::IsMenuShowing(Menus::Socilazing));
    EXPECT_FALSE(server.Received("tutorialfinish").empty());
}

TEST_F(BuddiesTourJourney, WithEveryBuddyOnlineOnlySendingToAllIsTaught) {
    AddBuddies({{"Deniz", true}});
    SignInAsNewcomer(level3);
    EXPECT_EQ(PlayBuddiesTour("tour-buddies-online"), (std::vector<int>{0, 2}));
}

TEST_F(LobbyTourJourney, TheGlobalChatTourLeadsIntoTheChatAndTheMegaphone) {
    // Level 5 with everything else seen; the chat needs a linked account.
    beforeSignIn = [](devserver::Account& player) {
        player.SetVariables({{"account_linking", SFSObject{{"facebook_linked", QString("fb-1")}}}});
    };
    SignInAsNewcomer(R"({"variables": {"level": 5, "tutorial_complete": "000000000000010011111100001100001"}})");
    WaitForTour(TUTORIAL_TYPES::GLOBAL_CHAT);
    std::vector<int> steps;
    for (int taps = 0; Showing() == TUTORIAL_TYPES::GLOBAL_CHAT && taps < 10; ++taps) {
        WaitFor([&] { return WaitingStep() >= 0 || Showing() != TUTORIAL_TYPES::GLOBAL_CHAT; }, "a step", 10);
        Advance(0.6);
        if (Showing() != TUTORIAL_TYPES::GLOBAL_CHAT || WaitingStep() < 0) continue;
        const int step = WaitingStep();
        steps.push_back(step);
        Screenshot("tour-global-chat-step" + QString::number(step));
        ExpectTheArrowAtTheGuide();
        ExpectTheWordsOffTheLobbysGamesAndDock("step " + std::to_string(step));
        // Inside the chat the words leave its messages readable: whom each is from and what it says.
        if (step == 2 || step == 3) {
            const QRectF view = Scene::CanvasBounds(Find("GlobalChat/Conversation"));
            for (const social::MessageItem* message : All<social::MessageItem>()) {
                if (!Scene::IsActiveInScene(message)) continue;
                for (const char* part : {"Photo", "Name", "Text", "Date"}) {
                    const QRectF shown = Scene::CanvasBounds(message->findChild<QQuickItem*>(part)) & view;
                    for (const auto& [said, bounds] : Said()) {
                        EXPECT_FALSE(bounds.intersects(shown))
                            << "step " << step << ": " << said << " covers the " << part << " of "
                            << Texts(const_cast<social::MessageItem*>(message)).join(' ').toStdString();
                    }
                }
            }
        }
        // The words about the message and the megaphones left leave the message, its send button and the pop-up's
        // title in sight.
        if (step == 4 || step == 5) {
            for (const char* control : {"Send", "Input"}) {
                const QRectF shown = Scene::CanvasBounds(Find(QString("MegaphoneMessage/") + control));
                for (const char* part : {"TutorialOverlay/Dialogue", "Dialogue/Guide", "TutorialDialogueExit"})
                    EXPECT_FALSE(Scene::CanvasBounds(Find(part)).intersects(shown)) << part << " covers " << control;
            }
            EXPECT_FALSE(Scene::CanvasBounds(Find("TutorialOverlay/Dialogue"))
                             .intersects(Scene::CanvasBounds(Find("MegaphoneMessage/PopupHeader"))))
                << "the words cover the title";
        }
        // The glove stays whole on the screen all through its tap, the megaphone's button in the corner too.
        if (Find("TutorialHand") && IsShown("TutorialHand")) {
            const QRectF screen = Scene::CanvasBounds(Find("TutorialOverlay"));
            for (int frame = 0; frame < 10; ++frame) {
                const QRectF glove = Scene::CanvasBounds(Find("TutorialHand"));
                EXPECT_TRUE(screen.contains(glove)) << "step " << step << ": the glove reaches " << glove.left() << ", "
                                                    << glove.top() << " to " << glove.right() << ", " << glove.bottom();
                Advance(0.1);
            }
        }
        if (step >= 2) {
            const QRectF exit = Scene::CanvasBounds(Find("TutorialExit"));
            for (const char* tab : {"TeamTab", "GlobalTab"}) {
                EXPECT_FALSE(exit.intersects(Scene::CanvasBounds(Find(tab)))) << "the tour's exit covers " << tab;
            }
        }
        // The chat's and the megaphone's buttons open their screens; the other lessons end on the dark layer.
        const auto* hand =
            qobject_cast<const PointingHand*>(Find("TutorialHand") ? Find("TutorialHand")->parentItem() : nullptr);
        if (step == 1 || step == 3) {
            ASSERT_TRUE(hand && hand->Target());
            EXPECT_EQ(hand->Target()->objectName(), step == 1 ? "GlobalChat" : "MegaphoneBtn");
        }
        TapAt((step == 1 || step == 3) ? Scene::CanvasPosition(hand->Target()) : QVector2D(0, -250));
        Skip(0.5);
        if (step == 1) WaitForMenu(Menus::GlobalChat);
        if (step == 3) WaitForMenu(Menus::MegaphoneMessage);
    }
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_FALSE(Showing());
    EXPECT_FALSE(WasLogged("Tutorial exception step"));
    const std::vector<SFSObject> reports = server.Received("tutorialfinish");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Get<int>("gameType"), int(TUTORIAL_TYPES::GLOBAL_CHAT));
    EXPECT_TRUE(reports[0].Get<bool>("isFinished"));
}

TEST_F(LobbyTourJourney, TheLoyaltyTourOpensItsScreenAndExplainsIt) {
    SignInAsNewcomer(
        R"({"variables": {"tutorial_complete": "00000000000001", "rewards": {"daily_reward": {"isClaimable": true}}}})");
    WaitForTour(TUTORIAL_TYPES::LOYALTY_BONUS);
    EXPECT_TRUE(MenuManager::IsMenuShowing(Menus::LoyaltyBonus)) << "it opens the screen by itself";
    for (int taps = 0; Showing() == TUTORIAL_TYPES::LOYALTY_BONUS && taps < 6; ++taps) {
        WaitFor([&] { return WaitingStep() >= 0 || Showing() != TUTORIAL_TYPES::LOYALTY_BONUS; }, "a step", 10);
        if (Showing() != TUTORIAL_TYPES::LOYALTY_BONUS) break;
        const int step = WaitingStep();
        Screenshot("tour-loyalty-step" + QString::number(step));
        ExpectTheArrowAtTheGuide();
        // The lesson of collecting lights the collect button, and the video's lesson after it does not.
        if (step == 3 || step == 4) {
            EXPECT_EQ(LitOnLoyaltyScreen().contains("Collect"), step == 3) << "step " << step;
        }
        TapAt({-440, 280});
        Skip(0.5);
    }
    EXPECT_FALSE(Showing());
    EXPECT_FALSE(WasLogged("Tutorial exception step"));
}

// Every lesson of the loyalty screen speaks of today's bonus: in every shape the words leave today's tile and the total
// in sight, the control that the lesson lights and the screen's title too, and at 20:9 the days to come; and they read
// in a few lines of the lessons' own width, however wide the screen.
TEST_F(LobbyTourJourney, TheLoyaltyToursWordsLeaveTodayAndWhatTheyLightInSightInEveryShape) {
    constexpr double loyaltyBoxWidth = 300;
    SignInAsNewcomer(
        R"({"variables": {"tutorial_complete": "00000000000001", "rewards": {"daily_reward": {"isClaimable": true}}}})");
    WaitForTour(TUTORIAL_TYPES::LOYALTY_BONUS);
    std::vector<int> steps;
    for (int taps = 0; Showing() == TUTORIAL_TYPES::LOYALTY_BONUS && taps < 6; ++taps) {
        WaitFor([&] { return WaitingStep() >= 0 || Showing() != TUTORIAL_TYPES::LOYALTY_BONUS; }, "a step", 10);
        if (Showing() != TUTORIAL_TYPES::LOYALTY_BONUS) break;
        const int step = WaitingStep();
        steps.push_back(step);
        SCOPED_TRACE("step " + std::to_string(step));
        ResizeThroughEveryShape({}, "tour-loyalty-resized-step" + QString::number(step), [this] {
            const QList<rewards::LoyaltyDayItem*> days = All<rewards::LoyaltyDayItem>();
            const auto today = std::ranges::find_if(
                days, [](const auto* day) { return day->IsToday() && Scene::IsActiveInScene(day); });
            ASSERT_NE(today, days.end());
            std::vector<std::pair<std::string, QRectF>> inSight{
                {"today's tile", Scene::CanvasBounds(*today)},
                {"the total", Scene::CanvasBounds(Find("LoyaltyBonus/TodaysTotal"))},
                {"the title", Scene::CanvasBounds(Find("LoyaltyBonus/PopupHeader"))}};
            for (const QQuickItem* lit : LitItemsOnLoyaltyScreen())
                inSight.emplace_back(
                    lit->objectName().isEmpty() ? "what the lesson lights" : lit->objectName().toStdString(),
                    Scene::CanvasBounds(lit));
            // A wide screen leaves room beside the popup: the days to come stay in sight there too.
            if (Stage::Current().ScreenSize().x() >= 1600) {
                for (const rewards::LoyaltyDayItem* day : days) {
                    if (Scene::IsActiveInScene(day))
                        inSight.emplace_back(Texts(const_cast<rewards::LoyaltyDayItem*>(day)).join(' ').toStdString(),
                                             Scene::CanvasBounds(day));
                }
            }
            for (const auto& [part, bounds] : Said()) {
                for (const auto& [name, thing] : inSight)
                    EXPECT_FALSE(bounds.intersects(thing)) << part << " covers " << name;
            }
            // The words keep the lesson's width on a wide screen, where a line across the screen reads badly.
            const double width = Scene::CanvasBounds(Find("TutorialOverlay/Dialogue")).width();
            EXPECT_LE(width, loyaltyBoxWidth * Dialogue::canvasUnitsPerScriptUnit + 1) << "the words stretch out";
        });
        TapAt({-440, 280});
        Skip(0.5);
    }
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FALSE(WasLogged("Tutorial exception step"));
}

TEST_F(LobbyTourJourney, TheLoyaltyTourLeavesWithItsScreenWhenTheVideoPays) {
    SignInAsNewcomer(
        R"({"variables": {"tutorial_complete": "00000000000001", "rewards": {"daily_reward": {"isClaimable": true}}}})");
    WaitForTour(TUTORIAL_TYPES::LOYALTY_BONUS);
    // On through the lessons until the one that lifts the video button.
    for (int taps = 0; taps < 5 && !ReachablePoint(WaitFor("LoyaltyBonus/WatchVideo")); ++taps) {
        WaitFor([this] { return WaitingStep() >= 0; }, "a step");
        TapAt({-440, 280});
        Skip(0.5);
        WaitFor([this] { return WaitingStep() >= 0; }, "a step");
    }
    ASSERT_EQ(Showing(), TUTORIAL_TYPES::LOYALTY_BONUS);
    Tap("LoyaltyBonus/WatchVideo");
    WatchVideo();
    WaitForMenu(Menus::RewardClaim);
    WaitFor([] { return !Showing(); }, "the tour to leave with its screen");
    EXPECT_FALSE(IsShown("TutorialOverlay"));
    EXPECT_FALSE(WasLogged("Tutorial exception step"));
    WaitFor([this] { return !server.Received("tutorialfinish").empty(); }, "the report");
    EXPECT_EQ(server.Received("tutorialfinish")[0].Get<int>("gameType"), int(TUTORIAL_TYPES::LOYALTY_BONUS));
}

TEST_F(LobbyTourJourney, TheSlotMachineTourGoesOnInsideTheMachine) {
    SignInAsNewcomer(R"({"variables": {"level": 4, "tutorial_complete": "000000000000010011111000001000001"}})");
    WaitForTour(TUTORIAL_TYPES::SLOT_MACHINE);
    for (int taps = 0; Showing() == TUTORIAL_TYPES::SLOT_MACHINE && taps < 8; ++taps) {
        WaitFor([&] { return WaitingStep() >= 0 || Showing() != TUTORIAL_TYPES::SLOT_MACHINE; }, "a step", 10);
        if (Showing() != TUTORIAL_TYPES::SLOT_MACHINE) break;
        const int step = WaitingStep();
        Screenshot("tour-slot-machine-step" + QString::number(step));
        ExpectTheWordsOffTheLobbysGamesAndDock("a step");
        ExpectTheArrowAtTheGuide();
        // Inside the machine the finger rests on what the words name: the bet, its buttons, the spin button.
        static const QMap<int, QString> named{{2, "BetAmount"}, {3, "IncreaseBet"}, {4, "SpinFace"}, {5, "SpinFace"}};
        if (named.contains(step)) {
            const auto* hand = qobject_cast<const PointingHand*>(WaitFor("TutorialHand")->parentItem());
            ASSERT_TRUE(hand);
            EXPECT_TRUE(Scene::CanvasBounds(Find(named[step])).contains(Scene::CanvasPosition(hand).toPointF()))
                << "step " << step << " points beside " << named[step].toStdString();
        }
        if (step == 1) ExpectTheGloveOff(OtherTableButtons(nullptr, true), "a game's table button's words");
        TapAt(step == 1 ? Scene::CanvasPosition(Find("SlotMachineBig")) : QVector2D(-440, 280));
        Skip(0.5);
    }
    EXPECT_TRUE(MenuManager::IsMenuShowing(Menus::SlotMachine));
    EXPECT_FALSE(Showing());
    EXPECT_FALSE(WasLogged("Tutorial exception step"));
}

TEST_F(LobbyTourJourney, TheHorseRaceTourGoesOnAtTheRace) {
    SignInAsNewcomer(R"({"variables": {"level": 6, "tutorial_complete": "000000000000010011111110001100001"}})");
    WaitForTour(TUTORIAL_TYPES::HORSE_RACE);
    for (int taps = 0; Showing() == TUTORIAL_TYPES::HORSE_RACE && taps < 8; ++taps) {
        WaitFor([&] { return WaitingStep() >= 0 || Showing() != TUTORIAL_TYPES::HORSE_RACE; }, "a step", 10);
        if (Showing() != TUTORIAL_TYPES::HORSE_RACE) break;
        const int step = WaitingStep();
        Screenshot("tour-horse-race-step" + QString::number(step));
        ExpectTheWordsOffTheLobbysGamesAndDock("a step");
        // The words about raising the stake have the finger on the button that raises it.
        if (step == 3) {
            const auto* hand = qobject_cast<const PointingHand*>(WaitFor("TutorialHand")->parentItem());
            ASSERT_TRUE(hand);
            EXPECT_TRUE(Scene::CanvasBounds(Find("HorseRace/Stake/IncreaseBet"))
                            .contains(Scene::CanvasPosition(hand).toPointF()))
                << "the finger is beside the stake's plus";
        }
        if (step == 4) {
            // The last step talks of the horses, and points at them.
            const auto* hand = qobject_cast<const PointingHand*>(WaitFor("TutorialHand")->parentItem());
            ASSERT_TRUE(hand && hand->Target());
            EXPECT_EQ(hand->Target()->objectName(), "Horses");
            const QPointF tip = Scene::CanvasPosition(hand).toPointF();
            EXPECT_TRUE(Scene::CanvasBounds(Find("HorseRace/Horse4")).contains(tip)) << "the finger is on a horse";
            EXPECT_FALSE(
                Scene::CanvasBounds(Find("TutorialHand")).intersects(Scene::CanvasBounds(Find("HorseRace/Stake"))))
                << "the hand keeps off the stake's buttons";
            ExpectTheGloveOff(LettersIn(Find("HorseRace/Horses")), "a horse's number or odds");
        }
        TapAt(step == 1 ? Scene::CanvasPosition(Find("HorseRace/PlayBtn")) : QVector2D(-440, 280));
        Skip(0.5);
    }
    EXPECT_TRUE(MenuManager::IsMenuShowing(Menus::HorseRace));
    EXPECT_FALSE(Showing());
    EXPECT_FALSE(WasLogged("Tutorial exception step"));
}

TEST_F(LobbyTourJourney, ThePrivateTableTourLeadsToANewTable) {
    SignInAsNewcomer(R"({"variables": {"level": 4, "tutorial_complete": "000000000000010011110000001000001"}})");
    WaitForTour(TUTORIAL_TYPES::LOGE_TABLE);
    PlayTableChoiceTour(TUTORIAL_TYPES::LOGE_TABLE, "tour-loge");
    WaitFor([this] { return !server.Received("createdynamicprivategame").empty(); }, "the private table's request");
    for (int taps = 0; Showing() == TUTORIAL_TYPES::LOGE_TABLE && taps < 6; ++taps) {
        WaitFor([&] { return WaitingStep() >= 0 || Showing() != TUTORIAL_TYPES::LOGE_TABLE; }, "an invitation step",
                10);
        if (Showing() != TUTORIAL_TYPES::LOGE_TABLE) break;
        Screenshot("tour-loge-step" + QString::number(WaitingStep()));
        // Each lesson points at something shown: a guest's buddies tab shows a note in place of its list, which the
        // words leave in sight.
        const auto* pointing = qobject_cast<const PointingHand*>(WaitFor("TutorialHand")->parentItem());
        ASSERT_TRUE(pointing && pointing->Target());
        EXPECT_TRUE(Scene::IsActiveInScene(pointing->Target())) << "step " << WaitingStep() << " points at nothing";
        const QRectF words = Scene::CanvasBounds(WaitFor("TutorialOverlay/Dialogue"));
        if (const QQuickItem* note = Find("ChallengeSend/LinkAccount")) {
            EXPECT_FALSE(words.intersects(Scene::CanvasBounds(note))) << "step " << WaitingStep() << " covers the note";
        }
        // Nor the invite-all button under the list, of which the last lesson talks.
        if (const QQuickItem* all = Find("ChallengeSend/SuperChallenge"); all && Scene::IsActiveInScene(all)) {
            EXPECT_FALSE(words.intersects(Scene::CanvasBounds(all)))
                << "step " << WaitingStep() << " covers the invite-all button";
        }
        if (WaitingStep() == 8) {
            // The last lesson lights the invite-all button and points at it.
            const auto* hand = qobject_cast<const PointingHand*>(WaitFor("TutorialHand")->parentItem());
            ASSERT_TRUE(hand && hand->Target());
            EXPECT_TRUE(hand->Target()->findChild<QQuickItem*>("SuperChallenge"));
        }
        TapAt(WaitingStep() == 8 ? Scene::CanvasPosition(WaitFor("SuperChallenge")) : QVector2D(-440, 280));
        Skip(0.5);
    }
    EXPECT_FALSE(Showing());
    EXPECT_FALSE(WasLogged("Tutorial exception step"));

    // The tour leaves none of its sample people behind: the invitation screen is closed, or lists the hall's own.
    Skip(1);
    if (QQuickItem* invitations = MenuManager::GetMenu(Menus::ChallengeSend);
        invitations && MenuManager::IsMenuShowing(Menus::ChallengeSend)) {
        const QStringList samples{"Elif", "Murat", "Selin", "Emre", "Ayşe", "Can"};
        for (const QString& text : Texts(invitations)) EXPECT_FALSE(samples.contains(text)) << text.toStdString();
    }
}

TEST_F(LobbyTourJourney, LeavingThePrivateTableTourAmongTheInvitationsClosesThem) {
    SignInAsNewcomer(R"({"variables": {"level": 4, "tutorial_complete": "000000000000010011110000001000001"}})");
    WaitForTour(TUTORIAL_TYPES::LOGE_TABLE);
    PlayTableChoiceTour(TUTORIAL_TYPES::LOGE_TABLE, "tour-loge-exit");
    WaitFor([this] { return WaitingStep() == 5; }, "the first invitation lesson");
    ASSERT_TRUE(MenuManager::IsMenuShowing(Menus::ChallengeSend));
    Tap("TutorialOverlay/TutorialExit");
    WaitForMenu(Menus::InfoBox);
    Tap("InfoBox/Ok");
    WaitFor([] { return !Showing(); }, "the tour to end");
    WaitFor([] { return !MenuManager::IsMenuShowing(Menus::ChallengeSend); }, "the sample people to go");
    WaitFor([this] { return !server.Received("tutorialfinish").empty(); }, "the report");
    EXPECT_FALSE(server.Received("tutorialfinish")[0].Get<bool>("isFinished"));
    EXPECT_FALSE(MenuManager::IsMenuShowing(Menus::RewardClaim));
}

TEST_F(LobbyTourJourney, APlayerShortOfTheCheapestPrivateStakeOnlyLearnsToInviteEveryone) {
    // Paired private tables start at 1.000 chips.
    SignInAsNewcomer(R"({"variables": {"level": 4, "coin:double": 500,
        "tutorial_complete": "000000000000010011110000001000001"}})");
    WaitForTour(TUTORIAL_TYPES::LOGE_TABLE);
    EXPECT_EQ(TutorialController::ShowingTutorial()->StepCount(), 10);
    PlayTableChoiceTour(TUTORIAL_TYPES::LOGE_TABLE, "tour-loge-short", 3);
    WaitFor([this] { return WaitingStep() == 4; }, "the step of creating the table");
    EXPECT_EQ(TutorialController::ShowingTutorial()->StepCount(), 7) << "the three lessons of inviting people go";

    // Chips that come meanwhile let the player create the table all the same.
    server.Player().SetVariables({{"coin", 5000.0}});
    WaitFor([] { return GameManager::Account()->Chip() == 5000; }, "the chips");
    TapAt(Scene::CanvasPosition(WaitFor("PrivateCreate")));
    WaitFor([this] { return WaitingStep() == 5; }, "the lesson of inviting everyone");
    Screenshot("tour-loge-short-step5");
    const auto* stack = Require(MenuManager::GetMenu(Menus::ChallengeSend), "The invitation screen")
                            ->findChild<SequenceHighlightStack*>();
    ASSERT_TRUE(stack);
    EXPECT_TRUE(stack->SequenceHighlights().first()->IsActive()) << "the set of the step's own index";
    EXPECT_TRUE(stack->SequenceHighlights().last()->IsActive()) << "and the invite-all button's";
    const auto* hand = qobject_cast<const PointingHand*>(WaitFor("TutorialHand")->parentItem());
    ASSERT_TRUE(hand && hand->Target());
    EXPECT_TRUE(hand->Target()->findChild<QQuickItem*>("SuperChallenge"));

    TapAt(Scene::CanvasPosition(WaitFor("SuperChallenge")));
    WaitFor([] { return !Showing(); }, "the tour to end");
    WaitFor([this] { return !server.Received("tutorialfinish").empty(); }, "the report");
    const std::vector<SFSObject> reports = server.Received("tutorialfinish");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Get<int>("gameType"), int(TUTORIAL_TYPES::LOGE_TABLE));
    EXPECT_TRUE(reports[0].Get<bool>("isFinished"));
    EXPECT_FALSE(WasLogged("Tutorial exception step"));
}

// A hall may send a private room with no target to choose, as a round-count room without its counts: its create button
// sets up no table and only sounds its refusal. The tour, which would wait for the table's invitations for ever beneath
// its overlay, gives way as if left, and the player can choose another stake and set up that table.
TEST_F(LobbyTourJourney, APrivateStakeWithNoTargetEndsTheTourAtTheCreateButtonsRefusal) {
    // The cheapest paired private room counts rounds and names none.
    SignInAsNewcomer(R"({"settings": {"privateRooms": [{"gameGroupId": "paired_private_500", "gameType": 3,
        "betAmount": 500, "jackpot": 5000, "finishType": 1, "voiceChat": true, "teamCup": 2, "finishPoints": []}]},
        "variables": {"level": 4, "tutorial_complete": "000000000000010011110000001000001"}})");
    WaitForTour(TUTORIAL_TYPES::LOGE_TABLE);
    PlayTableChoiceTour(TUTORIAL_TYPES::LOGE_TABLE, "tour-loge-no-target", 2);
    // The target's slider has nothing to slide to; letting go of it ends its lesson all the same.
    WaitFor([this] { return WaitingStep() == 3; }, "the target's lesson");
    const QRectF target = Scene::CanvasBounds(ShownSlider("Target/Slider"));
    Press({float(target.left() + 10), float(target.center().y())});
    Release();
    WaitFor([this] { return WaitingStep() == 4; }, "the tour's tap on the create button");
    Screenshot("tour-loge-no-target-step4");
    ExpectTheWordsOffTheTableChoice(4);
    TapAt(Scene::CanvasPosition(WaitFor("PrivateCreate")));
    WaitFor([] { return !Showing(); }, "the tour to give way");
    EXPECT_FALSE(IsShown("TutorialOverlay"));
    EXPECT_TRUE(WasLogged("Tutorial gives way at step 5"));
    EXPECT_FALSE(WasLogged("Tutorial exception step"));
    EXPECT_TRUE(server.Received("createdynamicprivategame").empty()) << "no table without a target";
    WaitFor([this] { return !server.Received("tutorialfinish").empty(); }, "the report");
    const std::vector<SFSObject> reports = server.Received("tutorialfinish");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Get<int>("gameType"), int(TUTORIAL_TYPES::LOGE_TABLE));
    EXPECT_FALSE(reports[0].Get<bool>("isFinished"));
    EXPECT_FALSE(MenuManager::IsMenuShowing(Menus::RewardClaim)) << "a tour that gave way shows no claim";
    ASSERT_TRUE(MenuManager::IsMenuShowing(Menus::RoomSelection));
    // The cups' tip that waited for the tour shows now, once, over the page that the tour left.
    WaitFor([this] { return Get<UITooltip>("CupsTip")->IsOn(); }, "the cups' tip");
    // Until it has popped in.
    Advance(0.3);
    EXPECT_EQ(TextOf("Target/Note"), Text("ROOM_SELECTION.NO_TARGET").toStdString());
    Screenshot("tour-loge-no-target-after");

    // The next stake up names its targets, and its table is set up.
    auto* stake = qobject_cast<Slider*>(ShownSlider("Stake/Slider"));
    ASSERT_TRUE(stake);
    const QRectF groove = Scene::CanvasBounds(stake);
    const float notch = float(groove.width()) / std::max(stake->MaxValue() - stake->MinValue(), 1.0f);
    const QVector2D handle(float(groove.left() + groove.width() * stake->Fraction()), float(groove.center().y()));
    Press(handle);
    MoveTo(handle + QVector2D(notch, 0), 0.2);
    Release();
    Skip(0.5);
    Tap("PrivateCreate");
    WaitFor([this] { return !server.Received("createdynamicprivategame").empty(); }, "the private table's request");
    EXPECT_EQ(server.Received("createdynamicprivategame")[0].Get<QString>("groupId"), "paired_private_1000");
}

/// A table tour whose stake the player cannot pay: the tour, the player's variables, the tour's last tap, the request
/// that it would send, and whether that tap was the tour's last step.
struct ShortTableTour {
    TUTORIAL_TYPES tour;
    const char* variables;
    const char* lastTap;
    const char* request;
    bool isLastStep;
};

struct EveryTableTourShortOfChips : LobbyTourJourney, testing::WithParamInterface<ShortTableTour> {};

// With too few chips for the stake that a table tour chose, the tour's tap on the button that sets up the table opens
// the shortage pop-up in place of a table. The private-table tour, which waits for the table's invitations next, gives
// way to it as if left, and the player can then read the pop-up, close it and reach the store. The public-table tour
// ends there anyway, completed, and its reward makes up the chips that fell short.
TEST_P(EveryTableTourShortOfChips, LeavesTheShortagePopupThatItsLastTapOpensToThePlayer) {
    const ShortTableTour& test = GetParam();
    const QString shots = "tour-short-" + EnumName(test.tour).toLower();
    SignInAsNewcomer(test.variables);
    WaitForTour(test.tour);
    PlayTableChoiceTour(test.tour, shots, 3);
    WaitFor([this] { return WaitingStep() == 4; }, "the tour's tap on the table's button");
    TapAt(Scene::CanvasPosition(WaitFor(test.lastTap)));
    WaitFor("Shortage/Balance");
    WaitFor([] { return !Showing(); }, "the tour to end");
    EXPECT_FALSE(IsShown("TutorialOverlay"));
    EXPECT_FALSE(WasLogged("Tutorial exception step"));
    EXPECT_TRUE(server.Received(test.request).empty()) << "no table for chips that fall short";

    // Reported once: completed after the last step, else left, which shows no claim. Neither is offered again.
    WaitFor([this] { return !server.Received("tutorialfinish").empty(); }, "the report");
    const std::vector<SFSObject> reports = server.Received("tutorialfinish");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Get<int>("gameType"), int(test.tour));
    EXPECT_EQ(reports[0].Get<bool>("isFinished"), test.isLastStep);
    if (test.isLastStep) {
        WaitForMenu(Menus::RewardClaim);
        Tap("RewardClaim/Collect");
        WaitFor([] { return !MenuManager::IsMenuShowing(Menus::RewardClaim); }, "the claim to close");
    }
    EXPECT_FALSE(MenuManager::IsMenuShowing(Menus::RewardClaim));
    Advance(0.5);
    if (test.isLastStep) {
        // The public tour's reward brought the chips up to the stake's 1.000, which is enough to play: the pop-up
        // that said they fall short has gone, and the table's button is the player's.
        WaitUntilGone("Shortage/Balance");
        Screenshot(shots + "-rewarded");
        EXPECT_TRUE(ReachablePoint(WaitFor(test.lastTap))) << test.lastTap << " cannot be reached";
        EXPECT_FALSE(Showing());
        return;
    }
    Screenshot(shots + "-popup");

    // The balance stands against the need, and nothing lies over the pop-up's buttons.
    EXPECT_EQ(TextOf("Shortage/Balance"), (Text("ROOM_SELECTION.YOUR_CHIPS") + " 500").toStdString());
    EXPECT_EQ(TextOf("Shortage/Minimum"), (Text("ROOM_SELECTION.NEEDED_CHIPS") + ' ' + Figure("1.000")).toStdString());
    for (const char* part : {"Shortage/Close", "Shortage/BuyChips"})
        EXPECT_TRUE(ReachablePoint(WaitFor(part))) << part << " cannot be reached";

    // The pop-up closes, the table choice stays usable, and the pop-up's store button opens the store.
    Tap("Shortage/Close");
    WaitUntilGone("Shortage/Balance");
    Tap(test.lastTap);
    WaitFor("Shortage/Balance");
    Tap("Shortage/BuyChips");
    WaitForMenu(Menus::Store);
    Advance(0.5);
    Screenshot(shots + "-store");
    EXPECT_FALSE(Showing());
}

// Paired private tables start at 1.000 chips, and so do the entrance fees of its public tables.
INSTANTIATE_TEST_SUITE_P(
    Lobby, EveryTableTourShortOfChips,
    testing::Values(
        ShortTableTour{TUTORIAL_TYPES::LOGE_TABLE,
                       R"({"variables": {"level": 4, "coin:double": 500,
                           "tutorial_complete": "000000000000010011110000001000001"}})",
                       "PrivateCreate", "createdynamicprivategame", false},
        ShortTableTour{TUTORIAL_TYPES::TURBO_TABLE,
                       R"({"variables": {"level": 2, "coin:double": 500, "tutorial_complete": "0000000000000100011"}})",
                       "PlayNowBtn", "quickplay", true}),
    [](const testing::TestParamInfo<ShortTableTour>& info) { return EnumName(info.param.tour).toStdString(); });

// A notice that comes with the loyalty screen and its tour, as the device's word that it cannot keep the settings,
// leaves the screen's title whole in every shape: it lies over the dimmed bar beneath the screen before it lies over
// the title.
TEST_F(LobbyTourJourney, ANoticeOverTheLoyaltyScreenLeavesItsTitleInSight) {
    SignInAsNewcomer(
        R"({"variables": {"tutorial_complete": "00000000000001", "rewards": {"daily_reward": {"isClaimable": true}}}})");
    WaitForTour(TUTORIAL_TYPES::LOYALTY_BONUS);
    InGameNotification::AddWithLocalizationUnique("DEVICE.CANNOT_KEEP_SETTINGS", 5);
    WaitFor("toast");
    const QSize own = Window().size();
    for (const QSize shape : everyShape) {
        SCOPED_TRACE(shape.width());
        Resize(shape);
        Advance(0.6);
        // The title's letters, in the middle of the header that its text fills.
        const QList<Label*> titles = All<Label>(Find("PopupHeader"));
        const auto named = std::ranges::find_if(titles, [](const Label* label) { return !label->Text().isEmpty(); });
        ASSERT_NE(named, titles.end());
        const QQuickItem* title = *named;
        QRectF letters = Scene::CanvasBounds(title);
        for (const QQuickItem* text : title->childItems()) {
            const QVariant width = text->property("contentWidth");
            if (!width.isValid()) continue;
            const QSizeF drawn(width.toDouble(), text->property("contentHeight").toDouble());
            const double scale = letters.width() / std::max(1.0, title->width());
            letters = QRectF(letters.center().x() - drawn.width() * scale / 2,
                             letters.center().y() - drawn.height() * scale / 2, drawn.width() * scale,
                             drawn.height() * scale);
        }
        const QRectF notice = Scene::CanvasBounds(Find("toast"));
        EXPECT_FALSE(notice.intersects(letters)) << "the title";
        EXPECT_FALSE(notice.intersects(Scene::CanvasBounds(Find("DialogueText")))) << "the tour's words";
    }
    Resize(own);
}

}  // namespace
}  // namespace tessel::tutorials
