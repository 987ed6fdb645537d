#include "tutorials/overlay/SeatMarker.h"

#include "tutorials/overlay/SeatRects.h"

namespace tessel::tutorials {
namespace {

constexpr int rightSeat = 1;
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
    const QVector2D inward(playerNum == rightSeat ? -offset.x() : offset.x(), offset.y());
    Scene::SetCanvasPosition(this, Scene::CanvasPosition(SeatRect(playerNum)) + inward);
}

void SeatMarker::HideAfter(float seconds, Callback then) {
    StartCoroutine(Vanish(seconds, std::move(then)));
}

Routine SeatMarker::Vanish(float seconds, Callback then) {
    co_await WaitSeconds(seconds);
    animator->SetTrigger(hideTrigger);
    co_await WaitSeconds(animator->ClipLength(hideTrigger));
    SetActive(false);
    if (then) then();
}

}  // namespace tessel::tutorials
