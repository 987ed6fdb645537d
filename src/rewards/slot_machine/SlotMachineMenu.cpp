/*
 * Runs the slot machine screen from the server's messages. A config builds the reels, the stakes
 * and the pay table; a successful play answer is turned into target pictures, the stake is taken
 * off, and a coroutine starts the reels. When the last reel rests, the result is shown from the
 * same answer and the buttons come back. Beside this, winners announced by the server wait in a
 * queue and pass one by one through the upper band.
 */
#include "rewards/slot_machine/SlotMachineMenu.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "app/localization/Localization.h"
#include "net/SFSObserver.h"
#include "platform/scene/animation/Tween.h"
#include "platform/system/Log.h"
#include "protocol/account/AccountViewModel.h"
#include "ui/navigation/MenuManager.h"
#include "ui/utils/ProductStringUtils.h"

namespace tessel::rewards {

namespace {

constexpr double spinDelaySeconds = 0.5;
constexpr double bigWinSeconds = 2;
constexpr float bandFadeSeconds = 0.5f;
constexpr float bandShowSeconds = 2;

// Counts as 0 while there is no account.
qint64 AccountChips() {
    return GameManager::Account() ? GameManager::Account()->Chip() : 0;
}

/// Where a value stands in a list, or -1.
int IndexIn(const std::vector<int>& list, int value) {
    const auto found = std::ranges::find(list, value);
    return found == list.end() ? -1 : int(found - list.begin());
}

}  // namespace

// These senders belong to the screen, so they are joined once here; the listeners that should last
// only while the screen is open are added in OnAfterShow.
void SlotMachineMenu::OnCreated() {
    slotMachineManager->OnSlotMachineCompleteEvent.AddListener(this, &SlotMachineMenu::OnSlotMachineOnComplete);
    slotMachineManager->OnSlotStopping.AddListener(this, &SlotMachineMenu::OnSlotStopping);
    infoBtn->OnClick.AddListener(this, &SlotMachineMenu::OnInfoBtnClicked);
    leaderboardBtn->OnClick.AddListener(this, &SlotMachineMenu::OnLeaderboardBtnClicked);
}

void SlotMachineMenu::OnAfterShow(Callback onComplete, const std::any& param) {
    // The listeners go in before the subscription request is sent, so that no announcement arrives
    // unheard.
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(hub.OnSlotMachineConfig, this, &SlotMachineMenu::OnSlotMachineConfig);
    listening.Add(hub.OnRunSlotMachine, this, &SlotMachineMenu::OnRunSlotMachine);
    listening.Add(hub.OnInformerResponse, this, &SlotMachineMenu::OnWinnerNotify);
    listening.Add(betController->OnBetIndexChange, this, &SlotMachineMenu::OnBetChange);
    AudioManager::SetMusic(SOUNDS::MG_SM_BACKGROUND);
    infoPopovers->HidePayoffPopovers();
    myBigWinGO->SetActive(false);
    resultLocText->SetProperties("SLOT_MACHINE.RESULT_GOOD_LUCK");
    upperInfoState->SetState(UPPER_INFO_STATE::DEFAULT);
    // Left set by a band that never reached its end, this flag would hold back each later winner.
    isWinnerShow = false;
    InformerSubRequest(INFORMER_CHANNELS::SLOT_MACHINE).Send();
    BaseOfMiniGameMenu::OnAfterShow(std::move(onComplete), param);
}

void SlotMachineMenu::OnAfterHide(Callback onComplete) {
    listening.Clear();
    // Winners not yet shown are dropped, so that the next visit does not open with old news.
    winners.clear();
    AudioManager::SetDefaultMusic();
    if (!GameManager::IsApplicationQuit()) InformerUnsubRequest(INFORMER_CHANNELS::SLOT_MACHINE).Send();
    BaseOfMiniGameMenu::OnAfterHide(std::move(onComplete));
}

// The cast relies on currentConfig holding the slot machine's own type, as the one handed on by
// OnSlotMachineConfig does. Gives null while there is no config.
const SlotMachineConfigViewModel* SlotMachineMenu::Config() const {
    return static_cast<const SlotMachineConfigViewModel*>(currentConfig.get());
}

// Gives 0 when the stepper points at no step, such as before the stakes are set.
qint64 SlotMachineMenu::Bet() const {
    const std::vector<qint64>& steps = betController->BetAmounts();
    const int index = betController->CurrentIndex();
    return index >= 0 && index < int(steps.size()) ? steps[index] : 0;
}

std::unique_ptr<AbstractSFSZoneRequest> SlotMachineMenu::ConfigRequest() const {
    return std::make_unique<SlotMachineConfigRequest>();
}

// Sends the stake as its place among the steps, not as an amount, along with the index of the
// config it was chosen from. A config must be present.
std::unique_ptr<BaseOfMiniGamePlayRequest> SlotMachineMenu::PlayRequest() const {
    return std::make_unique<SlotMachinePlayRequest>(betController->CurrentIndex(), Config()->configIndex);
}

void SlotMachineMenu::OnSlotMachineConfig(const std::shared_ptr<SlotMachineConfigViewModel>& config) {
    OnConfig(config);
}

void SlotMachineMenu::OnConfig(const std::shared_ptr<BaseOfMiniGameConfigViewModel>& config) {
    // Goes first because the calls below read the config through Config(), not from the parameter.
    BaseOfMiniGameMenu::OnConfig(config);
    // An inactive config leaves the reels, stakes and pay table as they were.
    if (!config->isActive) return;
    // Harmless when a config comes again, since reels that exist are kept.
    slotMachineManager->Initialize(itemData, float(slotMatrix.x()), float(slotMatrix.y()));
    betController->SetBetAmounts(Config()->betAmounts, Config()->betPercentage * double(AccountChips()));
    infoPopovers->UpdatePopovers(Config()->combos, Config()->itemIds, itemData);
    spinBtn->UpdateState();
}

// Goes from stop position to id to picture. With a strip of {7, 3, 5} and itemIds of {3, 5, 7},
// position 0 is id 7, which is picture 2. Counts are compared first, so each reel gets exactly one
// target; strips beyond the number of reels are ignored.
std::optional<std::vector<int>> SlotMachineMenu::TargetsOf(const SlotMachineResponseViewModel& answer) const {
    const SlotMachineConfigViewModel* config = Config();
    const int reels = int(slotMachineManager->Slots().size());
    if (!config || reels == 0 || int(answer.itemIndexes.size()) != reels || int(config->slotItemIndexes.size()) < reels)
        return std::nullopt;
    std::vector<int> targets;
    for (int reel = 0; reel < reels; ++reel) {
        const std::vector<int>& strip = config->slotItemIndexes[reel].itemIndexes;
        const int position = answer.itemIndexes[reel];
        if (position < 0 || position >= int(strip.size())) return std::nullopt;
        // An id that the pictures do not list shows the first picture; "any" is no place to stop.
        if (strip[position] == -1) return std::nullopt;
        const int picture = std::max(0, IndexIn(config->itemIds, strip[position]));
        // The server may list more ids than the screen has pictures.
        if (picture >= itemData.size()) return std::nullopt;
        targets.push_back(picture);
    }
    return targets;
}

void SlotMachineMenu::OnRunSlotMachine(const std::shared_ptr<SlotMachineResponseViewModel>& answer) {
    OnResponse(answer);
}

void SlotMachineMenu::OnResponse(const std::shared_ptr<BaseOfMiniGameResponseViewModel>& response) {
    BaseOfMiniGameMenu::OnResponse(response);
    if (response->resultCode != MINIGAME_RESULTCODE::SUCCESSFUL) return;
    const auto& answer = static_cast<const SlotMachineResponseViewModel&>(*response);
    const std::optional<std::vector<int>> targets = TargetsOf(answer);
    const int betIndex = betController->CurrentIndex();
    // Checked before the stake is taken off or a reel turns, so a spin that cannot be shown
    // changes neither.
    if (!targets || betIndex < 0 || betIndex >= int(betController->BetAmounts().size())) {
        Log::Warning("A spin that stops on no picture was not shown");
        FailPlay();
        return;
    }
    // Kept here because the coroutine hands them to the reels only after its delay.
    winnerIDs = *targets;
    // Takes the stake off at the start of the spin; the plain UpdateChip() at its end brings the
    // balance up to date.
    UpdateChip(-Bet());
    StartCoroutine(RunSlotMachineCoroutine(), "RunSlotMachineCoroutine");
}

Routine SlotMachineMenu::RunSlotMachineCoroutine() {
    resultLocText->SetProperties("SLOT_MACHINE.RESULT_GOOD_LUCK");
    co_await WaitSeconds(spinDelaySeconds);
    AudioManager::Play(SOUNDS::MG_SM_SPIN_LOOP);
    // Must come before Spin, which throws unless there is one target for each reel; TargetsOf has
    // made sure of that.
    slotMachineManager->WinItemsIDs = winnerIDs;
    slotMachineManager->Spin();
}

// Counts from 0; the third reel and any after it share the last sound.
void SlotMachineMenu::OnSlotStopping(int n) {
    AudioManager::Play(n == 0 ? SOUNDS::MG_SM_STOP_1 : n == 1 ? SOUNDS::MG_SM_STOP_2 : SOUNDS::MG_SM_STOP_3);
}

void SlotMachineMenu::OnSlotMachineOnComplete() {
    AudioManager::Stop(SOUNDS::MG_SM_SPIN_LOOP);
    const auto* answer = static_cast<const SlotMachineResponseViewModel*>(currentResponse.get());
    // Without an answer the spin is shown as lost.
    const int coefficient = answer ? answer->rewardCoefficient : 0;
    if (coefficient <= 0) {
        AudioManager::Play(SOUNDS::MG_SM_LOSE);
        resultLocText->SetProperties("SLOT_MACHINE.RESULT_LOSE");
    } else {
        // Reads the stake from the stepper again, which is why its buttons must stay off during a
        // spin. A stake of 500 at a coefficient of 25 shows 12,500 and, being below 40, plays the
        // lesser win sound; from 40 on the greater one plays.
        const qint64 win = Bet() * coefficient;
        AudioManager::Play(coefficient < bigSoundCoefficient ? SOUNDS::MG_SM_WIN_X25 : SOUNDS::MG_SM_WIN_X50);
        resultLocText->SetKeyAndParams("SLOT_MACHINE.RESULT_WIN", {ProductStringUtils::ChipShortToString(win, true)});
        if (answer->isBigWin) {
            myBigWinRewardText->SetText(ProductStringUtils::ChipToString(win));
            StartCoroutine(BigWinCoroutine(), "BigWinCoroutine");
        }
        winParticle->Play();
    }
    // Comes before TryToShowWinner, because IsRunning also counts inactive buttons as a running
    // spin and would keep the player's own win waiting.
    SetButtonStatus(true, true);
    UpdateChip();
    TryToShowWinner();
    OnRestartMacAfterResult.Execute();
}

Routine SlotMachineMenu::BigWinCoroutine() {
    myBigWinGO->SetActive(true);
    co_await WaitSeconds(bigWinSeconds);
    myBigWinGO->SetActive(false);
}

// Extends the base to the stepper and the look of the spin button, so that the stake cannot be
// changed by its buttons while a spin is under way.
void SlotMachineMenu::SetButtonStatus(bool gameButtonsOn, bool headerButtons) {
    BaseOfMiniGameMenu::SetButtonStatus(gameButtonsOn, headerButtons);
    betController->SetButtonsActivate(gameButtonsOn);
    spinBtn->SetLooksUsable(gameButtonsOn);
}

void SlotMachineMenu::UpdateChip() {
    BaseOfMiniGameMenu::UpdateChip();
    // After the base, so that the button judges by the new balance.
    spinBtn->UpdateState();
}

void SlotMachineMenu::OnBetChange(int, qint64) {
    spinBtn->UpdateState();
}

void SlotMachineMenu::OnInfoBtnClicked() {
    // The same button opens and closes the table, so the popovers work out the next state
    // themselves.
    infoPopovers->UpdateState();
}

void SlotMachineMenu::OnLeaderboardBtnClicked() {
    MenuManager::NavigateTo(Menus::MiniGamesLeaderboard, LEADERBOARD_TYPES::SLOT_MACHINE);
}

void SlotMachineMenu::OnWinnerNotify(const BaseOfInformerResponse& push) {
    if (push.channel != INFORMER_CHANNELS::SLOT_MACHINE) return;
    for (const auto& detail : push.details) {
        // Details of another kind fail the cast and are passed over.
        if (auto winner = std::dynamic_pointer_cast<SlotWinner>(detail)) winners.push_back(std::move(winner));
    }
    TryToShowWinner();
}

// Shows the front of the queue, one winner at a time. Called when winners arrive, when a spin ends
// and when the band is done, so a winner held back here gets another chance. The player's own win,
// while it waits, also holds those behind it, which keeps the order.
void SlotMachineMenu::TryToShowWinner() {
    if (isWinnerShow || winners.empty()) return;
    const bool isMine = GameManager::Account() && winners.front()->dbId == GameManager::Account()->DbId();
    // The player's own big win waits for their reels to stop.
    if (isMine && IsRunning()) return;
    // Copied before the pop, and held by reveal as well, so that the winner outlives its place in
    // the queue until the band has faded.
    const std::shared_ptr<SlotWinner> winner = winners.front();
    winners.pop_front();
    isWinnerShow = true;
    // Runs once the band has faded out, so the change of content is not seen.
    const auto reveal = [this, winner] {
        upperInfoState->SetState(UPPER_INFO_STATE::OTHERS_BIG_WIN);
        photo->SetArgs(winner->photoURL, winner->dbId, winner->displayBadge, "Badge");
        infoText->SetKeyAndParams("SLOT_MACHINE.OTHER_BIG_WINNER",
                                  {TextParam::Written(winner->name), ProductStringUtils::ChipToString(winner->reward)});
    };
    const auto finish = [this] {
        upperInfoState->SetState(UPPER_INFO_STATE::DEFAULT);
        Tweens::Fade(upperInfoPartCG, 1, bandFadeSeconds);
        // Must be cleared before the call below, which would otherwise return at once and leave
        // the queue standing.
        isWinnerShow = false;
        TryToShowWinner();
    };
    // Fade out, change, fade in, hold, fade out: 0.5 + 0.5 + 2 + 0.5 = 3.5 seconds for each
    // winner.
    Tweens::Sequence(upperInfoPartCG)
        .Append(Tweens::Fade(upperInfoPartCG, 0, bandFadeSeconds).OnComplete(Guarded(this, reveal)))
        .Append(Tweens::Fade(upperInfoPartCG, 1, bandFadeSeconds))
        .AppendInterval(bandShowSeconds)
        .Append(Tweens::Fade(upperInfoPartCG, 0, bandFadeSeconds))
        .OnComplete(Guarded(this, finish));
}

}  // namespace tessel::rewards
