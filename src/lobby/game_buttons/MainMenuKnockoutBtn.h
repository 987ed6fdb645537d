#pragma once

#include "app/timers/Timer.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Label.h"
#include "platform/scene/widgets/Picture.h"
#include "ui/states/UIUpdaterByState.h"

namespace tessel {
class UserVariableUpdateViewModel;
namespace tutorials {
class LockedFeature;
}
}  // namespace tessel

namespace tessel::lobby {

/// The way into the knockout tournament, with its prize and the time that it still runs.
class MainMenuKnockoutBtn : public Button {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("tutorials/locks/LockedFeature.h")
    SCENE_LIST(Label, rewardTexts);
    SCENE_REF(Picture, knockoutCardImage);
    /// For a tournament that is ready, and for one that is not running.
    SCENE_VALUE(QStringList, knockoutCardSprites);
    /// Over KNOCKOUT_STATE.
    SCENE_REF(UIUpdaterByState, uiUpdater);
    SCENE_REF(Label, timerText);
    SCENE_REF(QQuickItem, parentOfBtn);
    SCENE_REF(tessel::tutorials::LockedFeature, lockedFeature);

public:
    MainMenuKnockoutBtn();

    bool IsActiveOnLobby() const { return Scene::IsActiveInScene(parentOfBtn); }
    /// Offers the tournament only while it runs, and not before the player's first game.
    void UpdateStatus();
    void UpdateKnockOutState();

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    /// The same in every state: the map itself explains why it stays shut.
    void OnClicked() override;

private:
    void UpdateRewardTexts(const QString& reward);
    void OnUserVariablesUpdate(const UserVariableUpdateViewModel& update);
    void ShowTimeLeft();
    void OnLanguageChange();
    void OnTimeOver();

    Timer eventFinishTimer;
    Subscriptions listening;
};

}  // namespace tessel::lobby
