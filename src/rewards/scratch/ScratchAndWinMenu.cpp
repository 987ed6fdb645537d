/*
 * Runs the scratch card game from the offer to the result. A config fills the panels, a purchase
 * sets selectedScratch and sends the play request, and a checked answer deals the card after a
 * short delay. Once the card is scratched, PlayReward opens the claim screen or fades in the lose
 * filter, and both ways end in RestartAfterScratch, which leads back to the offers.
 * scratchCardState decides which group is visible, while isRunning holds the back action from the
 * accepted answer until the restart.
 */
#include "rewards/scratch/ScratchAndWinMenu.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "net/SFSObserver.h"
#include "platform/scene/animation/Tween.h"
#include "platform/system/Log.h"
#include "protocol/account/AccountViewModel.h"
#include "rewards/reward_claim/RewardClaimMenu.h"
#include "store/store_menu/StoreMenu.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::rewards {

namespace {

constexpr float loseFadeInSeconds = 0.5f;
constexpr float loseFadeOutSeconds = 0.3f;
constexpr double loseShowSeconds = 2;

qint64 AccountChips() {
    return GameManager::Account() ? GameManager::Account()->Chip() : 0;
}

}  // namespace

void ScratchAndWinMenu::OnCreated() {
    // Kept for its length, which PlayScratchSound uses to space the repeats.
    scratchSound = AudioManager::ClipOf(SOUNDS::MG_SW_SCRATCH);
    leaderboardBtn->OnClick.AddListener(
        this, [] { MenuManager::NavigateTo(Menus::MiniGamesLeaderboard, LEADERBOARD_TYPES::SCRATCH_N_WIN); });
}

void ScratchAndWinMenu::OnAfterShow(Callback onComplete, const std::any& param) {
    // A card cut off by a lost line must not keep the back action locked on the next visit.
    isRunning = false;
    AudioManager::SetMusic(SOUNDS::MG_SW_BACKGROUND);
    BaseOfMiniGameMenu::OnAfterShow(std::move(onComplete), param);
    SFSObserver& hub = SFSObserver::Instance();
    // These connections last for one showing. OnBeforeHide clears them, or the next showing would
    // handle each message twice.
    listening.Add(hub.OnScratchAndWinConfig, this, &ScratchAndWinMenu::OnScratchAndWinConfig);
    listening.Add(hub.OnRunScratchAndWin, this, &ScratchAndWinMenu::OnRunScratchAndWin);
    loseFilter->SetActive(false);
    listening.Add(scratchCardManager->OnComplete, this, &ScratchAndWinMenu::ScratchCardOnComplete);
    // Set directly, because SetScratchCardState would also trigger the panel animation, or return
    // early if the state were already BUY_CARD.
    scratchCardState = CARD_STATE::BUY_CARD;
    ShowGroups();
}

void ScratchAndWinMenu::OnBeforeHide(Answer onComplete) {
    AudioManager::SetDefaultMusic();
    BaseOfMenu::OnBeforeHide(std::move(onComplete));
    listening.Clear();
}

void ScratchAndWinMenu::SetScratchCardState(CARD_STATE state) {
    // An unchanged state returns before the trigger, so a repeated config does not replay the
    // animation.
    if (state == scratchCardState) return;
    scratchCardState = state;
    ShowGroups();
    // The enum's value name is the trigger name, so renaming a value means renaming the trigger in
    // the animator too.
    panelAnimator->SetTrigger(EnumName(state));
}

void ScratchAndWinMenu::ShowGroups() {
    buyCardCanvasGroup->SetActive(scratchCardState == CARD_STATE::BUY_CARD);
    scratchCardGroup->SetActive(scratchCardState == CARD_STATE::SCRATCH_CARD);
}

const ScratchAndWinConfigViewModel* ScratchAndWinMenu::Config() const {
    // The cast is unchecked and relies on currentConfig holding a scratch config. Before the first
    // config it gives null, which callers have to expect.
    return static_cast<const ScratchAndWinConfigViewModel*>(currentConfig.get());
}

const ScratchAndWinResponseViewModel* ScratchAndWinMenu::PlayAnswer() const {
    return static_cast<const ScratchAndWinResponseViewModel*>(currentResponse.get());
}

std::unique_ptr<AbstractSFSZoneRequest> ScratchAndWinMenu::ConfigRequest() const {
    return std::make_unique<ScratchAndWinConfigRequest>();
}

std::unique_ptr<BaseOfMiniGamePlayRequest> ScratchAndWinMenu::PlayRequest() const {
    // Config is used without a check here; OnClickBuyCard has already returned if there is none.
    return std::make_unique<ScratchAndWinPlayRequest>(Config()->configIndex,
                                                      selectedScratch ? selectedScratch->index : -1);
}

void ScratchAndWinMenu::OnScratchAndWinConfig(const std::shared_ptr<ScratchAndWinConfigViewModel>& config) {
    OnConfig(config);
}

void ScratchAndWinMenu::OnConfig(const std::shared_ptr<BaseOfMiniGameConfigViewModel>& config) {
    BaseOfMiniGameMenu::OnConfig(config);
    SetScratchCardState(CARD_STATE::BUY_CARD);
    SetupBuyableCards();
}

void ScratchAndWinMenu::SetupBuyableCards() {
    const auto& dict = Config()->scratchCardsDict;
    for (BuyableScratchCard* panel : buyableScratchCards) {
        const auto cards = dict.find(panel->CardType());
        const bool hasCards = cards != dict.end() && !cards->second.empty();
        // The panel is switched on before it gets its cards, because deactivating drops them and
        // activating connects the listeners. Past the next check hasCards is true, so cards points
        // at a real entry.
        panel->SetActive(panel->IsActivatable() && hasCards);
        if (!panel->IsActiveSelf()) continue;
        panel->SetData(
            cards->second, [this](SCRATCH_CARD_TYPE type, int index) { OnClickBuyCard(type, index); },
            Config()->betPercentage);
        // A video panel without a free card would play nothing after the video.
        if (!panel->ChosenCard()) panel->SetActive(false);
    }
}

void ScratchAndWinMenu::OnClickBuyCard(SCRATCH_CARD_TYPE cardType, int index) {
    if (!Config()) return;
    const auto cards = Config()->scratchCardsDict.find(cardType);
    if (cards == Config()->scratchCardsDict.end()) return;
    // Looks the card up in the current config, so an index that a newer config no longer has is
    // ignored.
    const auto card = std::ranges::find(cards->second, index, &ScratchCard::index);
    if (card == cards->second.end()) return;
    selectedScratch = *card;
    // A free card has a price of 0 and passes even with no chips. With 300 chips, a 500 chip card
    // opens the store instead.
    if (AccountChips() >= card->betReward) return SendPlayRequest();
    MenuManager::NavigateTo(Menus::Store, store::StoreMenu::Args(STORE_PATHS::SCRATCH_AND_WIN_INSUFFIENCT_CHIP,
                                                                 store::StoreMenu::TABS::CHIP, QString()));
}

// Guards the unchecked indexing in GetItem: there must be exactly one prize index for each pin,
// and each must lie within the card's prizes.
bool ScratchAndWinMenu::IsDealable(const ScratchAndWinResponseViewModel& answer) const {
    if (!selectedScratch) return false;
    const int prizes = int(selectedScratch->items.size());
    if (int(answer.itemIndexes.size()) != selectedScratch->numberOfPins || answer.itemIndexes.empty()) return false;
    if (std::ranges::any_of(answer.itemIndexes, [prizes](int prize) { return prize < 0 || prize >= prizes; }))
        return false;
    // Only the upper bound is checked, because a negative index means no win. With six prizes, 5
    // and -1 pass and 6 is refused.
    return answer.rewardIndex < prizes;
}

void ScratchAndWinMenu::OnRunScratchAndWin(const std::shared_ptr<ScratchAndWinResponseViewModel>& answer) {
    OnResponse(answer);
}

void ScratchAndWinMenu::OnResponse(const std::shared_ptr<BaseOfMiniGameResponseViewModel>& response) {
    // Comes first, because PlayAnswer below reads the currentResponse that the base class is
    // relied on to set.
    BaseOfMiniGameMenu::OnResponse(response);
    if (response->resultCode != MINIGAME_RESULTCODE::SUCCESSFUL) return;
    if (!IsDealable(*PlayAnswer())) {
        Log::Warning("A scratch card whose spots name no prize of the card was not dealt");
        return FailPlay();
    }
    isRunning = true;
    // A 500 chip card passes -500 on, and a free card skips the step.
    if (selectedScratch->betReward > 0) UpdateChip(-selectedScratch->betReward);
    StartCoroutine(InitializeManager(), "InitializeManager");
    // The sound loop never ends by itself, so the one from the last card is stopped before a new
    // one starts.
    scratchSoundCoroutine.Stop();
    scratchSoundCoroutine = StartCoroutine(PlayScratchSound(), "PlayScratchSound");
}

Routine ScratchAndWinMenu::InitializeManager() {
    co_await WaitSeconds(dealDelaySeconds);
    SetScratchCardState(CARD_STATE::SCRATCH_CARD);
    // Dereferenced without a check, since IsDealable has already refused an answer without a
    // selected card.
    const ScratchCard& card = *selectedScratch;
    scratchCardManager->Initialize(card.type, card.numberOfPins, card.numberOfRewardWinningPins,
                                   PlayAnswer()->rewardIndex, [this](int spot) { return GetItem(spot); });
}

QString ScratchAndWinMenu::PictureOf(PRODUCT_TYPES type) const {
    for (const ArgsByItemTag* entry : itemArgs)
        if (entry->type == type) return entry->image;
    return {};
}

ScratchCardManager::ScratchItemArgs ScratchAndWinMenu::GetItem(int spot) const {
    // Goes from the spot to a prize index and on to that prize's first product. With itemIndexes
    // of 2, 0, 2, the first and last spots both show prize 2.
    const auto& spots = PlayAnswer()->itemIndexes;
    if (!selectedScratch || spot < 0 || spot >= int(spots.size())) return {};
    const int prize = spots[spot];
    const auto& products = selectedScratch->items[prize].productItems;
    // A prize without products still reports its index, but has no product or picture.
    if (products.empty()) return {.Index = prize};
    return {.Index = prize, .Product = products.front(), .ItemSprite = PictureOf(products.front().ProductType())};
}

Routine ScratchAndWinMenu::PlayScratchSound() {
    while (true) {
        co_await WaitUntil([this] { return scratchCardManager->IsScratching(); });
        AudioManager::Play(SOUNDS::MG_SW_SCRATCH);
        // Waits out the clip plus the offset, so a long scratch repeats the sound instead of
        // starting it anew on each check.
        co_await WaitSeconds(scratchSound.seconds + offsetBetweenCycles);
    }
}

void ScratchAndWinMenu::ScratchCardOnComplete() {
    std::optional<ProductItem> product;
    const int reward = PlayAnswer() ? PlayAnswer()->rewardIndex : -1;
    // A negative reward, one out of range or one without products leaves product empty, which
    // PlayReward treats as a loss.
    if (selectedScratch && reward >= 0 && reward < int(selectedScratch->items.size()) &&
        !selectedScratch->items[reward].productItems.empty())
        product = selectedScratch->items[reward].productItems.front();
    StartCoroutine(PlayReward(rewardWaitSeconds, product), "PlayReward");
}

Routine ScratchAndWinMenu::PlayReward(double waitSecond, std::optional<ProductItem> product) {
    loseFilter->SetActive(true);
    // Active but transparent during the wait, so that the later fade starts from 0.
    loseFilter->SetAlpha(0);
    co_await WaitSeconds(waitSecond);
    if (product) {
        AudioManager::Play(SOUNDS::MG_SW_WIN);
        const qint64 chips = AccountChips();
        // The balance here is taken to include a chip prize already, so the prize is subtracted:
        // 1,500 chips after winning 500 start the count at 1,000. Other prizes leave the chip
        // balance as it is.
        const qint64 start = product->ProductType() == PRODUCT_TYPES::CHIP ? chips - product->Value() : chips;
        RewardClaimMenu::Args args(*product, start);
        // Set on the arguments before navigating, because the claim screen works on its own copy.
        // It runs after that screen has gone.
        args.OnAnimComplete = Guarded(this, [this] { RestartAfterScratch(); });
        MenuManager::NavigateTo(Menus::RewardClaim, args);
        co_return;
    }
    Tweens::Fade(loseFilter, 1, loseFadeInSeconds).OnComplete([] { AudioManager::Play(SOUNDS::MG_SW_LOSE); });
    co_await WaitSeconds(loseShowSeconds);
    Tween fadeOut = Tweens::Fade(loseFilter, 0, loseFadeOutSeconds);
    co_await WaitSeconds(loseFadeOutSeconds);
    RestartAfterScratch();
}

void ScratchAndWinMenu::RestartAfterScratch() {
    // If OnAfterShow has already put the state back to BUY_CARD, there is no scratched card left
    // to clear away.
    if (scratchCardState != CARD_STATE::SCRATCH_CARD) return;
    // Has to be cleared before ReturnPreviousMenu below, which does nothing while a card is
    // running.
    isRunning = false;
    SetButtonStatus(false, true);
    loseFilter->SetActive(false);
    UpdateChip();
    ReturnPreviousMenu();
}

// Works in two stages: from a scratched card it goes back to the offers, and from the offers it
// leaves the game.
void ScratchAndWinMenu::ReturnPreviousMenu() {
    if (isRunning) return;
    if (scratchCardState == CARD_STATE::BUY_CARD) return BaseOfMiniGameMenu::ReturnPreviousMenu();
    SetButtonStatus(true, true);
    SetScratchCardState(CARD_STATE::BUY_CARD);
    // The cards on offer were put away while the card was scratched, and their panels forgot their cards with them:
    // they take them again, or the next card could not be bought.
    if (Config()) SetupBuyableCards();
    for (BuyableScratchCard* panel : buyableScratchCards)
        if (panel->IsActiveSelf()) panel->UpdateButtons();
}

void ScratchAndWinMenu::SetButtonStatus(bool gameButtonsOn, bool headerButtons) {
    BaseOfMiniGameMenu::SetButtonStatus(gameButtonsOn, headerButtons);
    buyCardCanvasGroup->SetInteractable(gameButtonsOn);
}

void ScratchAndWinMenu::UpdateChip() {
    BaseOfMiniGameMenu::UpdateChip();
    // The chips panel's buy button depends on the balance, so active panels are refreshed along
    // with it. Inactive ones have no chosen card to show.
    for (BuyableScratchCard* panel : buyableScratchCards)
        if (panel->IsActiveSelf()) panel->UpdateButtons();
}

}  // namespace tessel::rewards
