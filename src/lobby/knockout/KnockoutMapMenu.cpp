/*
 * Runs the tournament's map: a road of stage marks, a start button and a countdown, all redrawn
 * from the account's entry and the configuration. Buying in is asynchronous: the start button
 * sends a request, and a later update of the player's own knockout variable rebuilds the road and
 * opens matching. CreatePath must run before UpdateView, because it resets the marks whose states
 * and positions UpdateView then works with. When the countdown ends the map closes, by way of the
 * matching menu if that one is current. Subscriptions last from OnAfterShow to OnAfterHide.
 */
#include "lobby/knockout/KnockoutMapMenu.h"

#include <cmath>

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "app/localization/Localization.h"
#include "app/toasts/InGameNotification.h"
#include "app/utils/DateUtils.h"
#include "app/utils/PlayerPrefsUtils.h"
#include "app/utils/StringUtils.h"
#include "app/vocabulary/VariableNames.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Templates.h"
#include "platform/system/Markup.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/account/KnockOutUserVariables.h"
#include "protocol/knockout/KnockoutMessages.h"
#include "protocol/rewards/RewardClaims.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "protocol/settings/KnockoutConfigViewModel.h"
#include "rewards/reward_claim/RewardClaimMenu.h"
#include "store/store_menu/StoreMenu.h"
#include "ui/dialogs/InfoBoxArgs.h"
#include "ui/navigation/MenuManager.h"
#include "ui/utils/ProductStringUtils.h"

namespace tessel::lobby {

namespace {

constexpr char firstOpenKnockoutRules[] = "firstOpenKnockoutRules";
constexpr float stageUpSeconds = 2;
constexpr int stagePoolSize = 10;
// CreatePath clamps the stage count to this same number, so it never asks the pool for more marks
// than its limit.
constexpr int stagePoolLimit = 30;
constexpr char timeColour[] = "#F9D564FF";

void Refuse(const QString& key) {
    InGameNotification::AddWithLocalizationUnique(key, SOUNDS::NOTIFICATION_BAR);
}

void ShowSmallInfoBox(const QString& titleKey, const QString& message) {
    InfoBoxArgs box(Localization::GetText(titleKey), message);
    box.panelType = InfoBoxArgs::PANEL_TYPE::SMALL;
    MenuManager::ShowInfoBox(box);
}

}  // namespace

KnockoutMapMenu::KnockoutMapMenu() : timer([this](Timer&) { OnTimerStep(); }, [this](Timer&) { OnTimerComplete(); }) {}

// The checks run in order and the first that fails picks the message, so a closed tournament is
// reported before a level that is too low. Without settings or an account nothing happens at all.
void KnockoutMapMenu::Navigate(std::optional<GAME_TYPES> expectedGameType) {
    const auto settings = GameManager::OnlineGameSettings();
    const auto account = GameManager::Account();
    if (!settings || !account) return;
    const KnockoutConfigViewModel& config = settings->KnockoutConfig();
    if (!config.IsActive()) return Refuse("SFS_ACTION.KNOCK_OUT_CLOSED");
    if (account->Level() < config.MinLevelRequired()) return Refuse("SFS_ACTION.KNOCK_OUT_LEVEL");
    if (expectedGameType && *expectedGameType != config.GameType())
        return Refuse("KNOCKOUT.NOT_SUITABLE_WITH_SELECTED_GAME_TYPE");
    MenuManager::NavigateTo(Menus::KnockOutMap, Menus::MainLobby, true);
}

const KnockoutConfigViewModel& KnockoutMapMenu::KnockoutConfig() {
    return Require(GameManager::OnlineGameSettings(), "The game settings")->KnockoutConfig();
}

// Null without an account or an entry. The pointer is borrowed from the account, so fetch it anew
// instead of keeping it across updates.
const KnockOutUserVariables* KnockoutMapMenu::KnockOut() {
    const auto account = GameManager::Account();
    return account ? account->Knockout().get() : nullptr;
}

// True guarantees that KnockOut() is not null, and callers dereference it on that ground. An entry
// with no lives still counts while its time to buy one is running.
bool KnockoutMapMenu::IsKnockoutAvailable() {
    const KnockOutUserVariables* entry = KnockOut();
    return entry && (entry->HealthCount() > 0 || entry->BuyHealthUntil().IsBiggerThenZero());
}

void KnockoutMapMenu::OnCreated() {
    // The pool needs the scene's template and parent, so it is made here and not in the
    // constructor. CreatePath dereferences it, so this must run before the first showing.
    stagePool.emplace(stageTemplate, stagesParent, stagePoolSize, stagePoolLimit, true);
    startBtn->GetButton()->OnClick.AddListener(this, &KnockoutMapMenu::OnStartBtnClicked);
    rulesBtn->OnClick.AddListener(this, &KnockoutMapMenu::OnRulesBtnClicked);
}

// Showing and hiding

void KnockoutMapMenu::OnAfterShow(Callback onComplete, const std::any& param) {
    AudioManager::SetMusic(SOUNDS::KNOCKOUT_MAP);
    BaseOfMenu::OnAfterShow(std::move(onComplete), param);

    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(toggleGroupControl->OnValueChangeEvent, this, &KnockoutMapMenu::OnToggleChange);
    listening.Add(MenuManager::OnMenuChangeEvent(), this, &KnockoutMapMenu::OnMenuChange);
    listening.Add(hub.OnUserVariablesUpdate, this, &KnockoutMapMenu::OnUserVariablesUpdate);
    listening.Add(hub.OnAddNewReward, this, &KnockoutMapMenu::OnAddReward);
    listening.Add(hub.OnKnockoutMatched, this, &KnockoutMapMenu::OnKnockoutMatched);
    izIrarado = false;
    // Cleared before UpdateView, which sets it to 0 again when there is just one fee.
    selectedBetAmountIndex = -1;

    // Picks up a reward that the account already holds, since the subscription above only reports
    // those that arrive from now on.
    if (const auto reward = GameManager::Account()->KnockoutReward()) OnAddReward(reward);
    CheckFirstOpen();
    CreatePath();
    UpdateView();
    UpdateFinishUntil();
    UpdateInfoText(true);
    ShowInsufficientLivePopover();
}

void KnockoutMapMenu::OnAfterHide(Callback onComplete) {
    // After a match the music is left alone, because the table brings its own.
    if (!izIrarado) AudioManager::SetDefaultMusic();
    listening.Clear();
    requestInProgress = false;
    timer.Stop();
    BaseOfMenu::OnAfterHide(std::move(onComplete));
}

void KnockoutMapMenu::ReturnPreviousMenu() {
    // The info box is spared so that the closing message of TimeOverCloseMenu, opened just before
    // this call, survives it.
    MenuManager::CloseAllMenus(Menus::MainLobby, {Menus::InfoBox});
}

void KnockoutMapMenu::OnAddReward(const std::shared_ptr<BaseOfRewardResponse>& reward) {
    if (!reward || reward->RewardType() != REWARD_CLAIM_TYPES::KNOCKOUT_REWARD) return;
    AudioManager::Play(SOUNDS::KNOCKOUT_GRAND_PRIZE);
    MenuManager::NavigateTo(Menus::RewardClaim,
                            rewards::RewardClaimMenu::Args(reward, rewards::COLLECT_UI_TYPES::KNOCKOUT));
}

void KnockoutMapMenu::CheckFirstOpen() {
    if (PlayerPrefsUtils::GetBool(firstOpenKnockoutRules, false)) return;
    StartCoroutine(OpenRulesOnceShown());
    // Stored at once and not when the rules appear, so a second showing does not start the routine
    // again.
    PlayerPrefsUtils::SetBool(firstOpenKnockoutRules, true);
}

Routine KnockoutMapMenu::OpenRulesOnceShown() {
    // The map's own navigation is still under way while it is being shown.
    co_await WaitUntil([] { return !MenuManager::IsNavigating(); });
    MenuManager::NavigateTo(Menus::KnockOutRules);
}

void KnockoutMapMenu::OnRulesBtnClicked() {
    MenuManager::NavigateTo(Menus::KnockOutRules);
}

// The road

void KnockoutMapMenu::CreatePath() {
    // A count from the server is kept to what the road has room for.
    const int count =
        std::clamp(IsKnockoutAvailable() ? KnockOut()->StageCount() : KnockoutConfig().StageCount(), 0, stagePoolLimit);

    std::vector<QVector2D> wayPoints;
    for (const QQuickItem* point : pathPointsParent->childItems()) wayPoints.push_back(Scene::WorldPosition(point));
    if (ghostForPath && !wayPoints.empty()) Scene::SetWorldPosition(ghostForPath, wayPoints.front());
    pathTween = KnockoutPath(wayPoints);

    // Marks are drawn from the pool only when the count changes; otherwise the same ones are
    // placed again and reset below.
    if (count != stages.size()) {
        for (KnockoutStageItem* stage : stages) stage->SetActive(false);
        stages = stagePool->GetObjects<KnockoutStageItem>(count);
        stages.removeAll(nullptr);
    }
    // Spreads the marks evenly by their real number, which may be lower than count once null
    // entries are dropped. Four marks stand at 0.2, 0.4, 0.6 and 0.8 of the road, so neither end
    // is occupied.
    for (int index = 0; index < stages.size(); ++index) {
        KnockoutStageItem& stage = *stages[index];
        // The road's ends stay free.
        const float fraction = float(index + 1) / float(stages.size() + 1);
        stage.setScale(1);
        Scene::SetWorldPosition(&stage, pathTween.PointAt(fraction));
        stage.SetState(KnockOutMapStage::Empty, index + 1, fraction);
    }
}

// Redraws the marks, prize, marker and start button from the current entry. It may be called at
// any time after CreatePath, and without a playable entry it shows an empty road and the bare
// multiplier.
void KnockoutMapMenu::UpdateView() {
    const bool isAvailable = IsKnockoutAvailable();
    const int reached = isAvailable ? KnockOut()->KnockoutIndex() : 0;
    if (isAvailable) {
        rewardTxt->SetText(ProductStringUtils::ChipToString(KnockOut()->RewardAmount()));
        for (int index = 0; index < stages.size(); ++index) {
            using enum KnockOutMapStage;
            // With KnockoutIndex 2 and five marks, the first two are completed, the third is ready
            // and the last two are empty. An index of 5 completes all five.
            stages[index]->SetState(index < reached ? Completed : index == reached ? ReadyForPlay : Empty);
        }
    } else {
        for (KnockoutStageItem* stage : stages) stage->SetState(KnockOutMapStage::Empty);
        rewardTxt->SetText("X " + QString::number(KnockoutConfig().RewardMultiplier()));
    }

    // The server's stage may lie beyond the marks that there are.
    const int index = stages.isEmpty() ? 0 : std::clamp(reached, 0, int(stages.size()) - 1);
    // The first placement counts as no progress, so the marker appears on its stage without sound
    // or movement.
    if (lastStage == -1) lastStage = index;
    const int from = std::clamp(lastStage, 0, std::max(int(stages.size()) - 1, 0));
    if (!stages.isEmpty()) {
        const float target = stages[index]->PercentageOnPath();
        // Only progress is animated. Going from stage index 1 to 2 slides the marker along the
        // road, while the same or a lower stage, as after a fresh start, places it directly.
        if (index > lastStage) {
            AudioManager::Play(SOUNDS::KNOCKOUT_STAGE_UP);
            player->MoveToPosition(pathTween, stages[from]->PercentageOnPath(), target, stageUpSeconds);
        } else {
            player->MoveToPosition(pathTween.PointAt(target));
        }
    }
    lastStage = index;
    player->UpdateProfile();

    // While the fee panel is open the button belongs to the choice being made there, and a refresh
    // must not reset it.
    if (IsPanelOpen()) return;
    using enum BUTTON_STATES;
    SetStartButtonState(!isAvailable ? START : KnockOut()->HealthCount() < 1 ? INSUFFICIENT_LIVE : PLAY);
}

// The start button

void KnockoutMapMenu::SetStartButtonState(BUTTON_STATES state) {
    using enum BUTTON_STATES;
    const auto& bets = KnockoutConfig().KnockoutBets();
    // A single fee leaves nothing to choose, so START becomes PLAY at once with index 0 selected
    // and the price on the button. This is why the lines below use currentBtnState and not the
    // requested state.
    if (state == START && bets.size() == 1) {
        startBtnPlayText->SetText(ProductStringUtils::ChipShortToString(bets.front().betAmount, true));
        selectedBetAmountIndex = 0;
        currentBtnState = PLAY;
    } else if (state == PLAY) {
        startBtnPlayText->SetKeyAndParams("PLAY", {});
        currentBtnState = PLAY;
    } else if (state == START || state == INSUFFICIENT_LIVE) {
        currentBtnState = state;
    }
    startBtn->SetInteractable(currentBtnState != INSUFFICIENT_LIVE);
    buttonUpdater->SetState(currentBtnState);
}

void KnockoutMapMenu::OnStartBtnClicked() {
    if (requestInProgress) return;
    switch (currentBtnState) {
        case BUTTON_STATES::INSUFFICIENT_LIVE: return ShowInsufficientLivePopover();
        case BUTTON_STATES::START:
            // The fees are rebuilt with none selected before the panel opens. If it is already
            // open, the same button closes it.
            if (!IsPanelOpen()) InitializeFeeItems(-1);
            return payEntranceAnimator->SetTrigger(IsPanelOpen() ? animatorClose : animatorOpen);
        case BUTTON_STATES::PLAY:
            if (!IsKnockoutAvailable()) return StartWithSelectedFee();
            if (KnockOut()->HealthCount() >= 1) return MenuManager::NavigateTo(Menus::KnockOutMatching);
            // The entry has lost its last life since the button was set, so the view is refreshed
            // instead of entering the queue.
            return UpdateView();
    }
}

// Checks the fee, the closing time for tickets and the player's chips, in that order, and sends
// the request only when all three pass.
void KnockoutMapMenu::StartWithSelectedFee() {
    const KnockoutConfigViewModel& config = KnockoutConfig();
    const auto& bets = config.KnockoutBets();
    // The selection may be unset, or may point past a list that has become shorter. START then
    // asks for a fee again, or picks the only one.
    if (selectedBetAmountIndex < 0 || selectedBetAmountIndex >= std::ssize(bets))
        return SetStartButtonState(BUTTON_STATES::START);
    if (!config.CanBuyTicket()) {
        // Milliseconds to whole minutes, rounded down: 150000 gives 2.
        const qint64 minutes = config.RemainingTime().RemainingTime() / 60'000;
        const QString left = QString::number(minutes) + " " + Localization::GetText("MINUTE");
        return ShowSmallInfoBox("KNOCKOUT.LOGIN_TIME_TITLE", Localization::GetText("KNOCKOUT.LOGIN_TIME", {left}));
    }
    if (GameManager::Account()->Chip() < bets[size_t(selectedBetAmountIndex)].betAmount) {
        return MenuManager::NavigateTo(Menus::Store,
                                       store::StoreMenu::Args(STORE_PATHS::KNOCKOUT_PLAY_BUTTON_INSUFFIENCT_CHIP,
                                                              Localization::GetText("INSUFFICIENT_CHIP")));
    }
    // Further clicks are ignored until the player's entry changes or the map hides. autoStart
    // tells OnUserVariablesUpdate to go on to matching once the entry has arrived.
    autoStart = requestInProgress = true;
    if (IsPanelOpen()) payEntranceAnimator->SetTrigger(animatorClose);
    StartKnockoutRequest(selectedBetAmountIndex, config.KnockoutId()).Send();
}

// The entrance fees

void KnockoutMapMenu::InitializeFeeItems(int selectedIndex) {
    const auto& bets = KnockoutConfig().KnockoutBets();
    while (items.size() > std::ssize(bets)) items.takeFirst()->Destroy();
    // Items are reused, so only the difference in number is created or destroyed. After both loops
    // items and bets have equal length, which the indexing below relies on.
    while (items.size() < std::ssize(bets))
        items.append(Instantiate<KnockOutMapFeeItem>(feeItemTemplate, contentTransform));
    // The group must know the new toggles before an index is selected on it.
    toggleGroupControl->UpdateToggleList();
    for (int index = 0; index < items.size(); ++index) {
        KnockOutMapFeeItem& item = *items[index];
        item.SetIndex(index);
        item.SetIsSelected(false, false);
        item.SetBetAmount(bets[size_t(index)].betAmount);
        item.UpdateText(StringUtils::ToDotNumber(bets[size_t(index)].betAmount, true));
    }
    // An index of -1 passes this test and leaves no fee selected.
    if (selectedIndex < toggleGroupControl->Toggles().size()) toggleGroupControl->SetSelectedIndex(selectedIndex);
}

void KnockoutMapMenu::OnToggleChange(int index) {
    const auto found = std::ranges::find(items, index, &KnockOutMapFeeItem::Index);
    // An index without an item, such as -1 for no selection, changes nothing.
    if (found == items.end()) return;
    if (currentBtnState != BUTTON_STATES::PLAY) SetStartButtonState(BUTTON_STATES::PLAY);
    selectedBetAmountIndex = index;
    for (KnockOutMapFeeItem* item : items) item->SetIsSelected(item->Index() == index);
    // Shows what the chosen fee would win: a multiplier of 10 and a fee of 5000 give 50000.
    rewardTxt->SetText(ProductStringUtils::ChipToString(KnockoutConfig().RewardMultiplier() * (*found)->BetAmount()));
}

// The entry and the time

void KnockoutMapMenu::OnUserVariablesUpdate(const UserVariableUpdateViewModel& update) {
    // Another player's entry says nothing about mine, and must not end my pending start.
    if (!update.IsMyChangeOf(UserVariableNames::KNOCKOUT)) return;
    UpdateFinishUntil();
    CreatePath();
    UpdateView();
    UpdateInfoText(true);
    // Matching opens by itself only after a purchase made here. Other changes to the entry, such
    // as a lost life, just redraw the map.
    if (autoStart && IsKnockoutAvailable() && KnockOut()->HealthCount() > 0)
        MenuManager::NavigateTo(Menus::KnockOutMatching);
    autoStart = requestInProgress = false;
}

void KnockoutMapMenu::UpdateFinishUntil() {
    timeText.clear();
    timer.Stop();
    timer.Start(double(KnockoutConfig().RemainingTime().RemainingTime()));
    UpdateInfoText(true);
}

void KnockoutMapMenu::OnTimerStep() {
    timeText = DateUtils::ToStringDayOrHHMMSS(timer.ToTimeSpan());
    UpdateInfoText(false);
}

// The info line has a fixed part and a time. The fixed part is looked up again only when
// changeText is true, so each timer step merely appends the new time to the stored text.
void KnockoutMapMenu::UpdateInfoText(bool changeText) {
    const KnockoutConfigViewModel& config = KnockoutConfig();
    if (changeText) {
        const QString game = Localization::GetText("GAME_TYPE_" + QString::number(int(config.GameType())));
        baseInfoText = Localization::GetCountText("KNOCKOUT_MAP.INFO", config.StageCount(),
                                                  {config.StageCount(), config.MaxHealthCount(), Markup{game},
                                                   "x" + QString::number(config.RewardMultiplier())});
    }
    QString text = baseInfoText;
    if (!timeText.isEmpty()) text += QString("\n<color=%1>%2</color>").arg(timeColour, Markup::Escape(timeText));
    infoText->SetMarkup(text);
}

void KnockoutMapMenu::OnTimerComplete() {
    selectedBetAmountIndex = -1;
    UpdateView();
    timeText.clear();
    UpdateInfoText(true);
    // The matching menu may first have to leave the server's queue, so it is asked to go back in
    // its own way. OnMenuChange then finds the timer stopped and closes the map.
    if (MenuManager::CurrentMenu() == Menus::KnockOutMatching) {
        MenuManager::GetMenu(Menus::KnockOutMatching)->ReturnPreviousMenu();
    } else {
        TimeOverCloseMenu();
    }
}

void KnockoutMapMenu::TimeOverCloseMenu() {
    ShowSmallInfoBox("KNOCKOUT.CLOSED_TITLE", Localization::GetText("KNOCKOUT.CLOSED"));
    ReturnPreviousMenu();
}

void KnockoutMapMenu::OnMenuChange(const MenuChangeArgs& change) {
    if (change.CurrentMenu != Menus::KnockOutMap) return;
    UpdateView();
    if (change.PreviousMenu == Menus::KnockOutMatching && !timer.IsRunning()) TimeOverCloseMenu();
}

// The lives

void KnockoutMapMenu::ShowInsufficientLivePopover() {
    // Available with zero lives means that a life can still be bought, which is the one case the
    // popover is for.
    if (!insufficientLivePopover->IsOnScreen() && IsKnockoutAvailable() && KnockOut()->HealthCount() == 0)
        insufficientLivePopover->Show();
}

}  // namespace tessel::lobby
