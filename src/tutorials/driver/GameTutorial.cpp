/*
 * Turns a table script's calls into steps that TutorialBase later runs in order: commands play the
 * server's part, and actions work the overlay or the table. The adders run while the script is
 * built, so whatever they look up outside an action is fixed at that time, while lambdas read the
 * table as it stands when their step comes. Moves that the table sends end in Send, which passes
 * them on as the player's action. Ending hides the result screen, lets the base class close and
 * report, and leaves the room if the player exited.
 */
#include "tutorials/driver/GameTutorial.h"

#include <algorithm>

#include "app/GameManager.h"
#include "lobby/results/GameResultMenu.h"
#include "net/ServerGameCmds.h"
#include "platform/scene/Templates.h"
#include "protocol/table/TableMessages.h"
#include "protocol/table/TurnMessages.h"
#include "table/cards/CardActor.h"
#include "table/cards/Deck.h"
#include "table/game/GamePlayControl.h"
#include "table/game/TurnBasedGame.h"
#include "table/layouts/GameInspectorElements.h"
#include "table/rooms/GameRoomController.h"
#include "table/seats/PlayerActor.h"
#include "tutorials/overlay/SeatRects.h"
#include "tutorials/overlay/TutorialDialogueController.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::tutorials {
namespace {

constexpr float turnStartSeconds = 0.5f;
constexpr float handIdleSeconds = 1;
constexpr float handMoveSeconds = 0.75f;

/// The template of each game's script.
QString TemplateOf(GAME_TYPES gameType) {
    switch (gameType) {
        case GAME_TYPES::SOLO: return "Prefabs/Tutorial/Solo";
        case GAME_TYPES::BIDDING: return "Prefabs/Tutorial/Bidding";
        case GAME_TYPES::PAIRED: return "Prefabs/Tutorial/Paired";
        case GAME_TYPES::DISCARD: return "Prefabs/Tutorial/Discard";
        case GAME_TYPES::GAME358: return "Prefabs/Tutorial/Game358";
        case GAME_TYPES::OKEY_101: return "Prefabs/Tutorial/Okey101";
        // The empty path makes Create return null instead of instantiating anything.
        default: return {};
    }
}

/// The seat's panel, with its count of tricks once that shows or is about to: the count stands beside the photo and
/// comes up a moment after the auction, and a hole around the panel alone would cut it with its rim. While players
/// still bid it stays hidden, and the hole keeps to the panel.
QList<QQuickItem*> PanelAndCount(QQuickItem* panel) {
    QList<QQuickItem*> parts{Require(panel, "The seat's panel")};
    const auto* seat = qobject_cast<const PlayerActor*>(panel->parentItem());
    GamePlayControl* table = GameManager::GamePlayControl();
    if (!seat || !table || !table->InspectorElements()) return parts;
    const auto& players = table->InspectorElements()->allPlayers;
    // Bidding is over once no seat can still select a bid and at least one target is above zero.
    // The second test rules out the time before bidding, when no seat can select either: targets
    // 3, 0, 2, 1 with nobody selecting count as over, while 0, 0, 0, 0 do not.
    const bool isAuctionOver =
        std::ranges::none_of(players, [](const PlayerActor* other) { return other && other->CanSelectBid; }) &&
        std::ranges::any_of(players, [](const PlayerActor* other) { return other && other->TargetBidCount() > 0; });
    auto* tricks = seat->findChild<QQuickItem*>("Tricks");
    // During the moment between the end of the auction and the count's appearance, the second test
    // includes it although it is not active yet.
    if (tricks && (Scene::IsActiveInScene(tricks) || isAuctionOver)) parts.append(tricks);
    return parts;
}

QVariant EntryOf(const QVariantList& list, int index, const char* what) {
    // A list of two entries accepts 0 and 1. Thrown inside an action, the error is logged and the
    // script goes on; thrown while SetSequences builds the script, it leaves LoadTutorial before
    // the runner starts.
    if (index < 0 || index >= list.size())
        throw Error(QString("The finish frame's %1 %2 is missing").arg(what).arg(index));
    return list[index];
}

}  // namespace

GameTutorial* GameTutorial::Create(GAME_TYPES gameType, QQuickItem* parent) {
    const QString path = TemplateOf(gameType);
    return path.isEmpty() ? nullptr : Instantiate<GameTutorial>(path, parent);
}

Dialogue GameTutorial::Says(const QString& key, const Layout& layout, bool isNextButtonActive, Backdrop backdrop,
                            Sprite image) {
    // The backdrop sets two separate flags: ON_SHOWN gives enabled and visible, ON_HIDDEN enabled
    // only, OFF visible only, and OFF_HIDDEN neither. OFF therefore still leaves the background
    // visible.
    return {.dialogueBoxPos = layout.pos,
            .dialogueBoxWidthHeight = layout.size,
            .dialogueTextKey = key,
            .isNextButtonActive = isNextButtonActive,
            .lumoScale = layout.lumoScale,
            .enableBackground = backdrop == Backdrop::ON_SHOWN || backdrop == Backdrop::ON_HIDDEN,
            .isBackgroundVisible = backdrop == Backdrop::OFF || backdrop == Backdrop::ON_SHOWN,
            .imageSprite = image,
            .lumoPos = layout.corner,
            .lumoClosenessVec = layout.closeness};
}

void GameTutorial::Do(Callback action, bool waits, float waitBefore, float waitAfter) {
    // The wait is passed explicitly in both cases, because an action without that rule waits for
    // the player.
    AddAction(std::move(action),
              {.waitTimeBefore = waitBefore, .waitTimeAfter = waitAfter, .needUserInteraction = waits});
}

void GameTutorial::Send(const BaseRequestByGameStatus&) {
    // The move still has to pass the running step's constraints; one that does not pass runs the
    // step's failure action, if it has one, and the step goes on waiting.
    UserInteracted();
}

void GameTutorial::SetSequences() {
    // Takes effect while the script is being built, not as a step, so the overlay must already be
    // set; LoadTutorial sees to that.
    Overlay().SetMenuBtn(true);
    // This is step 0. The first step that a script adds after calling this is step 1, and is
    // matched with highlight set 1.
    AddCommand(ServerGameCmds::STARTING_NEW_GAME, std::make_shared<StartGameViewModel>());
}

void GameTutorial::TurnStart(int playerId) {
    AddCommand(ServerGameCmds::TURN_START, std::make_shared<TurnStartViewModel>(playerId, 0),
               {.waitTimeBefore = turnStartSeconds});
}

void GameTutorial::ShowPlayer(int playerId, bool waitForInteraction) {
    // Held weakly, because the step runs long after the lookup. If the panel is gone by then,
    // Require throws inside the action, and the step makes no new hole but still keeps its wait.
    const QPointer<QQuickItem> panel = SeatRect(playerId);
    AddAction([this, panel] { Overlay().SetCutoutObjToRect(PanelAndCount(panel.data())); },
              {.needUserInteraction = waitForInteraction});
}

void GameTutorial::ShowPlayer(const QList<int>& playerIds) {
    QList<QPointer<QQuickItem>> panels;
    for (const int playerId : playerIds) panels.append(SeatRect(playerId));
    // No rules are given, so the step waits for the player. All parts are gathered before the
    // overlay is touched: one lost panel fails the whole step rather than leaving out a single
    // seat.
    AddAction([this, panels] {
        QList<QQuickItem*> rects;
        for (const auto& panel : panels) rects.append(PanelAndCount(panel.data()));
        Overlay().SetCutoutObjToRect(rects);
    });
}

void GameTutorial::ShowGroundCards() {
    // The cards are read when the step runs, so those laid by earlier steps are included.
    AddAction([this] { Overlay().SetCutoutObjToRect(GroundCards()); });
}

void GameTutorial::LockUnlockAllCardsInUse(bool isLock, bool needsUserInteraction) {
    AddAction([this, isLock] { Game().LockUnlockCard({}, true, isLock); },
              {.needUserInteraction = needsUserInteraction});
}

void GameTutorial::MoveHand(QVector2D fromPos, QVector2D toPos) {
    // The script goes on at once while the hand moves, so a later step has to do the waiting.
    AddAction(
        [this, fromPos, toPos] {
            Overlay().HandMove({fromPos, toPos}, HandPosition::BOTTOM, handIdleSeconds, handMoveSeconds);
        },
        {.needUserInteraction = false});
}

TurnBasedGame& GameTutorial::Game() const {
    return *Require(GamePlayControl::CurrentGame(), "The tutorial's table");
}

QList<QQuickItem*> GameTutorial::GroundCards() const {
    QList<QQuickItem*> cards;
    for (CardActor* card : Require(Game().GroundCards(), "The cards on the table")->Items()) cards.append(card);
    return cards;
}

QVector2D GameTutorial::FramePos(int index) const {
    // Only the entry's presence is checked: a value that does not convert to a point comes out as
    // (0, 0).
    return QVector2D(EntryOf(finishPopupTeamFramePos, index, "position").toPointF());
}

QVector2D GameTutorial::FrameSize(int index) const {
    return QVector2D(EntryOf(finishPopupTeamFrameWidthHeight, index, "size").toPointF());
}

QColor GameTutorial::FrameColor(int index) const {
    return QColor(EntryOf(finishPopupTeamFrameColor, index, "colour").toString());
}

void GameTutorial::BringOverlayToFront() {
    Overlay().SetAsLastSibling();
}

void GameTutorial::PointAtResultContinue() {
    // Acts at once instead of queueing a step, so a script has to call it from an action that runs
    // when the result screen exists.
    auto* result = Require(MenuManager::GetMenu<lobby::GameResultMenu>(Menus::GameResult), "The result screen");
    Overlay().SetHand(result->GetTutorialContinueRect(), HandPosition::BOTTOM);
}

void GameTutorial::FinishTutorial(bool isExitClicked) {
    // Hidden before the base class runs, since that may open the reward claim or the finish menu.
    if (BaseOfMenu* result = MenuManager::GetMenu(Menus::GameResult)) result->Hide();
    const auto leave = [isExitClicked] {
        // Only an exit leaves the room here; a script played to its end does not. The lambda holds
        // just the flag, so it uses no member of the tutorial after the base class has closed it.
        if (isExitClicked && GameManager::RoomController()) GameManager::RoomController()->LeaveGame(true, true);
    };
    // A screen that fails to open after the report must not keep the player at a table that has stopped.
    try {
        TutorialBase::FinishTutorial(isExitClicked);
    } catch (...) {
        leave();
        // The error still reaches the caller, but only after the room has been left.
        throw;
    }
    leave();
}

}  // namespace tessel::tutorials
