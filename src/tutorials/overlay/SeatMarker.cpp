/*
 * Places a marker beside a player's seat, keeps it there as the seat moves, and plays it out after
 * a delay. Showing and following share one placement step, which starts afresh from the seat each
 * time, so a marker raised above the seat comes back down once no playable card lies under it. The
 * remembered seat outlives hiding, so following also checks that the marker is active.
 */
#include "tutorials/overlay/SeatMarker.h"

#include "app/GameManager.h"
#include "platform/scene/Stage.h"
#include "table/cards/CardActor.h"
#include "table/game/GamePlayControl.h"
#include "table/game/TurnBasedGame.h"
#include "table/layouts/GameInspectorElements.h"
#include "table/seats/PlayerActor.h"
#include "tutorials/overlay/SeatRects.h"

namespace tessel::tutorials {
namespace {

constexpr int rightSeat = 1;
constexpr double gap = 6;
constexpr char hideTrigger[] = "hide";

}  // namespace

void SeatMarker::ShowBeside(int playerNum) {
    SetActive(false);
    StandBeside(playerNum);
    seat = playerNum;
    SetActive(true);
}

void SeatMarker::FollowSeat() {
    if (seat && IsActiveSelf()) StandBeside(*seat);
}

void SeatMarker::StandBeside(int playerNum) {
    // The offset is mirrored for seat 1: an x of 40 moves the marker 40 right of other seats but
    // 40 left of this one.
    const QVector2D inward(playerNum == rightSeat ? -offset.x() : offset.x(), offset.y());
    Scene::SetCanvasPosition(this, Scene::CanvasPosition(SeatRect(playerNum)) + inward);
    // The overlap is measured from the position just set, so this must come after the move.
    if (keepsOffCards && IsOnCardsInPlay()) StandAbove(playerNum);
}

/// Over the seat's photo and the tricks counted beside it, from the seat's outer edge, as far as the screen lets it.
void SeatMarker::StandAbove(int playerNum) {
    QRectF seat = Scene::CanvasBounds(SeatRect(playerNum));
    const PlayerActor* player = GameManager::GamePlayControl()->InspectorElements()->allPlayers.value(playerNum);
    const auto* tricks = player ? player->findChild<QQuickItem*>("Tricks") : nullptr;
    if (tricks && Scene::IsActiveInScene(tricks)) seat = seat.united(Scene::CanvasBounds(tricks));
    const QRectF own = Bounds();
    const double halfWidth = Stage::Current().CanvasSize().x() / 2.0;
    // The canvas counts upwards: a rectangle's bottom is its upper edge.
    const double x = std::max(seat.left(), -halfWidth + gap) + own.width() / 2;
    const double y = seat.bottom() + gap + own.height() / 2;
    // Without room above, the marker keeps its place beside the seat, even over cards.
    if (y + own.height() / 2 > Stage::Current().CanvasSize().y() / 2.0) return;
    Scene::SetCanvasPosition(this, QVector2D(float(x), float(y)));
}

/// Where it stands once it has popped up: it grows from nothing as it shows.
QRectF SeatMarker::Bounds() const {
    const QPointF centre = Scene::CanvasPosition(this).toPointF();
    return {centre - QPointF(width() / 2, height() / 2), QSizeF(width(), height())};
}

bool SeatMarker::IsOnCardsInPlay() const {
    const TurnBasedGame* game = GamePlayControl::CurrentGame();
    if (!game) return false;
    const QRectF own = Bounds();
    return std::ranges::any_of(game->PlayableCards(), [&own](const CardActor* card) {
        return card && card->isVisible() && own.intersects(Scene::CanvasBounds(card));
    });
}

void SeatMarker::HideAfter(float seconds, Callback then) {
    StartCoroutine(Vanish(seconds, std::move(then)));
}

Routine SeatMarker::Vanish(float seconds, Callback then) {
    co_await WaitSeconds(seconds);
    animator->SetTrigger(hideTrigger);
    // The trigger's name also names the clip whose length is waited out, so the two must match.
    co_await WaitSeconds(animator->ClipLength(hideTrigger));
    SetActive(false);
    // Called after deactivation, so a callback that shows the marker again is not undone here.
    if (then) then();
}

}  // namespace tessel::tutorials
