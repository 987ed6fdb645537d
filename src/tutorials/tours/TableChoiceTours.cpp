#include "tutorials/tours/TableChoiceTours.h"

#include "lobby/game_buttons/MainMenuGamePlayBtn.h"
#include "lobby/room_selection/RoomSelection.h"
#include "platform/system/Error.h"
#include "tutorials/overlay/TutorialDialogueController.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::tutorials {
namespace {

using enum TUTORIAL_GIRL_PLACING;
using enum TUTORIAL_GIRL_POSE;

/// A tap on a game button's part of that name: the part's parent's parent is the game button.
bool IsGameButtonPart(const QQuickItem* touched, const QString& name) {
    for (const QQuickItem* item = touched; item; item = item->parentItem()) {
        if (item->objectName() != name) continue;
        const QQuickItem* card = item->parentItem() ? item->parentItem()->parentItem() : nullptr;
        if (qobject_cast<const tessel::lobby::MainMenuGamePlayBtn*>(card) ||
            qobject_cast<const tessel::lobby::MainMenuGamePlayBtn*>(item->parentItem()))
            return true;
    }
    return false;
}

}  // namespace

void TurboTableTutorial::FindSelectTableButtons() {
    if (!buttonsByGameType.isEmpty() || !LobbyScreen()) return;
    for (auto* game : LobbyScreen()->findChildren<tessel::lobby::MainMenuGamePlayBtn*>()) {
        // A game stands on more than one tab; the shown one counts.
        if (!game->isVisible()) continue;
        auto* spot = new TransformByGameType(game->GameType(), game->findChild<QQuickItem*>("SelectTable"));
        spot->setParent(this);
        buttonsByGameType.append(spot);
        gamePlayBtns.append(game);
    }
}

void TurboTableTutorial::SetSequences() {
    FindSelectTableButtons();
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
            Overlay().SetTutorialGirlPose(HANDS_TIED_FRONT);
            SetDialogue({"TUTORIAL.TURBO_TABLE.PICK", BOTTOM_LEFT, {-60, -155}, {285, 55}, QVector2D(110, 88)});
            SetHand(FavoriteGameRect(), {});
        },
        {.expectedCheck = [](QQuickItem* touched) { return IsGameButtonPart(touched, "SelectTable"); }});
    AddAction(
        [this] {
            Overlay().CloseDialogue(false);
            auto* screen =
                Require(MenuManager::GetMenu<lobby::RoomSelection>(Menus::RoomSelection), "The table choice");
            for (SequenceHighlight* set : screen->TurboTutorialStack().SequenceHighlights())
                allSequenceHighlights.append(set);
            SetDialogue({"TUTORIAL.TURBO_TABLE.BET", BOTTOM_LEFT, {-35, -140}, {270, 65}});
            Overlay().HandMoveByScreen({{-200, 0}, {200, 0}}, HandPosition::BOTTOM_RIGHT, 0.3f, 1.5f);
        },
        {.waitTillTrue = [] { return MenuManager::GetMenu(Menus::RoomSelection) != nullptr; }});
    AddAction([this] {
        Overlay().CloseDialogue(false);
        Overlay().SetTutorialGirlPose(HAND_UP);
        SetDialogue({"TUTORIAL.TURBO_PLAY.CHAT", TOP_LEFT, {-15, 125}, {310, 70}});
        const QList<QQuickItem*> parts = SetObject(3)->childItems();
        SetHand(Require(parts.value(2), "The chat switch"), {-0.5f, 0});
    });
    AddAction(
        [this] {
            Overlay().CloseDialogue(false);
            Overlay().SetTutorialGirlPose(SERVING_WITH_ONE_HAND);
            SetDialogue({"TUTORIAL.TURBO_PLAY.PLAY", TOP_LEFT, {-60, 125}, {250, 50}});
            SetHand(SetObject(4), {1.77f, 0.4f});
        },
        {.expectedCheck = [](QQuickItem* touched) { return IsNamed(touched, "PlayNowBtn"); }});
}

}  // namespace tessel::tutorials
