#pragma once

#include "platform/scene/animation/ClipAnimator.h"
#include "platform/scene/widgets/Label.h"
#include "ui/popovers/BaseOfPopover.h"

namespace tessel {

class BaseRequestByGameStatus;
class ImageTimer;

/// A choice that the player makes at the table, with a ring that counts the turn down. When the time is up it stays
/// open until the table hides it.
class BaseOfGamePopover : public BaseOfPopover {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_REF(QQuickItem, timeGO);
    SCENE_REF(Label, remainingTime);
    SCENE_REF(ClipAnimator, timerAnimator);

public:
    BaseOfGamePopover();
    ~BaseOfGamePopover() override;

    /// Milliseconds: what is left of the turn, and its whole length.
    void Show(float countdownTime, float totalTime);
    /// Throws: a choice needs its time.
    void Show() override;

protected:
    void OnCreated() override;
    void OnHide() override;

    static void SendChoice(BaseRequestByGameStatus&& request);

private:
    std::unique_ptr<ImageTimer> imageTimer;
};

}  // namespace tessel
