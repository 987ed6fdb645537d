/*
 * Carries a mini game through fetching its rules, sending a play and handling the answer, with the
 * buttons locked in between. SetButtonStatus keeps the lock, and SendPlayRequest gets through only
 * while the game buttons are on. A successful answer leaves both groups locked until
 * SetButtonStatus is called again; other answers lead to a new configuration or unlock at once.
 * The balance is either read from the account or counted on from the shown amount by a given
 * change.
 */
#include "rewards/mini_games/BaseOfMiniGameMenu.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "app/toasts/InGameNotification.h"
#include "app/utils/SceneUtils.h"
#include "app/utils/StringUtils.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"
#include "ui/utils/ProductStringUtils.h"

namespace tessel::rewards {

namespace {

constexpr double answerPatienceSeconds = 5;
constexpr float chipCountSeconds = 1.5f;

/// "+1.250", "-500", and "+0" for nothing.
QString SignedAmount(qint64 delta) {
    return (delta < 0 ? "-" : "+") + StringUtils::ToDotNumber(std::abs(delta));
}

}  // namespace

void BaseOfMiniGameMenu::OnAfterShow(Callback onComplete, const std::any& param) {
    onComplete();
    SFSObserver::Instance().OnUserVariablesUpdate.AddListener(this, &BaseOfMiniGameMenu::OnUserVariableUpdate);
    if (retryButton) retryButton->OnClick.AddListener(this, &BaseOfMiniGameMenu::SendConfigRequest);
    machineState->OnUnanswered.AddListener(this, &BaseOfMiniGameMenu::OnConfigUnanswered);
    UpdateConfig();
    UpdateChip();
}

void BaseOfMiniGameMenu::OnAfterHide(Callback onComplete) {
    onComplete();
    SFSObserver::Instance().OnUserVariablesUpdate.RemoveListener(this, &BaseOfMiniGameMenu::OnUserVariableUpdate);
    if (retryButton) retryButton->OnClick.RemoveListener(this, &BaseOfMiniGameMenu::SendConfigRequest);
    machineState->OnUnanswered.RemoveListener(this, &BaseOfMiniGameMenu::OnConfigUnanswered);
}

void BaseOfMiniGameMenu::OnUserVariableUpdate(const UserVariableUpdateViewModel&) {
    // While a game runs its result animation counts the balance itself.
    if (!IsRunning()) UpdateChip();
}

void BaseOfMiniGameMenu::UpdateConfig() {
    // A configuration from an earlier showing is applied again without asking the server.
    currentConfig ? OnConfig(currentConfig) : SendConfigRequest();
}

void BaseOfMiniGameMenu::SendConfigRequest() {
    machineState->SetState(MACHINE_STATES::LOADING);
    ConfigRequest()->Send();
}

void BaseOfMiniGameMenu::OnConfig(const std::shared_ptr<BaseOfMiniGameConfigViewModel>& config) {
    currentConfig = config;
    machineState->SetState(config->isActive ? MACHINE_STATES::READY : MACHINE_STATES::DEACTIVE);
    // The header comes back even when the game is inactive; only the game buttons depend on the
    // rules.
    SetButtonStatus(config->isActive, true);
}

void BaseOfMiniGameMenu::SendPlayRequest() {
    // A hold, a repeat and a tap all come here: only one play may be out, and only under rules that allow it.
    if (!currentConfig || !currentConfig->isActive || !gameButtonsActive) return;
    PlayRequest()->Send();
    // Closes the guard above, so a second tap or a repeat returns there until the game buttons are
    // on again.
    SetButtonStatus(false, false);
    // An earlier wait must not run on, or it would release the header in the middle of this play.
    waitResponse.Stop();
    waitResponse = StartCoroutine(WaitResponseCoroutine(), "WaitResponseCoroutine");
}

Routine BaseOfMiniGameMenu::WaitResponseCoroutine() {
    co_await WaitSeconds(answerPatienceSeconds);
    // After five seconds without an answer only the header is released. The game buttons stay
    // locked, since the first play may still be answered.
    SetButtonStatus(false, true);
}

void BaseOfMiniGameMenu::OnResponse(const std::shared_ptr<BaseOfMiniGameResponseViewModel>& response) {
    currentResponse = response;
    waitResponse.Stop();
    switch (response->resultCode) {
        // Locks the header again in case the wait had already released it before a late answer.
        case MINIGAME_RESULTCODE::SUCCESSFUL: SetButtonStatus(false, false); break;
        case MINIGAME_RESULTCODE::CONFIG_UPDATED:
            InGameNotification::AddWithLocalizationUnique(ConfigUpdateKey(), SOUNDS::NOTIFICATION_BAR);
            // The game buttons stay locked here; OnConfig turns them on again once the new rules
            // have arrived.
            SendConfigRequest();
            break;
        default:
            InGameNotification::AddWithLocalizationUnique(UnknownErrorKey(), SOUNDS::NOTIFICATION_BAR);
            SetButtonStatus(true, true);
    }
}

void BaseOfMiniGameMenu::FailPlay() {
    InGameNotification::AddWithLocalizationUnique(UnknownErrorKey(), SOUNDS::NOTIFICATION_BAR);
    SetButtonStatus(true, true);
    // Goes back to the account's balance, in case the shown one had already been counted ahead.
    UpdateChip();
}

void BaseOfMiniGameMenu::SetButtonStatus(bool gameButtonsOn, bool headerButtons) {
    for (Button* button : gameButtons) button->SetInteractable(gameButtonsOn);
    headerCanvasGroup->SetInteractable(headerButtons);
    gameButtonsActive = gameButtonsOn;
    // True while at least one group is on: a released header is enough, even with the game buttons
    // locked.
    buttonsActive = gameButtonsOn || headerButtons;
}

void BaseOfMiniGameMenu::UpdateChip() {
    // A count still under way would write its next step over the balance set here.
    chipCount.Stop();
    userChip = GameManager::Account() ? GameManager::Account()->Chip() : 0;
    chipText->SetText(ProductStringUtils::ChipToString(userChip));
}

void BaseOfMiniGameMenu::UpdateChip(qint64 delta) {
    AudioManager::Play(SOUNDS::BALANCE_UPDATE);
    // The QPointer turns null when the text is destroyed, so a late step of the count then does
    // nothing.
    auto show = [text = QPointer(chipText)](qint64 amount, qint64) {
        if (text) text->SetText(ProductStringUtils::ChipToString(amount));
    };
    chipCount.Stop();
    chipCount = StartCoroutine(EnumerableUtils::CountTo(userChip, delta, show, chipCountSeconds));
    // Moved on only after the count got the old balance. From 1000 with -200 the field is 800 at
    // once, while the text is still counting, so a following +500 starts from 800.
    userChip += delta;
    chipUpdateAnimator->SetTrigger("Play");
    // A change of 0 is shown in red as well, with the text "+0".
    chipUpdateText->SetColor(delta >= 1 ? QColor(0, 255, 0) : QColor(255, 0, 0));
    chipUpdateText->SetText(SignedAmount(delta));
}

void BaseOfMiniGameMenu::ReturnPreviousMenu() {
    // Going back is ignored while a game runs.
    if (!IsRunning()) BaseOfMenu::ReturnPreviousMenu();
}

}  // namespace tessel::rewards
