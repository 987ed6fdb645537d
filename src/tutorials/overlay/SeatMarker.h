#pragma once

#include "platform/scene/animation/ClipAnimator.h"

namespace tessel::tutorials {

/// Something that pops up beside a seat for a while: a team's flag, or the cards of a trick.
class SeatMarker : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    /// Has the clip "hide".
    SCENE_REF(ClipAnimator, animator);
    /// From the seat, towards the middle of the table.
    SCENE_VALUE(QPointF, offset);
    /// Stands above the seat instead where beside it would lie on the cards in play, which a step may ask for next.
    SCENE_VALUE(bool, keepsOffCards, false);

public:
    /// `playerNum` counts the table's places: near, right, far, left. Throws when there is no such place.
    void ShowBeside(int playerNum);
    /// Stands beside its seat again while it shows, wherever the seat now is.
    void FollowSeat();
    /// Waits, shrinks away and then hides; ShowBeside calls that off.
    void HideAfter(float seconds, Callback then = {});

private:
    Routine Vanish(float seconds, Callback then);
    void StandBeside(int playerNum);
    void StandAbove(int playerNum);
    bool IsOnCardsInPlay() const;
    QRectF Bounds() const;

    std::optional<int> seat;
};

}  // namespace tessel::tutorials
