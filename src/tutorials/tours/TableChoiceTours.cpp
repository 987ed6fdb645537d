/*
 * Lays out two lobby tours that lead from a feature card to a game's table button and on into the
 * table choice screen, the second continuing to the invitations. SetSequences queues the steps,
 * and their lambdas run later, when each step begins. Steps find what they light by position in
 * allSequenceHighlights: sets 0 and 1 come from the lobby, and later ones are appended by the step
 * that first meets their screen. Adding, dropping or reordering a step or a set therefore shifts
 * the numbers that the other steps use.
 */
#include "tutorials/tours/TableChoiceTours.h"

#include "app/GameManager.h"
#include "lobby/game_buttons/MainMenuGamePlayBtn.h"
#include "lobby/room_selection/PrivateRoomSelectionPage.h"
#include "lobby/room_selection/RoomSelection.h"
#include "platform/scene/widgets/RecyclingList.h"
#include "platform/system/Error.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "protocol/settings/RoomProperties.h"
#include "social/challenges/ChallengeSend.h"
#include "tutorials/overlay/TutorialDialogueController.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::tutorials {
namespace {

using enum TUTORIAL_GIRL_PLACING;
using enum TUTORIAL_GIRL_POSE;

/// A tap on a game button's part of that name: the part's parent's parent is the game button.
bool IsGameButtonPart(const QQuickItem* touched, const QString& name) {
    // The tap may land on something deep inside the part, so the search climbs from the touched
    // item to the root. A null item skips the loop and counts as no match.
    for (const QQuickItem* item = touched; item; item = item->parentItem()) {
        if (item->objectName() != name) continue;
        // The part may sit one or two levels below the game button, and both depths are accepted.
        // An item of the right name elsewhere does not end the search, which goes on to its
        // ancestors.
        const QQuickItem* card = item->parentItem() ? item->parentItem()->parentItem() : nullptr;
        if (qobject_cast<const tessel::lobby::MainMenuGamePlayBtn*>(card) ||
            qobject_cast<const tessel::lobby::MainMenuGamePlayBtn*>(item->parentItem()))
            return true;
    }
    return false;
}

}  // namespace

// Fills the lists only while buttonsByGameType is empty, so buttons named by the scene win and a
// repeated start adds no duplicates. When the lobby is missing or shows no game, the list stays
// empty and the next start searches again.
void TurboTableTutorial::FindSelectTableButtons() {
    if (!buttonsByGameType.isEmpty() || !LobbyScreen()) return;
    for (auto* game : LobbyScreen()->findChildren<tessel::lobby::MainMenuGamePlayBtn*>()) {
        // A game stands on more than one tab; the shown one counts.
        if (!game->isVisible()) continue;
        auto* spot = new TransformByGameType(game->GameType(), game->findChild<QQuickItem*>("SelectTable"));
        // The tour owns the spot, which is deleted with it.
        spot->setParent(this);
        buttonsByGameType.append(spot);
        gamePlayBtns.append(game);
    }
}

// The buttons are looked up first because set 1 is built from them. Sets are made only when there
// are none, so a second start does not append the lobby's sets behind those already there.
void TurboTableTutorial::SetSequences() {
    FindSelectTableButtons();
    if (allSequenceHighlights.isEmpty()) {
        AppendSet({FeatureCard()});
        QList<QQuickItem*> spots;
        for (const TransformByGameType* spot : buttonsByGameType) spots.append(spot->RectTransform());
        AppendSet(spots);
    }
    BaseTableTutorial::SetSequences();
    // A tap on any game's table button ends this step, not just on the one that the hand points
    // at.
    AddAction(
        [this] {
            ShowFeatureCard(false);
            Overlay().SetTutorialGirlPose(HANDS_TIED_FRONT);
            // The words speak of the games' table buttons, which stay in sight below their play buttons.
            SetDialogue({.key = "TUTORIAL.TURBO_TABLE.PICK",
                         .corner = BOTTOM_LEFT,
                         .pos = {-60, -155},
                         .size = {285, 55},
                         .closeness = QVector2D(110, 88),
                         .inSight = [this] { return TableButtonsOf(gamePlayBtns, scrollRect); }});
            PointAtFavoriteGame();
        },
        {.expectedCheck = [](QQuickItem* touched) { return IsGameButtonPart(touched, "SelectTable"); }});
    AddAction(
        [this] {
            Overlay().CloseDialogue(false);
            auto* screen =
                Require(MenuManager::GetMenu<lobby::RoomSelection>(Menus::RoomSelection), "The table choice");
            // The screen's sets can be read only now that it exists. They land behind the lobby's
            // two, so its first set becomes number 2, and SetObject(2) below depends on this
            // having run.
            for (SequenceHighlight* set : screen->TurboTutorialStack().SequenceHighlights())
                allSequenceHighlights.append(set);
            SetDialogue({.key = "TUTORIAL.TURBO_TABLE.BET",
                         .corner = BOTTOM_LEFT,
                         .pos = {-35, -140},
                         .size = {270, 65},
                         .inSight = RoomPageInSight()});
            EndStepOnSlide(SetObject(2));
            SlideHandAlong(SetObject(2), {-200, 0}, {200, 0}, 0.3f, 1.5f);
        },
        {.waitTillTrue = [] { return MenuManager::GetMenu(Menus::RoomSelection) != nullptr; }});
    AddAction([this] {
        Overlay().CloseDialogue(false);
        Overlay().SetTutorialGirlPose(HAND_UP);
        SetDialogue({.key = "TUTORIAL.TURBO_PLAY.CHAT",
                     .corner = TOP_LEFT,
                     .pos = {-15, 125},
                     .size = {310, 70},
                     .inSight = RoomPageInSight(true)});
        // The switch is known only by its place as the third child of set 3's object, so
        // reordering those children in the scene would move the hand. With fewer than three
        // children, value(2) yields null and Require is what meets it.
        const QList<QQuickItem*> parts = SetObject(3)->childItems();
        SetHand(Require(parts.value(2), "The chat switch"), {-0.5f, 0});
    });
    AddAction(
        [this] {
            Overlay().CloseDialogue(false);
            Overlay().SetTutorialGirlPose(SERVING_WITH_ONE_HAND);
            SetDialogue({.key = "TUTORIAL.TURBO_PLAY.PLAY",
                         .corner = TOP_LEFT,
                         .pos = {-60, 125},
                         .size = {250, 50},
                         .inSight = RoomPageInSight()});
            SetHand(SetObject(4), {1.77f, 0.4f});
        },
        {.expectedCheck = [](QQuickItem* touched) { return IsNamed(touched, "PlayNowBtn"); }});
}

BaseOfMenu* LogeTableTutorial::ChallengeSendMenu() {
    return MenuManager::GetMenu(Menus::ChallengeSend);
}

// An amount of 0 means that no stake is known and blocks nothing. With a lowest stake of 500, a
// player with 400 chips cannot invite, while one with exactly 500 can. The answer is meaningful
// only after ReadMinimumChipAmount has run, which the bet step sees to.
bool LogeTableTutorial::CantSendChallenge() const {
    return minimumChipAmount > 0 && GameManager::Account()->Chip() < minimumChipAmount;
}

// True only while the private page is really showing and cannot set up a table. A missing or
// hidden screen, or a page that is not active, counts as not refused, so the invitation steps keep
// waiting.
bool LogeTableTutorial::IsTableRefused() {
    const auto* screen = MenuManager::GetMenu<lobby::RoomSelection>(Menus::RoomSelection);
    const lobby::PrivateRoomSelectionPage* page = screen && screen->IsMenuOnScreen() ? screen->PrivatePage() : nullptr;
    return page && Scene::IsActiveInScene(page) && !page->CanSetUpTheTable();
}

UITabManager* LogeTableTutorial::GetChallengeTabManager() {
    // The tabs are searched for once and kept; the search is repeated only while the pointer is
    // null.
    if (!challengeTabManager) {
        challengeTabManager = Require(ChallengeSendMenu(), "The invitation screen")->findChild<UITabManager*>();
    }
    return Require(challengeTabManager.data(), "The invitation screen's tabs");
}

// The counterpart of the turbo tour's search, for the button that creates a room. Hidden game
// buttons are skipped, since a game repeated on another tab would otherwise get a second spot.
void LogeTableTutorial::FindCreateRoomButtons() {
    if (!buttonsByGameType.isEmpty() || !LobbyScreen()) return;
    for (auto* game : LobbyScreen()->findChildren<tessel::lobby::MainMenuGamePlayBtn*>()) {
        if (!game->isVisible()) continue;
        auto* spot = new TransformByGameType(game->GameType(), game->findChild<QQuickItem*>("CreateRoom"));
        spot->setParent(this);
        buttonsByGameType.append(spot);
        gamePlayBtns.append(game);
    }
}

void LogeTableTutorial::ReadMinimumChipAmount() {
    const auto* screen = Require(MenuManager::GetMenu<lobby::RoomSelection>(Menus::RoomSelection), "The table choice");
    std::vector<qint64> stakes;
    for (const PrivateRoomPropertiesViewModel& room : GameManager::OnlineGameSettings()->PrivateRooms()) {
        // Only stakes of the game whose tables the screen shows count, as another game's cheaper
        // room would make the player seem able to afford one here.
        if (room.GameType() == screen->GameType()) stakes.push_back(room.BetAmount());
    }
    // Stakes of 500, 250 and 1000 give 250. Without any stake the amount keeps its value, and the
    // check also keeps min_element's end iterator from being dereferenced.
    if (!stakes.empty()) minimumChipAmount = *std::ranges::min_element(stakes);
}

// Expects sets 0 to 4 to be in place, so that the invitation screen's own become 5 to 8. The buddy
// lesson calls it, or the invite-all step when that lesson was dropped.
void LogeTableTutorial::AppendInvitationSets() {
    const auto* stack =
        Require(Require(ChallengeSendMenu(), "The invitation screen")->findChild<SequenceHighlightStack*>(),
                "The invitation screen's sets");
    for (SequenceHighlight* set : stack->SequenceHighlights()) allSequenceHighlights.append(set);
}

void LogeTableTutorial::InviteStep(const QString& key, TUTORIAL_GIRL_POSE pose, int set, QVector2D offset,
                                   QQuickItem* target) {
    Overlay().CloseDialogue(false);
    Overlay().ChangeDialogueBubbleArrow(ARROW_DIRECTION::RIGHT);
    Overlay().SetTutorialGirlPose(pose);
    // A given target takes the place of the set's object, and the set number is then not used at
    // all.
    QQuickItem* pointed = target ? target : SetObject(set);
    QList<QPointer<QQuickItem>> keepClear;
    // A list that the screen does not show (a guest's buddies) gives way to the note it shows in its place: the hand
    // points at the note's sign, above its words, and the dialogue leaves the note in sight.
    if (!Scene::IsActiveInScene(pointed) && pointed->parentItem()) {
        for (QQuickItem* sibling : pointed->parentItem()->childItems()) {
            // The hidden list is among its own parent's children, and this check passes over it
            // too. The first sibling that shows is taken for the note.
            if (!Scene::IsActiveInScene(sibling)) continue;
            keepClear.append(sibling);
            QQuickItem* sign = sibling->findChild<QQuickItem*>("NoteSign");
            pointed = sign ? sign : sibling;
            // On the sign's top, so that the glove below the finger stays off the words.
            offset = {0, 1};
            // From here the hand uses the note and the new offset, whatever the caller passed: the
            // friends lesson's 2.13 and -0.06 become 0 and 1.
            break;
        }
    }
    // The invite-all button under the list stays in sight too, where the room above it takes the box.
    if (QQuickItem* inviteAll = ChallengeSendMenu()->findChild<QQuickItem*>("SuperChallenge");
        inviteAll && Scene::IsActiveInScene(inviteAll)) {
        keepClear.append(inviteAll);
    }
    // The tabs name the two lists, and the players listed are whom the lessons invite: the words stand below the tabs
    // and off the list where the screen leaves them room, beside the screen or over the list's empty end.
    const QPointer<QQuickItem> tabs = GetChallengeTabManager();
    // The function given to the dialogue can run after this method has returned, so it holds
    // copies. A QPointer turns null when its item is destroyed, and PlayersListed answers a null
    // list with no rows.
    const QPointer<RecyclingList> list = ChallengeSendMenu()->findChild<RecyclingList*>();
    SetDialogue({.key = key,
                 .corner = TOP_RIGHT,
                 .pos = {-60, 125},
                 .size = {270, 65},
                 .closeness = QVector2D(222, -250),
                 .lumoScale = {-1, 1},
                 .inSight = [keepClear, tabs, list] {
                     return InSightAs("what the invitations show", keepClear) +
                            InSightAs("the invitation screen's tabs", {tabs}) + PlayersListed(list);
                 }});
    SetHand(pointed, offset);
}

QList<BaseOfOnboardingTutorial::InSight> LogeTableTutorial::PlayersListed(const RecyclingList* list) {
    if (!list || !Scene::IsActiveInScene(list)) return {};
    // Only what the list's view shows of each row.
    const QRectF view = Scene::CanvasBounds(list);
    QList<InSight> rows;
    for (const QQuickItem* row : list->VisibleRows<QQuickItem>()) {
        // A row from 380 to 440 in a view that ends at 400 counts only from 380 to 400. A missing,
        // hidden or fully scrolled-out row gives an empty rectangle and is left out.
        const QRectF shown = row && row->isVisible() ? Scene::CanvasBounds(row) & view : QRectF();
        if (!shown.isEmpty()) rows.append({.name = "a player to invite", .rect = shown, .need = Placer::Need::Should});
    }
    return rows;
}

// Needs the invitation screen to exist, so it is called inside the steps and not while they are
// being laid out.
QQuickItem* LogeTableTutorial::InvitationTab(int index) {
    return Require(GetChallengeTabManager()->Tabs().value(index), "The invitation screen's tab");
}

void LogeTableTutorial::SetSequences() {
    // An earlier run may have left this set, and the invite-all step would then append the
    // invitation sets a second time.
    skipsInvitationLessons = false;
    FindCreateRoomButtons();
    if (allSequenceHighlights.isEmpty()) {
        AppendSet({FeatureCard()});
        QList<QQuickItem*> spots;
        for (const TransformByGameType* spot : buttonsByGameType) spots.append(spot->RectTransform());
        AppendSet(spots);
    }
    BaseTableTutorial::SetSequences();
    AddAction(
        [this] {
            ShowFeatureCard(false);
            Overlay().SetTutorialGirlPose(HAND_UP);
            SetDialogue({.key = "TUTORIAL.LOGE_TABLE.PICK",
                         .corner = BOTTOM_LEFT,
                         .pos = {-60, -155},
                         .size = {285, 60},
                         .inSight = [this] { return TableButtonsOf(gamePlayBtns, scrollRect); }});
            PointAtFavoriteGame();
        },
        {.expectedCheck = [](QQuickItem* touched) { return IsGameButtonPart(touched, "CreateRoom"); }});
    AddAction(
        [this] {
            Overlay().CloseDialogue(false);
            // Has to come before the play step, which compares the player's chips with this
            // amount.
            ReadMinimumChipAmount();
            auto* screen =
                Require(MenuManager::GetMenu<lobby::RoomSelection>(Menus::RoomSelection), "The table choice");
            for (SequenceHighlight* set : screen->LogeTutorialStack().SequenceHighlights())
                allSequenceHighlights.append(set);
            SetDialogue({.key = "TUTORIAL.LOGE_TABLE.BET",
                         .corner = BOTTOM_LEFT,
                         .pos = {-65, -140},
                         .size = {270, 65},
                         .inSight = RoomPageInSight()});
            EndStepOnSlide(SetObject(2));
            // The hand's path keeps to one side here, from -190 to 0, and to the other in the next
            // lesson, from 20 to 200, so each points at its own stretch.
            SlideHandAlong(SetObject(2), {-190, 0}, {0, 0}, 0.2f, 0.7f);
        },
        {.waitTillTrue = [] { return MenuManager::GetMenu(Menus::RoomSelection) != nullptr; }});
    AddAction([this] {
        Overlay().CloseDialogue(false);
        SetDialogue({.key = "TUTORIAL.LOGE_TABLE.TARGET",
                     .corner = BOTTOM_LEFT,
                     .pos = {-65, -140},
                     .size = {270, 65},
                     .inSight = RoomPageInSight()});
        EndStepOnSlide(SetObject(3));
        SlideHandAlong(SetObject(3), {20, 0}, {200, 0}, 0.2f, 0.7f);
    });
    AddAction(
        [this] {
            Overlay().CloseDialogue(false);
            Overlay().SetTutorialGirlPose(SERVING_WITH_ONE_HAND);
            // The invitation lessons of buddies, friends and other players go when no table can be afforded.
            skipsInvitationLessons = CantSendChallenge();
            // Positions 5, 6 and 7 are the three lessons, counting one step laid out by the base
            // class and the four here up to this one. All lie ahead of the running step, so its
            // own position holds, and invite-all moves from 8 to 5. A step added before them must
            // change these numbers.
            if (skipsInvitationLessons) sequences.remove(5, 3);
            SetDialogue({.key = "TUTORIAL.TURBO_PLAY.PLAY",
                         .corner = BOTTOM_LEFT,
                         .pos = {-60, -40},
                         .size = {250, 50},
                         .inSight = RoomPageInSight()});
            SetHand(SetObject(4), {1.61f, 0.65f});
        },
        {.expectedCheck = [](QQuickItem* touched) { return IsNamed(touched, "PrivateCreate"); }});

    // The invitations open with the new table. A stake whose room offers no target sets up none, so the steps that
    // wait for them give way then.
    const auto invitationsShow = [] {
        // Existence alone is not enough, as a screen opened earlier can still exist while hidden.
        const BaseOfMenu* invitations = ChallengeSendMenu();
        return invitations && invitations->IsMenuOnScreen();
    };
    AddAction(
        [this] {
            AppendInvitationSets();
            // The tab is switched before InviteStep, which looks at what the screen shows to
            // choose between the list and its note.
            GetChallengeTabManager()->SetCurrentTabIndex(1);
            // The set lights the whole bar of tabs, which stand online first, buddies second: each lesson points at
            // the tab it talks of.
            InviteStep("TUTORIAL.LOGE_TABLE.INVITE_BUDDY", HAND_UP, 5, {}, InvitationTab(1));
        },
        {.waitTillTrue = invitationsShow, .givesWayWhen = IsTableRefused});
    AddAction([this] { InviteStep("TUTORIAL.LOGE_TABLE.INVITE_FRIENDS", HANDS_TIED_FRONT, 6, {2.13f, -0.06f}); });
    // Only the hand moves to the online tab here; the tour itself switches to it in the next step.
    AddAction([this] { InviteStep("TUTORIAL.LOGE_TABLE.INVITE_OTHERS", HANDS_TIED_FRONT, 7, {}, InvitationTab(0)); });
    AddAction(
        [this] {
            GetChallengeTabManager()->SetCurrentTabIndex(0);
            // With the lessons dropped, nothing has appended the invitation sets yet. This step
            // then stands at position 5 while its set is still number 8, so that set is lit
            // explicitly.
            if (skipsInvitationLessons) {
                AppendInvitationSets();
                Highlight(8).SetHighlightObjects();
            }
            InviteStep("TUTORIAL.LOGE_TABLE.INVITE_ALL", SERVING_WITH_ONE_HAND, 8, {2.13f, -0.06f});
        },
        {.expectedCheck = [](QQuickItem* touched) { return IsNamed(touched, "SuperChallenge"); },
         .waitTillTrue = invitationsShow,
         .givesWayWhen = IsTableRefused});
    // Runs without waiting for a tap: it leaves the invitation screen and opens it anew for the
    // table just made.
    AddAction(
        [] {
            Require(ChallengeSendMenu(), "The invitation screen")->ReturnPreviousMenu();
            // Again, with real people in place of the tour's sample.
            MenuManager::NavigateTo(Menus::ChallengeSend,
                                    social::ChallengeSend::Args(social::ChallengeSend::TABLE_PLACE, false));
        },
        {.needUserInteraction = false});
}

// An invitation screen that was never opened, or is already off screen, is left alone.
void LogeTableTutorial::OnCloseTutorial() {
    BaseTableTutorial::OnCloseTutorial();
    // Its sample buddies are only for the tour.
    if (BaseOfMenu* invitations = ChallengeSendMenu(); invitations && invitations->IsMenuOnScreen())
        invitations->Hide();
}

}  // namespace tessel::tutorials
