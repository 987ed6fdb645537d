#pragma once

#include "app/localization/LocalizationText.h"
#include "platform/scene/widgets/Button.h"

namespace tessel::rewards {

class BaseOfMiniGameMenu;

NAMED_ENUM(AUTO_ACTION_STATES, MANUAL_RUN = 0, AUTO_RUN = 1, INSUFFICIENT_CHIP = 2);

/// The play button of a mini game: a tap plays once, a hold of two seconds plays on after every result until the
/// next tap. It takes presses also while the game is locked, so that a tap can always end the repeat.
class AutoActionButton : public SceneNode {
    Q_OBJECT
    QML_ANONYMOUS
    Q_MOC_INCLUDE("rewards/mini_games/BaseOfMiniGameMenu.h")
    SCENE_REF(tessel::rewards::BaseOfMiniGameMenu, baseOfMiniGameMenu);
    SCENE_REF(LocalizationText, spinLocText);
    SCENE_REF(LocalizationText, spinInfoLocText);
    /// Shown only when the player cannot afford a play.
    SCENE_REF(QQuickItem, chipIcon);
    SCENE_REF(Button, btn);
    SCENE_VALUE(QString, btnPressedSprite);
    SCENE_VALUE(QString, btnDefaultSprite);

public:
    /// The face that the template shows.
    SCENE_STATE(QString, faceSprite, SetFaceSprite);
    /// Whether the game takes a play now; only the looks follow it.
    SCENE_STATE(bool, looksUsable, SetLooksUsable, true);

    using STATES = AUTO_ACTION_STATES;
    static constexpr double holdSeconds = 2;

    STATES State() const { return state; }
    bool IsAutoRun() const { return isAutoRun; }
    /// The game calls it when the balance or the stake changes.
    void UpdateState() { SetState(isAutoRun); }
    void SetState(bool autoRun);

protected:
    void OnCreated() override;
    void OnActivated() override;

    BaseOfMiniGameMenu& Game() const { return *baseOfMiniGameMenu; }

    virtual void OnPointerDown();
    virtual void OnPointerUp(bool isOver);
    /// The player cannot afford a play.
    virtual bool StateUpdateCheck() = 0;
    virtual void SetSpinTextKeys(STATES target) = 0;
    /// Where a tap in INSUFFICIENT_CHIP leads.
    virtual void OpenStore() {}
    void ShowFace(bool pressed) { SetFaceSprite(pressed ? btnPressedSprite : btnDefaultSprite); }

    QString spinLocKey;
    QString spinInfoKey;

private:
    Routine AutoRunCheckCoroutine();

    RoutineHandle autoRunCheck;
    STATES state = STATES::AUTO_RUN;
    bool isAutoRun = false;
    bool skipClickUp = false;
};

/// The scratch card's buy button: any player may hold it, so it keeps its captions.
class ScratchAndWinButton : public AutoActionButton {
    Q_OBJECT
    QML_ELEMENT
    /// The repeat's choice of cards, which the template lays out beside the button.
    SCENE_OPTIONAL(QQuickItem, autoDropdownGO);

protected:
    bool StateUpdateCheck() override { return false; }
    void SetSpinTextKeys(STATES) override {}
};

}  // namespace tessel::rewards
