/*
 * Declares a list row that holds its own copy of a person and shows one of five action states. The
 * state is kept in uiUpdater, not in a field. OnCreated must run before the row is filled or
 * deactivated, because it builds the timer which those steps use.
 */
#pragma once

#include "platform/scene/animation/ClipAnimator.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Label.h"
#include "protocol/challenges/ChallengeMessages.h"
#include "ui/pictures/Photo.h"
#include "ui/states/UIImageGroup.h"
#include "ui/states/UIUpdaterByState.h"
#include "ui/timers/BaseOfImageTimer.h"

namespace tessel {
class UserEnterExitRoomViewModel;
}

namespace tessel::social {

/// One person on the invitation list, with the button that suits them.
class ChallengeSendItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, nameText);
    SCENE_REF(Label, coinText);
    SCENE_REF(Photo, photo);
    /// By UI_STATES.
    SCENE_REF(UIUpdaterByState, uiUpdater);
    /// 0 a stranger, 1 an online buddy, 2 an offline one.
    SCENE_REF(UIUpdaterByState, userStateUpdater);
    // Hidden for SEND_PUSH, and for CHALLENGED when no countdown runs.
    SCENE_REF(QQuickItem, timerParent);
    SCENE_REF(ClipAnimator, timerAnimator);
    SCENE_REF(UIImageGroup, backgroundUpdater);
    SCENE_REF(Button, challengeButton);
    SCENE_REF(Button, pushButton);

public:
    // Stored in uiUpdater as plain numbers and cast back by State, so the values must match the
    // scene's states.
    NESTED_ENUM(UI_STATES, CHALLENGE = 0, BUDDY_IN_GAME = 1, CHALLENGED = 2, SEND_PUSH = 3, CHALLENGE_BUDDY = 4);
    using People = SetChallengeablePeopleViewModel::People;

    void SetPerson(const People& value);
    const People& Person() const { return person; }
    int Place() const { return place; }
    void SetPlace(int value) { place = value; }
    UI_STATES State() const { return UI_STATES(uiUpdater->State()); }

    void UpdateOnlineStatus();
    void UpdateActionState();
    void OnSendChallengeBtnClicked();
    void OnInviteOfflineBuddyBtnClicked();

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void SetState(UI_STATES state);
    void MarkInvited();
    void OnChallengeSend(const SendChallengeRequest& request);
    void OnUserEnterRoom(const UserEnterExitRoomViewModel& change);

    People person;
    // Sent along with the invitation, so set it before the button can be pressed; until then it is
    // 0.
    int place = 0;
    // Null until OnCreated. Its callback captures this row, which owns it.
    std::unique_ptr<ImageTimer> imageTimer;
    Subscriptions listening;
};

}  // namespace tessel::social
