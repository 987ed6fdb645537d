#pragma once

#include "app/localization/LocalizationText.h"
#include "app/timers/Timer.h"
#include "lobby/results/ActivatorArgs.h"
#include "lobby/results/GameResultListItem.h"
#include "platform/scene/widgets/Button.h"
#include "ui/navigation/BaseOfMenu.h"
#include "ui/states/UIUpdaterByState.h"

namespace tessel {
class BaseOfFinishViewModel;
}

namespace tessel::lobby {

/// The result of a game, or of an Okey or Spades round. It opens with a `std::shared_ptr<BaseOfFinishViewModel>`.
class GameResultMenu : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(GameResultListItem, resultItems);
    /// Won, lost.
    SCENE_REF(UIUpdaterByState, titleUpdater);
    SCENE_REF(LocalizationText, roundTimerText);
    SCENE_REF(GameResultOkeyWinnerItem, gameResultOkeyWinnerItem);
    SCENE_REF(QQuickItem, eventCupParent);
    SCENE_REF(AdaptiveIcon, eventCupIcon);
    SCENE_REF(Button, leaveTableBtn);
    SCENE_REF(Button, playOnlineBtn);
    SCENE_REF(Button, newOfflineGameBtn);
    SCENE_REF(Button, tutorialContinueBtn);
    // What the template lays itself out by.
    SCENE_STATE(QString, gameType, SetGameType);
    SCENE_STATE(bool, isPaired, SetIsPaired, false);
    SCENE_STATE(bool, isTutorial, SetIsTutorial, false);

public:
    /// A tutorial keeps it open.
    void ReturnPreviousMenu() override;

    void LeaveTableBtnClicked();
    void PlayOnlineBtnClicked();
    void StartNewOfflineGameBtnClicked();
    void OnTutorialContinueBtnClick();
    /// For the tutorial's pointing hand.
    QQuickItem* GetTutorialContinueRect() const { return tutorialContinueBtn; }

protected:
    void OnCreated() override;
    void OnAfterShow(Callback onComplete, const std::any& param) override;
    void OnBeforeHide(Answer onComplete) override;

private:
    void FitTo(const BaseOfFinishViewModel& result);
    /// Returns the cups that the winner gets.
    int ShowEventCups();
    void FillRows(const BaseOfFinishViewModel& result, const PlayerScores& ranking);
    void ShowGameDetails(GameResultListItem& row, const BaseOfFinishViewModel& result, const PlayerScore& score);
    void ShowOkeyWinner(const PlayerScores& ranking);
    void ShowTitle(const BaseOfFinishViewModel& result);
    void OnTimeElapsed();

    Timer timer;
};

}  // namespace tessel::lobby
