#pragma once

#include "app/vocabulary/Games.h"
#include "table/vocabulary/GameStates.h"
#include "ui/navigation/BaseOfMenu.h"

namespace tessel {

class BaseOfFinishGameViewModel;
class BaseOfFinishRoundViewModel;
class BaseOfRewardResponse;
class StartNewRoundViewModel;
class TablePanels;
class UserEnterExitRoomViewModel;

/// The table screen. It loads the game, keeps the screen's state and opens the screens that follow the table's events.
/// It stands in the game scene from the start, but is nearly empty until its first showing.
class GameHUD : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(float, autoChallengeWaitTime, 5);
    // What the template chooses the cloth and the header by: names of ROOM_TYPE and MAIN_GAME_TYPES.
    SCENE_STATE(QString, roomType, SetRoomType);
    SCENE_STATE(QString, family, SetFamily);

public:
    using GAME_STATES = tessel::GAME_STATES;

    struct Args {
        GAME_TYPES GameType;
        GAME_STATUSES GameStatus;
    };

    /// START while the screen is hidden.
    GAME_STATES CurrentGameStatus() const { return currentGameStatus; }
    void SetCurrentGameStatus(GAME_STATES value);
    /// Whether other players' profiles are to be hidden now.
    bool IsBlurActiveOnMatching() const;
    TablePanels& Panels();

    void UpdateTopPanelStatus(bool status);
    void UpdateGameFeatures(GAME_TYPES gameType);
    void UpdateTableDetails();
    /// Offers to invite someone, if a seat is free and the room allows it.
    void OpenChallenge();

    /// Opens the side menu instead of leaving.
    void ReturnPreviousMenu() override;
    void OnLeaveGameBtnClicked();
    void OnMissionsButtonClicked();
    void OnScoreBtnClicked();
    void OnPublicChatMenuBtnClicked();
    void OnIAP_BtnClicked();
    void OnNewGameBtnClicked();
    void OnPlayOnlineBtnClicked();

    /// Raised at every setting of the state, also to the same one.
    Event<GAME_STATES> OnGameStateUpdate;

protected:
    void OnBeforeShow(Answer onComplete, const std::any& param) override;
    void OnAfterShow(Callback onComplete, const std::any& param) override;
    void OnAfterHide(Callback onComplete) override;

private:
    void Listen();
    void EnterFirstState();
    void ShowWidgetsOfState();
    void OnGameTypeChanged();
    void OnPrepareGameRoom() { SetCurrentGameStatus(GAME_STATES::START); }
    void OnSyncGameState() { SetCurrentGameStatus(GAME_STATES::IN_GAME); }
    void OnStartNewGame();
    void OnStartNewRound(const StartNewRoundViewModel& e);
    void OnFinishRound(const std::shared_ptr<BaseOfFinishRoundViewModel>& e);
    void OnFinishGame(const std::shared_ptr<BaseOfFinishGameViewModel>& e);
    void OnSitBack();
    void OnAddReward(const std::shared_ptr<BaseOfRewardResponse>& reward);
    void OnUserExitRoom(const UserEnterExitRoomViewModel& e);
    void RestartAutoChallenge();
    Routine AutoChallengePopup();
    Routine ShowRoundBanner(QString text);
    Routine ShowLevelUp(std::shared_ptr<BaseOfRewardResponse> reward);

    TablePanels* panels = nullptr;
    /// What the table last opened with, for the back action of a screen that replaced it.
    std::optional<Args> openedWith;
    GAME_STATES currentGameStatus = GAME_STATES::START;
    RoutineHandle autoChallenge;
    RoutineHandle roundBanner;
    Subscriptions listening;
};

}  // namespace tessel
