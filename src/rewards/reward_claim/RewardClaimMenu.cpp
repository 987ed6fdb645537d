/*
 * Shows what the player has received, makes the claim once and counts the shown balances up.
 * OnAfterShow stores the Args, fills the grid and starts an animation; the claim is made by
 * ClaimSequence, which starts at once for a plain showing and on the collect tap for an occasion.
 * From there the animator's cues drive the sound, the flying icons, the counting and the end,
 * which goes back to the previous menu. The later steps read arg, so OnAfterShow has to run before
 * them.
 */
#include "rewards/reward_claim/RewardClaimMenu.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "app/localization/Localization.h"
#include "app/utils/SceneUtils.h"
#include "platform/system/PerRun.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/rewards/RewardDetails.h"

namespace tessel::rewards {
namespace {

constexpr float secondsUntilClaim = 1.5f;
constexpr float secondsUntilSkip = 0.381f;
constexpr float countingSeconds = 0.5f;

// Set when the screen is shown and cleared by OnClaim. OnAfterHide clears it as well, so a screen
// hidden before its claim does not leave it set.
PerRun<bool> rewardClaimInProgress{false};

// Three rewards give one column, four to eight give two, and nine or more give three.
int ColumnsFor(size_t rewardCount) {
    if (rewardCount < 4) return 1;
    return rewardCount <= 8 ? 2 : 3;
}

/// The first day stands in for a reward that is gone.
int WelcomeDay(const AccountViewModel& account) {
    const auto rewards = account.GetRewardsByType(REWARD_CLAIM_TYPES::WELCOME_REWARD);
    const auto* details = rewards.empty() ? nullptr : rewards.front()->DetailsAs<RewelcomeRewardDetails>();
    return details ? details->Day() : 1;
}

/// Offline, where a tutorial may end here too, there is no account.
std::shared_ptr<AccountViewModel> AccountOrBlank() {
    return GameManager::Account() ? GameManager::Account() : std::make_shared<AccountViewModel>();
}

}  // namespace

void CommonReward::SetCurrentValue(qint64 amount) {
    const bool isShort = productType == PRODUCT_TYPES::TESSEL_MONEY;
    textOnInfo->SetMarkup(ProductItem(productType, amount).ToStringProductValue(isShort, false, true));
}

// Require runs in the delegated call, so a missing reward is caught before the body dereferences
// it. Both start amounts stay empty, which makes ShowBalances begin at the account's balances.
RewardClaimMenu::Args::Args(const RewardPtr& reward, COLLECT_UI_TYPES collectType)
    : Args(Require(reward, "The reward")->Rewards(), {}, {}, collectType) {
    RewardResponse = reward;
    reward->SetIsClaimed(true);
    OnClaim = [id = reward->Id()] { ClaimRewardRequest(std::vector{id}).Send(); };
}

RewardClaimMenu::Args::Args(std::vector<ProductItem> rewards, std::optional<qint64> startChip,
                            std::optional<qint64> startTesselMoney, COLLECT_UI_TYPES collectType)
    : CollectType(collectType), Rewards(std::move(rewards)), StartChip(startChip), StartTesselMoney(startTesselMoney) {}

RewardClaimMenu::Args::Args(const ProductItem& reward, std::optional<qint64> startChip,
                            std::optional<qint64> startTesselMoney)
    : Args(std::vector{reward}, startChip, startTesselMoney, COLLECT_UI_TYPES::NONE) {}

bool RewardClaimMenu::RewardClaimInProgress() {
    return *rewardClaimInProgress;
}

// Types other than chips and money share OTHER, so a new product type shows up there until it gets
// a cluster of its own.
PRODUCT_CLUSTER RewardClaimMenu::GetClusterByProduct(PRODUCT_TYPES type) {
    if (type == PRODUCT_TYPES::CHIP) return PRODUCT_CLUSTER::CHIP;
    return type == PRODUCT_TYPES::TESSEL_MONEY ? PRODUCT_CLUSTER::TESSEL_MONEY : PRODUCT_CLUSTER::OTHER;
}

void RewardClaimMenu::OnCreated() {
    rewardPool.emplace(itemTemplate, itemParent, 2, 2, true);
    // A template that lacks a cluster fails now, not at the rare reward that needs it.
    for (const PRODUCT_CLUSTER cluster : EnumValues<PRODUCT_CLUSTER>()) ReferenceOf(cluster);
    collectBtn->OnClick.AddListener(this, &RewardClaimMenu::OnCollectedBtnClicked);
    skipAreaButton->OnClick.AddListener(this, &RewardClaimMenu::OnAnimFinish);
    animator->OnCue.AddListener(this, &RewardClaimMenu::OnCue);
}

ItemReferencesForReward* RewardClaimMenu::ReferenceOf(PRODUCT_CLUSTER cluster) const {
    const auto found = std::ranges::find(productReferences, cluster, &ItemReferencesForReward::productCluster);
    if (found == productReferences.end()) throw Error(EnumName(cluster) + " is not added in product references");
    return *found;
}

void RewardClaimMenu::OnAfterShow(Callback onComplete, const std::any& param) {
    // arg is the screen's own copy, so the callbacks in it can be emptied later without touching
    // param.
    arg = RequireParam<Args>(param, "param must be args");
    rewardPool->ResetObjects();
    *rewardClaimInProgress = true;
    // Has to be reset before ClaimSequence starts. Left true from the last showing, it would end
    // the sequence at once, with no timed claim and no skip area.
    isClaimStarted = false;

    // NONE means there is no occasion to show: the sequence starts without a tap and the animator
    // goes straight to "collect". Other types play "claim" first, and the tap triggers "collect".
    SetIsDressed(arg->CollectType != COLLECT_UI_TYPES::NONE);
    if (isDressed) {
        ShowOccasion();
    } else {
        StartCoroutine(ClaimSequence());
    }
    collectBtn->SetInteractable(true);
    skipAreaButton->SetInteractable(false);
    ShowProducts();
    animator->SetTrigger(isDressed ? "claim" : "collect");
    ShowBalances();
    BaseOfMenu::OnAfterShow(std::move(onComplete), param);
}

void RewardClaimMenu::ShowOccasion() {
    const auto found = std::ranges::find(elements, arg->CollectType, &ElementByRewardType::rewardType);
    if (found == elements.end()) throw Error("Add RewardType from inspector");
    // Set before the welcome branch, because ShowWelcome fills in only the two texts.
    icon->SetSprite((*found)->iconSprite);
    if (arg->CollectType == COLLECT_UI_TYPES::WELCOME) return ShowWelcome();
    titleText->SetMarkup(Localization::GetText((*found)->titleLocalizationKey));
    descriptionText->SetMarkup(Localization::GetText((*found)->descriptionLocalizationKey));
}

void RewardClaimMenu::ShowWelcome() {
    const auto account = AccountOrBlank();
    const QString day = QString::number(WelcomeDay(*account));
    titleText->SetMarkup(
        Localization::GetTextOrDefault("WELCOME_NAME_DAY" + day, "WELCOME_NAME_DAY1", {account->Name()}));
    descriptionText->SetMarkup(Localization::GetTextOrDefault("WELCOME_BONUS_DAY" + day, "WELCOME_BONUS_DAY1"));
}

void RewardClaimMenu::ShowProducts() {
    SetGridColumns(ColumnsFor(arg->Rewards.size()));
    for (const ProductItem& product : arg->Rewards) {
        auto* cell = rewardPool->GetObject<RewardClaimMenuItem>();
        // The cell pointers are kept so that the MoveIcons cue can reach them later.
        cell->SetData(ReferenceOf(GetClusterByProduct(product.ProductType())), product);
        currentItems.append(cell);
    }
}

void RewardClaimMenu::ShowBalances() {
    const auto account = AccountOrBlank();
    levelText->SetText(QString::number(account->Level()));
    for (CommonReward* balance : commonRewards) {
        const bool isChips = balance->productType == PRODUCT_TYPES::CHIP;
        // A caller passes a start amount when the account may already hold the reward: with 1,500
        // chips of which 500 were just won, a StartChip of 1,000 leaves something to count.
        // StartAmount is kept for UpdateCommonRewards.
        balance->StartAmount =
            isChips ? arg->StartChip.value_or(account->Chip()) : arg->StartTesselMoney.value_or(account->TesselMoney());
        balance->SetCurrentValue(balance->StartAmount);
    }
}

void RewardClaimMenu::OnCollectedBtnClicked() {
    // Disabled first, so that a second tap cannot trigger "collect" again.
    collectBtn->SetInteractable(false);
    animator->SetTrigger("collect");
    StartCoroutine(ClaimSequence());
}

Routine RewardClaimMenu::ClaimSequence() {
    // Tests and marks the start in one step, so a second call in the same showing ends here. The
    // claim follows after 1.5 seconds and the skip area opens 0.381 seconds later, about 1.881
    // seconds in.
    if (std::exchange(isClaimStarted, true)) co_return;
    co_await WaitSeconds(secondsUntilClaim);
    OnClaim();
    co_await WaitSeconds(secondsUntilSkip);
    skipAreaButton->SetInteractable(true);
}

// Reached from both ClaimSequence and OnAnimFinish. RunOnce lets whichever comes first make the
// claim, and the other then does nothing.
void RewardClaimMenu::OnClaim() {
    *rewardClaimInProgress = false;
    RunOnce(arg->OnClaim);
}

// The names have to match the cues in the animator's clips; a name not listed here is ignored.
void RewardClaimMenu::OnCue(const QString& name) {
    if (name == "PlaySound") PlaySound();
    if (name == "MoveIcons") MoveIcons();
    if (name == "UpdateCommonRewards") UpdateCommonRewards();
    if (name == "OnAnimFinish") OnAnimFinish();
}

void RewardClaimMenu::MoveIcons() {
    for (RewardClaimMenuItem* cell : currentItems) cell->MoveToTarget();
}

void RewardClaimMenu::PlaySound() {
    // The first reward alone picks the sound, so an empty list has none to play.
    if (arg->Rewards.empty()) return;
    switch (arg->Rewards.front().ProductType()) {
        case PRODUCT_TYPES::CHIP: return AudioManager::Play(SOUNDS::CHIP_CLAIM);
        case PRODUCT_TYPES::TESSEL_MONEY: return AudioManager::Play(SOUNDS::TQM_CLAIM);
        default: return AudioManager::Play(SOUNDS::FEATURE_CLAIM);
    }
}

void RewardClaimMenu::UpdateCommonRewards() {
    for (CommonReward* balance : commonRewards) {
        const auto reward = std::ranges::find(arg->Rewards, balance->productType, &ProductItem::ProductType);
        // A balance without a matching reward keeps the amount that ShowBalances gave it.
        if (reward == arg->Rewards.end()) continue;
        // Captures the balance pointer by value, since the counting goes on after this loop has
        // ended.
        const auto show = [balance](qint64 amount, qint64) { balance->SetCurrentValue(amount); };
        StartCoroutine(EnumerableUtils::CountTo(balance->StartAmount, reward->Value(), show, countingSeconds));
    }
}

void RewardClaimMenu::OnAnimFinish() {
    // Taken first, since whoever hears of the return may open this screen again.
    Callback onAnimComplete = std::exchange(arg->OnAnimComplete, nullptr);
    // Makes the claim now if the sequence has not come to it yet, so leaving does not lose it.
    OnClaim();
    // Names the base class on purpose: this class overrides ReturnPreviousMenu to do nothing, so a
    // plain call would leave the screen open.
    BaseOfMenu::ReturnPreviousMenu();
    RunOnce(onAnimComplete);
}

void RewardClaimMenu::OnBeforeHide(Answer onComplete) {
    // The list only points at cells of the pool. It is emptied here because ShowProducts appends
    // to it, and old cells would otherwise move again at the next showing.
    currentItems.clear();
    BaseOfMenu::OnBeforeHide(std::move(onComplete));
}

void RewardClaimMenu::OnAfterHide(Callback onComplete) {
    *rewardClaimInProgress = false;
    BaseOfMenu::OnAfterHide(std::move(onComplete));
}

}  // namespace tessel::rewards
