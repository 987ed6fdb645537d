#pragma once

#include "app/components/MaxMinValue.h"
#include "app/localization/LocalizationText.h"
#include "app/vocabulary/Games.h"
#include "platform/scene/widgets/Slider.h"
#include "ui/navigation/BaseOfMenu.h"
#include "ui/toggles/UIToggleGroupControl.h"

namespace tessel::lobby {

/// One Batak variant that the bots play, and the scores at which its games may end.
class OfflineGameSelectionToggle : public Toggle {
    Q_OBJECT
    QML_ELEMENT
    SCENE_ENUM(GAME_TYPES, gameType, GAME_TYPES::SOLO);
    /// `Qt.point(max, min)` for each step of the slider.
    SCENE_VALUE(QVariantList, maxMinValues);

public:
    GAME_TYPES GameType() const { return gameType; }
    int TargetCount() const { return int(maxMinValues.size()); }
    MaxMinValue Target(int index) const;
};

/// Lets the player choose a variant and a target score, and starts that game against the bots.
class OfflineGameTypeSelectMenu : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(UIToggleGroupControl, toggleGroup);
    SCENE_REF(Slider, scoreSlider);
    SCENE_REF(LocalizationText, scoreText);
    SCENE_REF(Button, newGameBtn);
    SCENE_REF(Button, leaveBtn);
    SCENE_REF(Button, continueBtn);
    /// A game waits behind the screen.
    SCENE_STATE(bool, isInGame, SetIsInGame, false);

public:
    enum class UI_STATES { IN_GAME = 0, ON_START = 1 };

    struct Args {
        UI_STATES State;
    };

    /// Returns to a running game; without one it leaves offline play.
    void ReturnPreviousMenu() override;

    void OnCreateNewGameBtnClicked();
    void OnLeaveGameBtnClicked();
    void OnContinueBtnClicked() { BaseOfMenu::ReturnPreviousMenu(); }

protected:
    void OnCreated() override;
    void OnAfterShow(Callback onComplete, const std::any& param) override;
    void OnAfterHide(Callback onComplete) override;

private:
    const OfflineGameSelectionToggle& Variant() const;
    MaxMinValue ChosenTarget() const { return Variant().Target(int(scoreSlider->Value())); }
    void OnSelectedGameTypeChange(int index);
    void OnScoreSliderValueChange();
    void UpdateScore();

    int lastSelectedGameType = 0;
};

}  // namespace tessel::lobby
