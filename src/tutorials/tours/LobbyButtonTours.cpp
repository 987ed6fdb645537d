#include "tutorials/tours/LobbyButtonTours.h"

#include "app/GameManager.h"
#include "app/config/GameConfigs.h"
#include "lobby/game_buttons/MainMenuGamePlayBtn.h"
#include "net/EngineSmartFoxManager.h"
#include "platform/scene/Stage.h"
#include "platform/sfs/SmartFox.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/settings/FeatureSettings.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "rewards/bonuses/LoyaltyBonusMenu.h"
#include "rewards/bonuses/LoyaltyDayItem.h"
#include "social/buddies/BuddyListMenu.h"
#include "social/socializing/SocilazingMenu.h"
#include "store/ads/AdMedian.h"
#include "tutorials/overlay/TutorialDialogueController.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::tutorials {
namespace {

using enum TUTORIAL_GIRL_PLACING;
using enum TUTORIAL_GIRL_POSE;

constexpr float handIdleSeconds = 1;
constexpr float handMoveSeconds = 2;

/// Appends the sets that a screen keeps for its tours.
void AppendStackOf(QQuickItem* menu, QList<QPointer<SequenceHighlight>>& sets) {
    const auto* stack = Require(Require(menu, "The screen")->findChild<SequenceHighlightStack*>(), "The screen's sets");
    for (SequenceHighlight* set : stack->SequenceHighlights()) sets.append(set);
}

}  // namespace

void QuickPlayTutorial::FindGameButtons() {
    if (!gamePlayBtns.isEmpty() || !LobbyScreen()) return;
    for (auto* game : LobbyScreen()->findChildren<tessel::lobby::MainMenuGamePlayBtn*>()) gamePlayBtns.append(game);
}

void QuickPlayTutorial::LightShownPlayButtons() {
    // A button that the list has scrolled out of sight would be drawn above its neighbours.
    const QRectF shown = scrollRect ? Scene::CanvasBounds(scrollRect) : QRectF();
    QList<QQuickItem*> playButtons;
    for (QQuickItem* game : gamePlayBtns) {
        QQuickItem* play = game ? game->findChild<QQuickItem*>("QuickPlay") : nullptr;
        if (play && play->isVisible() && (shown.isEmpty() || shown.contains(Scene::CanvasBounds(play))))
            playButtons.append(play);
    }
    allSequenceHighlights.removeAt(0);
    AppendSet(playButtons);
    allSequenceHighlights.move(allSequenceHighlights.size() - 1, 0);
}

void QuickPlayTutorial::OnWindowResized() {
    if (!IsTutorialShowing() || Step() != 0) return;
    lightingAgain.Stop();
    lightingAgain = StartCoroutine(LightAgainOnceLaidOut());
}

Routine QuickPlayTutorial::LightAgainOnceLaidOut() {
    co_await NextFrame();
    if (!IsTutorialShowing() || Step() != 0) co_return;
    SequenceHighlight* lit = &Highlight(0);
    lit->RemoveHighlightObjects();
    LightShownPlayButtons();
    Highlight(0).SetHighlightObjects();
    lit->deleteLater();
}

void QuickPlayTutorial::SetSequences() {
    BaseOfOnboardingTutorial::SetSequences();
    FindGameButtons();
    const bool hasOwnSet = !allSequenceHighlights.isEmpty();
    if (!hasOwnSet) AppendSet({});
    if (!hasOwnSet && !Stage::Current().OnResized.IsListenerRegistered(this, &QuickPlayTutorial::OnWindowResized))
        Stage::Current().OnResized.AddListener(this, &QuickPlayTutorial::OnWindowResized);
    AddAction(
        [this, hasOwnSet] {
            if (scrollRect) scrollRect->SetHorizontalPosition(0);
            if (!hasOwnSet) LightShownPlayButtons();
            SetAnimators(true, true, false);
            // The words speak of the lit games: each card keeps its title above and its table buttons below its play
            // button in sight.
            SetDialogue({.key = "TUTORIAL.QUICK_PLAY.STEP_1",
                         .corner = BOTTOM_LEFT,
                         .pos = {30, -130},
                         .size = {350, 65},
                         .inSight = [this] {
                             return TitlesOf(gamePlayBtns, scrollRect) + TableButtonsOf(gamePlayBtns, scrollRect);
                         }});
            Overlay().SetExitOnDialogueBtn(GameConfigs::Instance().TesselApp() != TESSEL_APP::SPADES);
            ShowHand();
        },
        {.expectedCheck = [this](QQuickItem* touched) {
            const SortDataOfObjects* entry = Highlight(0).HighlightObjects().value(0);
            return entry && entry->Objects().contains(touched);
        }});
}

void QuickPlayTutorial::ShowHand() {
    switch (handAnim) {
        case HAND_ANIM::MOVE_BY_SCREEN:
            Overlay().HandMoveByScreen({moveStart, moveFinish}, HandPosition::BOTTOM_RIGHT, handIdleSeconds,
                                       handMoveSeconds);
            break;
        case HAND_ANIM::POINT: {
            // On the first game's play button, whose tap the step waits for. Without an offset the hand rests on the
            // button's rim, where it leaves the button's word and those around it readable.
            QQuickItem* game = Require(gamePlayBtns.value(0), "The first game button");
            auto* play = game->findChild<QQuickItem*>("QuickPlay");
            SetHand(play ? play : game, offSet);
            break;
        }
        case HAND_ANIM::OFF: break;
    }
}

void QuickPlayTutorial::OnCloseTutorial() {
    lightingAgain.Stop();
    SetAnimators(false, true, true);
}

void QuickPlayTutorial::SetAnimators(bool playNow, bool sliding, bool play) {
    for (QQuickItem* item : gamePlayBtns) {
        if (auto* button = qobject_cast<lobby::MainMenuGamePlayBtn*>(item))
            button->SetAnimators(playNow, sliding, play);
    }
}

void FortuneWheelTutorial::SetSequences() {
    BaseOfOnboardingTutorial::SetSequences();
    if (allSequenceHighlights.isEmpty()) AppendSet({Named("FortuneWheelBtn_General")});
    AddAction(
        [this] {
            SetDialogue({"TUTORIAL.FORTUNE_WHEEL.MAIN_LOBBY_CLICK", TOP_LEFT, {-15, 100}, {260, 65}});
            SetHand(SetObject(0), {0.43f, 0.02f});
        },
        {.expectedCheck = [](QQuickItem* touched) { return IsNamed(touched, "FortuneWheelBtn_General"); }});
}

bool BuddiesTutorial::CanTeachSendingChips() {
    const sfs::SmartFox* client = EngineSmartFoxManager::SmartFoxInstance();
    const auto settings = GameManager::OnlineGameSettings();
    return client && !client->BuddyManager().BuddyList().empty() && settings &&
           settings->SendChipSettings().SendChipActive();
}

void BuddiesTutorial::SetSequences() {
    BaseOfOnboardingTutorial::SetSequences();
    if (allSequenceHighlights.isEmpty()) AppendSet({Named("BuddiesBtn")});
    AddAction(
        [this] {
            SetDialogue({"TUTORIAL.BUDDIES.ONLINE", BOTTOM_LEFT, {205, -50}, {260, 65}});
            SetHand(SetObject(0), {0.28f, 0.53f});
        },
        {.expectedCheck = [](QQuickItem* touched) { return IsNamed(touched, "BuddiesBtn"); }});
    if (CanTeachSendingChips()) TeachSendingToTheFirst();
}

social::BuddyListMenu* BuddiesTutorial::BuddyListMenu() {
    const auto* social = MenuManager::GetMenu<social::SocilazingMenu>(Menus::Socilazing);
    return social ? social->BuddyListMenu() : nullptr;
}

QList<BaseOfOnboardingTutorial::InSight> BuddiesTutorial::FriendRows() {
    const social::BuddyListMenu* buddies = BuddyListMenu();
    QList<InSight> inSight;
    for (const QRectF& row : buddies ? buddies->RowsAndControls() : QList<QRectF>())
        inSight.append({.name = "a friend or the list's controls", .rect = row});
    return inSight;
}

void BuddiesTutorial::TeachSendingToTheFirst() {
    AddAction(
        [this] {
            social::BuddyListMenu* buddies = Require(BuddyListMenu(), "The buddy list");
            if (GameManager::Account()->OfflineBuddyCount() == 0) {
                // Everyone is online: only the lesson of sending to all follows, and this step ends by itself.
                allSequenceHighlights.append(new SequenceHighlight(this));
                AppendStackOf(buddies, allSequenceHighlights);
                UserInteracted();
                return;
            }
            Overlay().CloseDialogue(false);
            auto* first = new SequenceHighlight(this);
            first->AddHighlightObject(std::make_unique<SortDataOfObjects>(
                QList<QQuickItem*>{buddies->FirstFriendSendChipButton()}, SortingLayers::TUTORIAL, 0, false));
            allSequenceHighlights.append(first);
            AppendStackOf(buddies, allSequenceHighlights);
            // The friends that the words are about stay in sight, and the list's controls above them, where the list
            // leaves room below its rows.
            SetDialogue({.key = "TUTORIAL.BUDDIES.SEND_CHIP",
                         .corner = BOTTOM_LEFT,
                         .pos = {-65, -35},
                         .size = {290, 70},
                         .inSight = FriendRows});
            // A list that has not laid out its rows yet has no such button; the lesson then shows without the hand.
            if (buddies->FirstFriendSendChipButton()) SetHand(SetObject(1), {0.06f, 0});
        },
        {.waitTillTrue = [] { return MenuManager::GetMenu(Menus::Socilazing) != nullptr; }});
    AddAction(
        [this] {
            Overlay().CloseDialogue(false);
            SetDialogue({.key = "TUTORIAL.BUDDIES.ALL_SEND_CHIP",
                         .corner = BOTTOM_LEFT,
                         .pos = {-60, -35},
                         .size = {290, 80},
                         .inSight = FriendRows});
            const SequenceHighlight* last =
                Require(allSequenceHighlights.value(allSequenceHighlights.size() - 1).data(), "The last highlight set");
            const SortDataOfObjects* entry =
                Require(last->HighlightObjects().value(last->HighlightObjects().size() - 1), "The set's last entry");
            SetHand(Require(entry->Objects().value(entry->Objects().size() - 1), "The send-to-all button"),
                    {2.23f, 0.69f});
        },
        {.waitTimeBefore = 0.1f});
}

void LoyaltyBonusTutorial::SetSequences() {
    BaseOfOnboardingTutorial::SetSequences();
    // Every lesson speaks of today's bonus: the words leave today's tile and the total in sight, besides what the
    // lesson lights, where the screen has room, and step aside along the row rather than onto the title.
    const auto says = [](const QString& key, TUTORIAL_GIRL_PLACING corner, QVector2D pos) {
        return Says{.key = key,
                    .corner = corner,
                    .pos = pos,
                    .size = {300, 95},
                    .isBackgroundVisible = true,
                    .inSight = TodaysBonusAndTitle};
    };
    // Step 0 lights nothing, so that the screen's sets serve steps 1 to 4.
    if (allSequenceHighlights.isEmpty()) allSequenceHighlights.append(new SequenceHighlight(this));
    AddAction([] { MenuManager::NavigateTo(Menus::LoyaltyBonus); }, {.needUserInteraction = false});
    AddAction(
        [this, says] {
            AppendStackOf(MenuManager::GetMenu(Menus::LoyaltyBonus), allSequenceHighlights);
            screenWatch.Stop();
            screenWatch = StartCoroutine(LeaveWithTheScreen());
            Overlay().SetTutorialGirlPose(HAND_UP);
            SetDialogue(says("TUTORIAL.LOYALTY_BONUS.DAYS", BOTTOM_LEFT, {-35, -100}));
        },
        {.waitTillTrue = [] { return MenuManager::GetMenu(Menus::LoyaltyBonus) != nullptr; }});
    AddAction([this, says] {
        Overlay().SetTutorialGirlPose(HANDS_TIED_FRONT);
        SetDialogue(says("TUTORIAL.LOYALTY_BONUS.BONUSES", TOP_LEFT, {-100, 30}));
    });
    AddAction([this, says] { SetDialogue(says("TUTORIAL.LOYALTY_BONUS.COLLECT", BOTTOM_LEFT, {-70, -20})); });
    if (!store::AdMedian::IsAdsAvailable()) return;
    AddAction([this, says] {
        Overlay().SetTutorialGirlPose(SERVING_WITH_ONE_HAND);
        SetDialogue(says("TUTORIAL.LOYALTY_BONUS.REWARDED", BOTTOM_LEFT, {120, 0}));
    });
}

QList<BaseOfOnboardingTutorial::InSight> LoyaltyBonusTutorial::TodaysBonusAndTitle() {
    const auto* menu = MenuManager::GetMenu<rewards::LoyaltyBonusMenu>(Menus::LoyaltyBonus);
    if (!menu) return {};
    QList<InSight> inSight = InSightAs("the title", {menu->findChild<QQuickItem*>("PopupHeader")}) +
                             InSightAs("today's total", {menu->findChild<QQuickItem*>("TodaysTotal")});
    // The days to come tell how the bonus grows, the streak how far the player came, and the sums and the buttons what
    // today brings: they stay in sight where the screen leaves room beside the popup or in it.
    for (rewards::LoyaltyDayItem* day : menu->findChildren<rewards::LoyaltyDayItem*>()) {
        inSight += day->IsToday() ? InSightAs("today's bonus", {day})
                                  : InSightAs("a day to come", {day}, Placer::Need::Should);
    }
    for (const char* part : {"Greeting", "Streak", "Breakdown", "Collect", "WatchVideo"})
        inSight += InSightAs("the screen's greeting, sums and buttons", {menu->findChild<QQuickItem*>(part)},
                             Placer::Need::Should);
    return inSight;
}

Routine LoyaltyBonusTutorial::LeaveWithTheScreen() {
    const auto isScreenShowing = [] { return MenuManager::IsMenuShowing(Menus::LoyaltyBonus); };
    co_await WaitUntil([this, isScreenShowing] { return !IsTutorialShowing() || isScreenShowing(); });
    co_await WaitUntil([this, isScreenShowing] { return !IsTutorialShowing() || !isScreenShowing(); });
    // Counts as leaving, so the last step's end reports the tour completed, as its exit would.
    if (IsTutorialShowing()) FinishTutorial(true);
}

void LoyaltyBonusTutorial::OnCloseTutorial() {
    screenWatch.Stop();
}

}  // namespace tessel::tutorials
