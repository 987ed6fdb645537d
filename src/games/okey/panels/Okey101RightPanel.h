#pragma once

#include "platform/scene/widgets/Button.h"

namespace tessel::okey {

/// The buttons of my turn at Okey 101, and the bar that shows my time while the seats are hidden.
class Okey101RightPanel : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(SceneNode, rightButtonHolder);
    SCENE_REF(SceneNode, middleButtonHolder);
    SCENE_REF(SceneNode, upTimerHolder);
    SCENE_REF(QQuickItem, runSetOpenHandButtonHighlight);
    SCENE_REF(QQuickItem, pairOpenHandButtonHighlight);
    SCENE_VALUE(float, myTurnScale, 1);
    SCENE_VALUE(float, defaultTurnScale, 0);

public:
    enum class Buttons { RUN_SET_OPEN_HAND = 0, PAIR_OPEN_HAND = 1, MELDING = 2, MOVE_BACK = 3 };

    /// Which buttons can be pressed, and which openings would succeed.
    struct ButtonStates {
        bool pairOpenHand = false;
        bool runSetOpenHand = false;
        bool meld = false;
        bool moveBack = false;
        bool pairOpenHandHighlight = false;
        bool runSetOpenhandHighlight = false;
    };

    SCENE_REF(Button, runSetOpenHandButton);
    SCENE_REF(Button, pairOpenHandButton);
    SCENE_REF(Button, meldingButton);
    SCENE_REF(Button, moveBackButton);
    /// The seat whose timer the bar repeats.
    SCENE_STATE(QQuickItem*, timedSeat, SetTimedSeat, nullptr);

    void PanelStatus(bool status) { SetActive(status); }
    void UpdateButtons(const ButtonStates& buttons);
    void UpdateAnimStatus(bool status, float animTime);
    QQuickItem* GetButtonRects(Buttons btn) const;

private:
    void UpdateTurn(SceneNode* holder, bool status, float animTime) const;
};

}  // namespace tessel::okey
