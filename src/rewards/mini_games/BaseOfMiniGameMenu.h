#pragma once

#include "app/localization/LocalizationText.h"
#include "platform/scene/animation/ClipAnimator.h"
#include "platform/scene/widgets/Button.h"
#include "protocol/mini_games/MiniGameBases.h"
#include "ui/navigation/BaseOfMenu.h"
#include "ui/states/UIUpdaterByState.h"

namespace tessel {
class UserVariableUpdateViewModel;
}

namespace tessel::rewards {

NAMED_ENUM(MACHINE_STATES, LOADING = 0, READY = 1, DEACTIVE = 2);

/// A chip game on its own screen: it fetches its rules once, plays against the server and counts the balance.
/// The server decides every result; the screen only locks its buttons until the answer and then plays it.
class BaseOfMiniGameMenu : public BaseOfMenu {
    Q_OBJECT
    QML_ANONYMOUS
    /// Over MACHINE_STATES.
    SCENE_REF(UIUpdaterByState, machineState);
    /// The controls that play; locked and unlocked together.
    SCENE_LIST(Button, gameButtons);
    /// The controls of the title bar, such as leaving.
    SCENE_REF(SceneNode, headerCanvasGroup);
    SCENE_REF(Label, chipText);
    /// "+N" or "-N", floating up by its animator's "Play".
    SCENE_REF(Label, chipUpdateText);
    SCENE_REF(ClipAnimator, chipUpdateAnimator);
    /// On the note that the rules did not come.
    SCENE_OPTIONAL(Button, retryButton);

public:
    MACHINE_STATES MachineState() const { return MACHINE_STATES(machineState->State()); }
    static QString ConfigUpdateKey() { return "MINI_GAMES.CONFIG_UPDATE"; }

    /// Sends one play under the rules on screen, unless the game is switched off or a play is out.
    void SendPlayRequest();
    /// The game is busy: the player may neither leave nor play again.
    virtual bool IsRunning() const = 0;
    bool HasConfig() const { return bool(currentConfig); }
    bool ButtonsActive() const { return buttonsActive; }
    bool GameButtonsActive() const { return gameButtonsActive; }
    qint64 UserChip() const { return userChip; }

    void ReturnPreviousMenu() override;

protected:
    void OnAfterShow(Callback onComplete, const std::any& param) override;
    void OnAfterHide(Callback onComplete) override;

    /// The game's sound folder.
    virtual QString SoundPrefix() const = 0;
    virtual std::unique_ptr<AbstractSFSZoneRequest> ConfigRequest() const = 0;
    virtual std::unique_ptr<BaseOfMiniGamePlayRequest> PlayRequest() const = 0;
    virtual QString UnknownErrorKey() const { return "MINI_GAMES.UNKNOWN_ERROR"; }
    virtual void UpdateConfig();
    virtual void OnConfig(const std::shared_ptr<BaseOfMiniGameConfigViewModel>& config);
    virtual void OnResponse(const std::shared_ptr<BaseOfMiniGameResponseViewModel>& response);
    virtual void SendConfigRequest();
    /// The rules did not come in time.
    virtual void OnConfigUnanswered() {}
    virtual void SetButtonStatus(bool gameButtonsOn, bool headerButtons);
    /// Shows the account's balance as it stands.
    virtual void UpdateChip();
    /// Counts the shown balance by `delta`, with the floating label.
    void UpdateChip(qint64 delta);
    /// A play that the server's answer cannot stand behind: say so, unlock and read the balance again.
    void FailPlay();

    std::shared_ptr<BaseOfMiniGameConfigViewModel> currentConfig;
    std::shared_ptr<BaseOfMiniGameResponseViewModel> currentResponse;
    qint64 userChip = 0;
    bool buttonsActive = true;

private:
    Routine WaitResponseCoroutine();
    void OnUserVariableUpdate(const UserVariableUpdateViewModel& update);

    RoutineHandle waitResponse;
    RoutineHandle chipCount;
    bool gameButtonsActive = true;
};

}  // namespace tessel::rewards
