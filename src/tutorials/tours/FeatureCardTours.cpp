/*
 * Builds the steps of the lobby tours that begin with a feature's card. Each tour prepares the
 * overlay, sees to highlight sets 0 and 1 (the card and the lobby control), shows the card, and
 * then waits for a tap on that control. Where a tour goes on in the screen that the tap opens, its
 * next step waits for that screen and appends sets to `allSequenceHighlights`, which the tour's
 * steps share. `SetObject` reads that list by position, so the numbers used in later steps hold
 * only while the steps run in order and each screen brings the expected sets.
 */
#include "tutorials/tours/FeatureCardTours.h"

#include "app/GameManager.h"
#include "lobby/game_buttons/MainMenuGlobalChatBtn.h"
#include "lobby/game_buttons/MainMenuMiniGameBtn.h"
#include "platform/system/Error.h"
#include "protocol/account/AccountViewModel.h"
#include "rewards/mini_games/BaseOfMiniGameMenu.h"
#include "social/bubbles/BaseOfBubbleMessaging.h"
#include "tutorials/overlay/TutorialDialogueController.h"
#include "ui/navigation/MenuManager.h"
#include "ui/tabs/UITabManager.h"

namespace tessel::tutorials {
namespace {

using enum TUTORIAL_GIRL_PLACING;
using enum TUTORIAL_GIRL_POSE;

/// The guide stands mirrored in the lower right corner.
BaseOfOnboardingTutorial::Says Mirrored(const QString& key, QVector2D pos, QVector2D size, QVector2D closeness) {
    // The scale of -1 across does the mirroring. `inSight` and `watched` stay empty, so a step
    // that needs them sets them on the returned value.
    return {.key = key, .corner = BOTTOM_RIGHT, .pos = pos, .size = size, .closeness = closeness, .lumoScale = {-1, 1}};
}

/// A tap on the lobby's control of that name and class, or on something inside it.
template <class Control>
bool IsNamedControl(const QQuickItem* touched, const QString& name) {
    // A touch may land on a label or picture inside the control, so the search climbs through the
    // parents. Name and class must match on the same item; an item with only the name is passed
    // over, and a null touch gives false.
    for (const QQuickItem* item = touched; item; item = item->parentItem()) {
        if (item->objectName() == name && qobject_cast<const Control*>(item)) return true;
    }
    return false;
}

/// The chat screen's tabs fill the right end of its title bar, 360 wide and a gap in: the exit stands just left of
/// them.
constexpr QPointF besideChatTabs{360 + 16, 0};

// Asks the manager anew at each call, so a screen opened later is noticed. It tells only that the
// screen exists, not that it shows or has loaded; steps that need more bring their own condition.
std::function<bool()> Exists(Menus menu) {
    return [menu] { return MenuManager::GetMenu(menu) != nullptr; };
}

}  // namespace

void FeatureCardTutorial::ShowFeatureCard(bool isShown) {
    if (featureCard) Scene::SetActive(featureCard, isShown);
}

// Sets that the scene supplied win and nothing is added to them. They must then keep the same
// order, as the steps take the lobby control from set 1.
void FeatureCardTutorial::AppendOwnSets(const QString& buttonName) {
    if (!allSequenceHighlights.isEmpty()) return;
    AppendSet({featureCard});
    AppendSet({Named(buttonName)});
}

// This step only shows the card. The step after it has to call `ShowFeatureCard(false)`, or the
// card would stay up over the lobby control being explained.
void FeatureCardTutorial::AddCardStep() {
    AddAction([this] { ShowFeatureCard(true); });
}

// The screen must be open already, so a step that calls this waits for it first. Call it once per
// screen in a tour: a second call would append the same sets again and shift the numbers of those
// that follow.
void FeatureCardTutorial::AppendSetsOf(Menus menu) {
    const auto* stack =
        Require(Require(MenuManager::GetMenu(menu), "The feature's screen")->findChild<SequenceHighlightStack*>(),
                "The screen's sets");
    // Appended at the end in the screen's own order: with sets 0 and 1 present, a screen's first
    // set becomes 2 and its second 3.
    for (SequenceHighlight* set : stack->SequenceHighlights()) allSequenceHighlights.append(set);
}

// The path runs from the lobby button to the chat, then to its megaphone button and the pop-up
// behind that. The chat has to bring two sets, 2 and 3, for the pop-up's to become 4 and 5.
void GlobalChatTutorial::SetSequences() {
    BaseOfOnboardingTutorial::SetSequences();
    AppendOwnSets("GlobalChat");
    AddCardStep();
    AddAction(
        [this] {
            ShowFeatureCard(false);
            Overlay().ChangeDialogueBubbleArrow(ARROW_DIRECTION::RIGHT);
            SetDialogue(Mirrored("TUTORIAL.GLOBAL_CHAT.CHAT", {-235, -35}, {310, 65}, {195, 95}));
            SetHand(SetObject(1), {-1.42f, 0.07f});
        },
        // The chat's own screen has that name too.
        {.expectedCheck = [](QQuickItem* touched) {
            return IsNamedControl<lobby::MainMenuGlobalChatBtn>(touched, "GlobalChat");
        }});
    // Without an account, or with one linked to no social platform, the tour ends with the tap
    // that opens the chat. This is decided while the steps are being built, not when the chat
    // opens.
    if (!GameManager::Account() || !GameManager::Account()->IsLinkedAnySocialPlatform()) return;
    // The wait matters: both `AppendSetsOf` and `MessagesInSight` require the chat to exist when
    // the step starts.
    AddAction(
        [this] {
            Overlay().CloseDialogue(false);
            Overlay().SetCornerButtonsInset(besideChatTabs);
            AppendSetsOf(Menus::GlobalChat);
            Says says = Mirrored("TUTORIAL.GLOBAL_CHAT.TYPE_HERE", {-240, -90}, {310, 65}, {200, 95});
            says.inSight = MessagesInSight();
            // The words are first placed by `inSight`, perhaps while messages are still loading;
            // this lets them be placed again once the messages settle.
            says.watched = MessagesAtRest();
            SetDialogue(says);
            SetHand(SetObject(2), {1.48f, 0.84f});
        },
        {.waitTillTrue = Exists(Menus::GlobalChat)});
    // Set 3 came with the chat's sets in the step before, so nothing is appended here. The tap on
    // the megaphone button opens the pop-up that the next step waits for.
    AddAction(
        [this] {
            Overlay().CloseDialogue(false);
            Says says = Mirrored("TUTORIAL.GLOBAL_CHAT.MEGAPHONE", {-240, -90}, {310, 65}, {200, 95});
            says.inSight = MessagesInSight();
            says.watched = MessagesAtRest();
            SetDialogue(says);
            SetHand(SetObject(3), {0.43f, 0.18f});
        },
        {.expectedCheck = [](QQuickItem* touched) { return IsNamed(touched, "MegaphoneBtn"); }});
    AddAction(
        [this] {
            Overlay().CloseDialogue(false);
            AppendSetsOf(Menus::MegaphoneMessage);
            Overlay().SetTutorialGirlPose(HAND_UP);
            Says says = Mirrored("TUTORIAL.GLOBAL_CHAT.MEGAPHONE_MSG", {-45, -135}, {350, 90}, {230, 110});
            says.inSight = MegaphoneInSight();
            SetDialogue(says);
            SetHand(SetObject(4), {3.15f, 0.26f});
        },
        {.waitTillTrue = Exists(Menus::MegaphoneMessage)});
    // Needs no wait, since the step before ran only once the pop-up existed and has appended its
    // sets.
    AddAction([this] {
        Overlay().CloseDialogue(false);
        Says says = Mirrored("TUTORIAL.GLOBAL_CHAT.MEGAPHONE_COUNT", {35, -90}, {260, 65}, {230, 110});
        says.inSight = MegaphoneInSight();
        SetDialogue(says);
        SetHand(SetObject(5), {-0.54f, -0.33f});
    });
}

// The parts are looked up once, at this call, so the pop-up must be open by then. The returned
// function measures them afresh each time.
std::function<QList<BaseOfOnboardingTutorial::InSight>()> GlobalChatTutorial::MegaphoneInSight() {
    // The words leave the message, its count and its send button in sight, which the player takes once the tour ends,
    // and the pop-up's title too.
    const QQuickItem* megaphone = Require(MenuManager::GetMenu(Menus::MegaphoneMessage), "The megaphone");
    const auto part = [megaphone](const char* name) {
        return QPointer<QQuickItem>(megaphone->findChild<QQuickItem*>(name));
    };
    // Guarded pointers, because the returned function may outlive the pop-up: a part that is gone
    // or was never found is left out of the measure.
    const QPointer<QQuickItem> send = part("Send"), title = part("PopupHeader");
    const QList<QPointer<QQuickItem>> message{part("Input"), part("Remaining")};
    return [send, title, message] {
        return InSightAs("the send button", {send}) + InSightAs("the title", {title}) +
               InSightAs("the message", message);
    };
}

// Keeps hold of the chat alone and searches for conversations and messages at each call, since
// messages come and go while the step is shown. The chat must exist when this is called; if it
// closes later, the list is empty.
std::function<QList<BaseOfOnboardingTutorial::InSight>()> GlobalChatTutorial::MessagesInSight() {
    const QPointer<QQuickItem> chat = Require(MenuManager::GetMenu(Menus::GlobalChat), "The chat");
    return [chat] {
        QList<InSight> messages;
        if (!chat) return messages;
        for (const auto* conversation : chat->findChildren<social::BaseOfBubbleMessaging*>()) {
            const QQuickItem* view = conversation->findChild<QQuickItem*>("Conversation");
            // A conversation that is not showing would otherwise claim room for messages that the
            // player can't see.
            if (!view || !Scene::IsActiveInScene(view)) continue;
            const QRectF shown = Scene::CanvasBounds(view);
            for (const QQuickItem* message : conversation->Items()) {
                if (!message || !Scene::IsActiveInScene(message)) continue;
                // Grows to enclose the parts that show, starting from nothing. A photo at (0, 0)
                // sized 40 by 40 and a text at (50, 10) sized 200 by 20 give (0, 0) sized 250 by
                // 40.
                QRectF drawn;
                for (const char* part : {"Photo", "Name", "Text", "Date"}) {
                    const QQuickItem* item = message->findChild<QQuickItem*>(part);
                    if (item && Scene::IsActiveInScene(item)) drawn |= Scene::CanvasBounds(item);
                }
                // Cuts off what is scrolled out of the view: a message from 90 to 130 in a view
                // that ends at 100 counts from 90 to 100. One wholly outside, or with no part
                // showing, becomes empty and is dropped.
                drawn &= shown;
                if (!drawn.isEmpty()) messages.append({.name = "a message of the chat", .rect = drawn});
            }
        }
        return messages;
    };
}

// The returned function remembers the last measure between calls, so it is meant to be asked once
// a frame by one caller; a copy of it would keep a memory of its own.
std::function<std::optional<QList<QRectF>>()> GlobalChatTutorial::MessagesAtRest() {
    // The chat fills and scrolls to its newest message after it opens: the messages rest once they lie where they lay
    // a frame before.
    return [measure = MessagesInSight(), last = std::optional<QList<QRectF>>()]() mutable {
        QList<QRectF> now;
        for (const InSight& message : measure()) now.append(message.rect);
        // Compared before `last` is overwritten. The first call has nothing to compare with and
        // gives none; a message at 300, then 280, then 280 again is at rest on the third call. A
        // message added or removed counts as movement, while a chat that stays empty rests with an
        // empty list.
        const bool isAtRest = last == now;
        last = now;
        return isAtRest ? std::optional(now) : std::nullopt;
    };
}

void HorseRaceTutorial::SetSequences() {
    BaseOfOnboardingTutorial::SetSequences();
    AppendOwnSets("HorseRace");
    AddCardStep();
    AddAction(
        [this] {
            ShowFeatureCard(false);
            // The list moves first, so that the button lies in its final place when the words are
            // laid out around it.
            if (scrollRect) scrollRect->SetHorizontalPosition(0.4f);
            SetDialogue({"TUTORIAL.HORSE_RACE.PLAY", BOTTOM_LEFT, {-20, -140}, {200, 60}});
            SetHand(SetObject(1), {1.51f, -1.95f});
        },
        {.expectedCheck = [](QQuickItem* touched) {
            for (const QQuickItem* item = touched; item; item = item->parentItem()) {
                // The name of the button alone is not enough: its direct parent must be the
                // `HorseRace` item. A tap on something inside the button counts, a tap elsewhere
                // on that item does not.
                if (item->objectName() == "PlayBtn" && item->parentItem() &&
                    item->parentItem()->objectName() == "HorseRace")
                    return true;
            }
            return false;
        }});
    AddAction(
        [this] {
            Overlay().CloseDialogue(false);
            // The race's sets become 2, 3 and 4, which this step and the next two point at.
            AppendSetsOf(Menus::HorseRace);
            Overlay().SetTutorialGirlPose(HANDS_TIED_FRONT);
            SetDialogue({"TUTORIAL.HORSE_RACE.BET", BOTTOM_LEFT, {-60, -35}, {200, 60}});
            SetHand(SetObject(2), {1.92f, 0.15f});
        },
        {.waitTillTrue = [] {
            // Stricter than `Exists`: a race screen that is there but not showing keeps the step
            // waiting.
            const BaseOfMenu* race = MenuManager::GetMenu(Menus::HorseRace);
            return race && race->IsActiveInScene();
        }});
    AddAction([this] {
        Overlay().CloseDialogue(false);
        SetDialogue({"TUTORIAL.HORSE_RACE.BET_INCREASE", BOTTOM_LEFT, {-60, -35}, {200, 60}});
        SetHand(SetObject(3), {0.52f, 0.24f});
    });
    AddAction([this] {
        Overlay().CloseDialogue(false);
        Overlay().SetTutorialGirlPose(SERVING_WITH_ONE_HAND);
        // The horses are picked with the stake chosen before: the hand leaves its buttons in sight.
        const QPointer<QQuickItem> stake =
            Require(MenuManager::GetMenu(Menus::HorseRace), "The race")->findChild<QQuickItem*>("Stake");
        SetDialogue({.key = "TUTORIAL.HORSE_RACE.HORSES",
                     .corner = BOTTOM_LEFT,
                     .pos = {-155, 110},
                     .size = {200, 60},
                     .inSight = [stake] { return InSightAs("the stake", {stake}); }});
        SetHand(SetObject(4), {1.57f, -1.05f});
    });
}

// The machine's screen has to bring four sets, numbered 2 to 5: the stake's value, its change, the
// spin and the automatic spin.
void SlotMachineTutorial::SetSequences() {
    BaseOfOnboardingTutorial::SetSequences();
    AppendOwnSets("SlotMachineBig");
    AddCardStep();
    AddAction(
        [this] {
            ShowFeatureCard(false);
            if (scrollRect) scrollRect->SetHorizontalPosition(0.58f);
            SetDialogue({"TUTORIAL.SLOT_MACHINE.PLAY", BOTTOM_LEFT, {-60, -120}, {285, 60}});
            SetHand(SetObject(1), {1.58f, -1.82f});
        },
        {.expectedCheck = [](QQuickItem* touched) {
            return IsNamedControl<lobby::MainMenuMiniGameBtn>(touched, "SlotMachineBig");
        }});
    // The machine must have loaded before its controls are explained.
    AddAction(
        [this] {
            Overlay().CloseDialogue(false);
            AppendSetsOf(Menus::SlotMachine);
            Overlay().ChangeDialogueBubbleArrow(ARROW_DIRECTION::RIGHT);
            SetDialogue(Mirrored("TUTORIAL.SLOT_MACHINE.BET_VALUE", {-155, -35}, {285, 60}, {205, 95}));
            SetHand(SetObject(2), {1.2f, 0.22f});
        },
        {.waitTillTrue = [] {
            // A missing screen and a machine in another state than `READY` both keep the step
            // waiting.
            const auto* machine = MenuManager::GetMenu<rewards::BaseOfMiniGameMenu>(Menus::SlotMachine);
            return machine && machine->MachineState() == rewards::MACHINE_STATES::READY;
        }});
    AddAction([this] {
        Overlay().CloseDialogue(false);
        SetDialogue(Mirrored("TUTORIAL.SLOT_MACHINE.BET_CHANGE", {-155, -35}, {285, 60}, {205, 95}));
        SetHand(SetObject(3), {0.36f, 0.32f});
    });
    AddAction([this] {
        Overlay().CloseDialogue(false);
        // The two steps before had the guide in the right corner with the arrow to the right. She
        // returns to the left here, so the arrow has to turn back with her.
        Overlay().ChangeDialogueBubbleArrow(ARROW_DIRECTION::LEFT);
        SetDialogue({"TUTORIAL.SLOT_MACHINE.SPIN", BOTTOM_LEFT, {160, -55}, {330, 60}, QVector2D(110, 95)});
        SetHand(SetObject(4), {1.07f, 0.34f});
    });
    AddAction([this] {
        Overlay().CloseDialogue(false);
        SetDialogue({"TUTORIAL.SLOT_MACHINE.SPIN_AUTO", BOTTOM_LEFT, {160, -55}, {330, 60}, QVector2D(110, 95)});
        SetHand(SetObject(5), {1.07f, 0.34f});
    });
}

void RecentPlayedTutorial::SetSequences() {
    BaseOfOnboardingTutorial::SetSequences();
    AppendOwnSets("BuddiesBtn");
    AddCardStep();
    AddAction(
        [this] {
            ShowFeatureCard(false);
            SetDialogue({"TUTORIAL.RECENT_PLAYED.1", BOTTOM_LEFT, {130, -50}, {260, 65}});
            SetHand(SetObject(1), {0.28f, 0.53f});
        },
        {.expectedCheck = [](QQuickItem* touched) { return IsNamed(touched, "BuddiesBtn"); }});
    // Shows no new words: the old dialogue closes and only the hand points at the tab. The step
    // starts once the social screen exists and ends with a tap on `RecentPlayedToggle` or
    // something inside it.
    AddAction(
        [this] {
            Overlay().CloseDialogue(false);
            const auto* tabs = Require(
                Require(MenuManager::GetMenu(Menus::Socilazing), "The social screen")->findChild<UITabManager*>(),
                "The social screen's tabs");
            // Lit only: a tab lifted to take its own tap would switch without the step hearing of it, so the tour
            // takes the tap and passes it on, which opens the tab and ends the tour.
            auto* set = new SequenceHighlight(this);
            // `value(3)` gives null instead of reading out of range when the screen has too few
            // tabs, and `Require` then reports which tab is missing.
            set->AddHighlightObject(std::make_unique<SortDataOfObjects>(
                QList<QQuickItem*>{Require(tabs->Tabs().value(3), "The recently played tab")}, SortingLayers::TUTORIAL,
                0, false));
            // Follows the card and the lobby button, so it is set 2 for the hand below.
            allSequenceHighlights.append(set);
            SetHand(SetObject(2), {2, 0});
        },
        {.expectedCheck = [](QQuickItem* touched) { return IsNamed(touched, "RecentPlayedToggle"); },
         .waitTillTrue = Exists(Menus::Socilazing)});
}

// Ends with the tap on the lobby button. No step runs on the screen behind it, so there is nothing
// to wait for and no further set to append.
void WhoViewTutorial::SetSequences() {
    BaseOfOnboardingTutorial::SetSequences();
    AppendOwnSets("WhoViewBtn");
    AddCardStep();
    AddAction(
        [this] {
            ShowFeatureCard(false);
            SetDialogue({"TUTORIAL.WHO_VIEW.1", BOTTOM_LEFT, {205, -50}, {260, 65}});
            SetHand(SetObject(1), {0.28f, 0.53f});
        },
        {.expectedCheck = [](QQuickItem* touched) { return IsNamed(touched, "WhoViewBtn"); }});
}

}  // namespace tessel::tutorials
