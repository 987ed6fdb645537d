#pragma once

#include "app/localization/LocalizationText.h"
#include "app/timers/Timer.h"
#include "platform/scene/animation/Tween.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Label.h"
#include "protocol/challenges/ChallengeMessages.h"
#include "ui/pictures/Photo.h"

namespace tessel::social {

/// A card that slides in with an invitation and refuses it by itself when its time is up.
class BaseOfChallengeReceiveItem : public SceneNode {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_OPTIONAL(Label, rewardAmount);
    SCENE_OPTIONAL(Label, potReward);
    SCENE_OPTIONAL(Label, endingPoint);
    SCENE_OPTIONAL(Label, gameType);
    SCENE_REF(Label, userName);
    SCENE_REF(Label, timerText);
    SCENE_REF(Photo, photo);
    SCENE_REF(Button, acceptButton);
    SCENE_REF(Button, rejectButton);
    /// The card's y when shown and when hidden.
    SCENE_VALUE(float, showPosition, 0);
    SCENE_VALUE(float, hidePosition, -400);

public:
    using Challenge = std::shared_ptr<ReceiveChallengeViewModel>;

    virtual void Show(float onScreenTime, const Challenge& challenge);
    void Hide(bool isImmediately);
    void CompleteHide();
    void OnAcceptBtnClicked();
    void OnRejectBtnClicked();

    const Challenge& ShownChallenge() const { return challenge; }
    const QString& RejectText() const { return rejectText; }
    void SetRejectText(const QString& text) { rejectText = text; }

protected:
    void OnCreated() override;
    void OnActivated() override;

    Challenge challenge;

private:
    void OnTick();

    std::unique_ptr<Timer> challengeTimer;
    Tween movement;
    QString rejectText;
    /// Once the card slides out its buttons do nothing.
    bool isHiding = false;
};

}  // namespace tessel::social
