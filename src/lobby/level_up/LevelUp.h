#pragma once

#include "lobby/level_up/LevelUpArgs.h"
#include "platform/scene/animation/ClipAnimator.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Label.h"
#include "ui/navigation/BaseOfMenu.h"

namespace tessel::lobby {

/// Celebrates a new level with fireworks, and closes when the show ends. A tap sends its star off to where the reward
/// waits.
class LevelUp : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, level);
    SCENE_REF(Label, reward);
    SCENE_REF(QQuickItem, star);
    /// The fireworks go off beneath it, so that they never hide the title.
    SCENE_REF(QQuickItem, title);
    SCENE_REF(Button, hideButton);
    SCENE_REF(ClipAnimator, animator);
    SCENE_TEMPLATE(fireworkParticle);

public:
    using Args = LevelUpArgs;

protected:
    void OnCreated() override;
    void OnAfterShow(Callback onComplete, const std::any& param) override;

private:
    Routine Celebrate();
    Routine LaunchFireworks();
    void OnHideBtnClicked();
    void HideInProgress();

    QPointer<QQuickItem> movingRect;
    RoutineHandle fireworks;
    bool isHideInProgress = false;
};

}  // namespace tessel::lobby
