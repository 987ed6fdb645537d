/*
 * Turns the chosen toggle and the slider's step into a target score, and hands it to the offline
 * game controller. Both the score text and the start of a game read the target through
 * ChosenTarget(), so they agree. The toggle's index is kept while the screen is hidden, and the
 * next show restores it.
 */
#include "lobby/offline/OfflineGameTypeSelectMenu.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "offline/controller/OfflineGameController.h"
#include "platform/system/Error.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::lobby {

// The maximum travels in x and the minimum in y, so a point (51, 31) gives Max 51 and Min 31. An
// index outside the list gives 0 for both.
MaxMinValue OfflineGameSelectionToggle::Target(int index) const {
    const QPointF limits = maxMinValues.value(index).toPointF();
    return {.Max = float(limits.x()), .Min = float(limits.y())};
}

void OfflineGameTypeSelectMenu::OnCreated() {
    scoreSlider->OnValueChanged.AddListener(this, &OfflineGameTypeSelectMenu::OnScoreSliderValueChange);
    newGameBtn->OnClick.AddListener(this, &OfflineGameTypeSelectMenu::OnCreateNewGameBtnClicked);
    leaveBtn->OnClick.AddListener(this, &OfflineGameTypeSelectMenu::OnLeaveGameBtnClicked);
    continueBtn->OnClick.AddListener(this, &OfflineGameTypeSelectMenu::OnContinueBtnClicked);
}

void OfflineGameTypeSelectMenu::OnAfterShow(Callback onComplete, const std::any& param) {
    SetIsInGame(RequireParam<Args>(param).State == UI_STATES::IN_GAME);
    // Selected before the listener is added, so this restore cannot reach the handler; the direct
    // call below runs it once.
    toggleGroup->SetSelectedIndex(lastSelectedGameType);
    OnSelectedGameTypeChange(lastSelectedGameType);
    toggleGroup->OnValueChangeEvent.AddListener(this, &OfflineGameTypeSelectMenu::OnSelectedGameTypeChange);
    onComplete();
}

void OfflineGameTypeSelectMenu::OnAfterHide(Callback onComplete) {
    toggleGroup->OnValueChangeEvent.RemoveListeners(this);
    onComplete();
}

const OfflineGameSelectionToggle& OfflineGameTypeSelectMenu::Variant() const {
    return *Require(qobject_cast<OfflineGameSelectionToggle*>(toggleGroup->SelectedToggle()), "The chosen game");
}

void OfflineGameTypeSelectMenu::OnSelectedGameTypeChange(int index) {
    lastSelectedGameType = index;
    scoreSlider->SetValue(0);
    // Steps count from 0: three targets make a slider that ends at 2.
    scoreSlider->SetMaxValue(float(Variant().TargetCount() - 1));
    UpdateScore();
}

void OfflineGameTypeSelectMenu::OnScoreSliderValueChange() {
    AudioManager::Play(SOUNDS::SLIDER);
    UpdateScore();
}

void OfflineGameTypeSelectMenu::UpdateScore() {
    scoreText->SetParams({double(ChosenTarget().Max), double(ChosenTarget().Min)});
}

// The game's first message closes this screen.
void OfflineGameTypeSelectMenu::OnCreateNewGameBtnClicked() {
    const MaxMinValue target = ChosenTarget();
    GameManager::OfflineGameController()->StartGame(Variant().GameType(), int(target.Max), int(target.Min));
}

void OfflineGameTypeSelectMenu::OnLeaveGameBtnClicked() {
    MenuManager::CloseAllMenus(Menus::Login);
}

// The continue handler names the base class's method explicitly; a virtual call there would come
// straight back here.
void OfflineGameTypeSelectMenu::ReturnPreviousMenu() {
    isInGame ? OnContinueBtnClicked() : OnLeaveGameBtnClicked();
}

}  // namespace tessel::lobby
