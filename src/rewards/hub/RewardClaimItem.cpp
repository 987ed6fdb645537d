/*
 * Fills one row of the rewards list from a reward and carries out its collect button. SetReward is
 * the entry point: it picks the configured look by reward type, lets ChooseAction set a special
 * collect action and adjust text and panel, then fills in the description, countdown and products.
 * A tap runs that action, or opens the claim screen when there is none, and the row is then shown
 * as claimed or not. The timer is stopped when the row is deactivated and belongs to the reward
 * shown at that moment.
 */
#include "rewards/hub/RewardClaimItem.h"

#include "app/GameManager.h"
#include "app/localization/Localization.h"
#include "app/toasts/InGameNotification.h"
#include "platform/system/Random.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/rewards/RewardDetails.h"
#include "protocol/settings/FeatureSettings.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "rewards/fortune_wheel/FortuneWheelArgs.h"
#include "rewards/hub/RewardClaimItemProduct.h"
#include "rewards/reward_claim/RewardClaimMenu.h"
#include "social/socializing/SocilazingArgs.h"
#include "ui/navigation/MenuManager.h"
#include "ui/sprites/UICommonSprites.h"

namespace tessel::rewards {
namespace {

using enum REWARD_CLAIM_TYPES;

bool IsAtTable() {
    return MenuManager::IsMenuShowing(Menus::GameTable);
}

QString LeaderboardKey(LEADERBOARD_TYPES type, const QString& configured) {
    static const std::map<LEADERBOARD_TYPES, QString> keys{
        {LEADERBOARD_TYPES::DAILY, "REWARD.LEADERBOARD.DAILY"},
        {LEADERBOARD_TYPES::WEEKLY, "REWARD.LEADERBOARD.WEEKLY"},
        {LEADERBOARD_TYPES::SLOT_MACHINE, "REWARD.LEADERBOARD.SLOT_MACHINE"},
        {LEADERBOARD_TYPES::SCRATCH_N_WIN, "REWARD.LEADERBOARD.SCRATCH_N_WIN"},
        {LEADERBOARD_TYPES::HORSE_RACE, "REWARD.LEADERBOARD.HORSE_RACE"},
        {LEADERBOARD_TYPES::SPECIAL, "REWARD.LEADERBOARD.SPECIAL"},
    };
    const auto found = keys.find(type);
    // A board type that is not in the map keeps the key it came with, which is the one configured
    // for the reward type.
    return found == keys.end() ? configured : found->second;
}

/// A parcel without products counts as nothing of chips.
PRODUCT_TYPES FirstType(const BaseOfRewardResponse& reward) {
    return reward.Rewards().empty() ? PRODUCT_TYPES::CHIP : reward.Rewards().front().ProductType();
}

qint64 FirstValue(const BaseOfRewardResponse& reward) {
    return reward.Rewards().empty() ? 0 : reward.Rewards().front().Value();
}

}  // namespace

void RewardClaimItem::OnCreated() {
    collectButton->OnClick.AddListener(this, &RewardClaimItem::OnCollectBtnClicked);
    timer.SetOnElapsed(Guarded(this, [this](Timer& running) { SetCollectBtnText(running.ToStringHHDDMM()); }));
    // When the wait ends the row unlocks by itself. This changes the row's flag, button and
    // caption, not the reward object.
    timer.SetOnTimeOver(Guarded(this, [this](Timer&) { SetIsClaimed(false); }));
}

void RewardClaimItem::OnDeactivated() {
    timer.Stop();
    ShowAddictionCounter(false);
}

void RewardClaimItem::SetIsClaimed(bool value) {
    SetIsRowClaimed(value);
    collectButton->SetInteractable(!value);
    // A running countdown writes over this caption, so SetReward calls SetIsClaimed before
    // StartCountdown.
    SetCollectBtnText(Localization::GetText(value ? "REWARD_CLAIM.COLLECTED_BTN" : "REWARD_CLAIM.COLLECT_BTN"));
}

const ArgsByRewardType& RewardClaimItem::ArgsOf(REWARD_CLAIM_TYPES type) const {
    // Looks for the type's own entry first and then for UNKNOWN, so one UNKNOWN entry serves the
    // types without their own. Having neither is a setup error and throws.
    for (const REWARD_CLAIM_TYPES wanted : {type, UNKNOWN}) {
        const auto found = std::ranges::find(argsByRewardList, wanted, &ArgsByRewardType::rewardType);
        if (found != argsByRewardList.end()) return **found;
    }
    throw Error("Set REWARD_CLAIM_TYPES.UNKNOWN of argsByRewardList on Inspector");
}

void RewardClaimItem::SetReward(const RewardPtr& shown) {
    reward = Require(shown, "The reward");
    // Drops the action of the reward shown before. An action given through SetCollectFunc is
    // dropped too, so it has to be set after SetReward.
    collectFunc = nullptr;
    ShowAddictionCounter(false);
    const ArgsByRewardType& args = ArgsOf(reward->RewardType());
    iconImage->SetSprite(args.icon);
    titleText->SetKeyAndParams(args.localizationTitleKey, {});
    SetIsClaimed(reward->IsClaimed());

    QString descriptionKey = args.localizationDescriptionKey;
    PRODUCT_TYPES panelType = FirstType(*reward);
    // Has to come before the background and the description, since it may replace both the panel
    // type and the key. DescriptionParameters may change the key once more, which is why the text
    // is set only after it.
    ChooseAction(args, descriptionKey, panelType);
    ShowBackground(panelType);
    const TextParams parameters = DescriptionParameters(descriptionKey);
    ShowAddictionCounter(reward->RewardType() == ADDICTION_COUNTER);
    descriptionText->SetKeyAndParams(descriptionKey, parameters);
    StartCountdown();
    ShowProducts();
    const bool lockedAtTable =
        IsAtTable() && (reward->RewardType() == FORTUNE_WHEEL || reward->RewardType() == LOYALTY_BONUS);
    // Only the look changes here. An unclaimed row can still be tapped at a table, and
    // NavigateForCollect then answers with a notification.
    SetButtonSprite(lockedAtTable ? NotClaimable : Claimable);
}

void RewardClaimItem::ChooseAction(const ArgsByRewardType&, QString& descriptionKey, PRODUCT_TYPES& panelType) {
    // The level-up action captures this copy, so it keeps its reward alive and acts on it even if
    // the row has been given another one since.
    const RewardPtr shown = reward;
    switch (reward->RewardType()) {
        case LOYALTY_BONUS:
            // For this bonus and the wheel, a claimed row is one that waits for its next turn,
            // hence the other text.
            descriptionKey = reward->IsClaimed() ? "REWARD.LOYALTY_BONUS_WAIT" : "REWARD.LOYALTY_BONUS";
            collectFunc = [] { return NavigateForCollect(Menus::LoyaltyBonus, {}, true); };
            panelType = PRODUCT_TYPES::CHIP;
            break;
        case FORTUNE_WHEEL:
            descriptionKey = reward->IsClaimed() ? "REWARD.FORTUNE_WHEEL_WAIT" : "REWARD.FORTUNE_WHEEL";
            collectFunc = [] {
                return NavigateForCollect(Menus::FortuneWheel,
                                          FortuneWheelArgs(STORE_PATHS::GROUPED_REWARD_FORTUNE_WHEEL), false);
            };
            panelType = PRODUCT_TYPES::IAP_FORTUNE_WHEEL;
            break;
        case LEVEL_UP:
            collectFunc = [shown] {
                // Other details leave the pointer null, and the claim screen is opened all the
                // same.
                if (auto* details = shown->DetailsAs<LevelUpRewardDetails>()) details->SetCanShow(false);
                MenuManager::NavigateTo(Menus::RewardClaim, RewardClaimMenu::Args(shown, COLLECT_UI_TYPES::NONE));
                return true;
            };
            break;
        case ADDICTION_COUNTER: {
            const auto& ladder = GameManager::OnlineGameSettings()->AddictionCounter().Items();
            const int step = GameManager::Account()->AddictionCounterIndex();
            // Takes the panel from the current step of the ladder. With five items, steps 0 to 4
            // are valid; at -1 or 5 the type chosen from the reward's own products stays. No
            // action is set, so a tap opens the claim screen.
            if (step >= 0 && size_t(step) < ladder.size()) panelType = ladder[step].reward.ProductType();
            break;
        }
        case SEND_CHIP:
            // This action only leads to the buddies tab and sends no claim itself.
            collectFunc = [] {
                MenuManager::ReturnPreviousMenu();
                MenuManager::NavigateTo(Menus::Socilazing,
                                        social::SocilazingArgs(social::SocilazingArgs::TABS::BUDDIES));
                return true;
            };
            break;
        default: break;
    }
}

// The reward type is checked first and the class of the details after it, and the first match
// decides. Rewards that match nothing get no parameters.
TextParams RewardClaimItem::DescriptionParameters(QString& descriptionKey) const {
    if (reward->RewardType() == SEND_CHIP) return {FirstValue(*reward)};
    if (reward->RewardType() == WELCOME_REWARD) return {GameManager::Account()->Name()};
    if (const auto* board = reward->DetailsAs<LeaderboardRewardDetails>()) {
        // The board's own type decides the text: a WEEKLY board replaces the configured key with
        // REWARD.LEADERBOARD.WEEKLY.
        descriptionKey = LeaderboardKey(board->Type(), descriptionKey);
        return {board->Place(), board->LeaderboardDate().toString("yyyy-MM-dd")};
    }
    if (const auto* invite = reward->DetailsAs<InviteCodeRewardDetails>())
        return {TextParam::Written(invite->InstalledUserName())};
    if (const auto* match = reward->DetailsAs<FootballBetsRewardDetails>()) {
        // A refund names just the two clubs; the other bets add both scores, giving four
        // parameters instead of two.
        if (reward->RewardType() == FOOTBALL_BETS_REFUND) return {match->HomeClubName(), match->AwayClubName()};
        return {match->HomeClubName(), match->AwayClubName(), match->HomeScore(), match->AwayScore()};
    }
    if (const auto* level = reward->DetailsAs<LevelUpRewardDetails>()) return {level->OldLevel(), level->NewLevel()};
    if (const auto* mission = reward->DetailsAs<MissionRewardDetails>()) return {Markup{mission->GetDescription()}};
    if (const auto* team = reward->DetailsAs<TeamEventRewardDetails>()) return {team->Rank()};
    return {};
}

void RewardClaimItem::ShowBackground(PRODUCT_TYPES panelType) {
    const auto found = std::ranges::find(collectBgSprites, panelType, &SpriteByProduct::productType);
    if (found != collectBgSprites.end()) return collectBgImage->SetSprite((*found)->sprite);
    // A product type without its own sprite gets a random membership background, so the same
    // reward may look different the next time it is shown. If that list is empty too, the image
    // keeps the sprite it had.
    if (!membershipBgs.isEmpty()) {
        collectBgImage->SetSprite(membershipBgs[Random::Shared().Int(0, int(membershipBgs.size()))]);
    }
}

void RewardClaimItem::StartCountdown() {
    // Stopped even if no new countdown follows, so the previous reward's time cannot write into
    // this row's button or unlock it.
    timer.Stop();
    const auto& countdown = reward->RemainingCountdown();
    // Only a claimed row counts down. An unclaimed one can be collected now and keeps its collect
    // caption.
    if (!countdown || !reward->IsClaimed()) return;
    timer.Start(double(countdown->RemainingTime()));
}

void RewardClaimItem::ShowProducts() {
    // Created on first use and kept for later rewards, so filling the row again reuses the product
    // cells.
    if (!productPool) productPool = std::make_unique<ObjectPool>(productTemplate, parentOfProduct, 1, 5, true);
    productPool->ResetObjects();
    int count = 0;
    for (const ProductItem& product : reward->Rewards()) {
        // A product type this client does not know gets no cell and is left out of the count.
        if (!product.IsKnownProductType()) continue;
        if (auto* cell = productPool->GetObject<RewardClaimItemProduct>()) cell->SetProduct(product);
        ++count;
    }
    SetProductCount(count);
}

void RewardClaimItem::OnCollectBtnClicked() {
    // Ignores taps before a reward is set and while another claim is still in progress.
    if (!reward || RewardClaimMenu::RewardClaimInProgress()) return;
    // The action's answer becomes the state of the row: false, as when a table is in front, leaves
    // it collectable, and true locks it.
    if (collectFunc) return SetIsClaimed(collectFunc());
    MenuManager::NavigateTo(Menus::RewardClaim, RewardClaimMenu::Args(reward, COLLECT_UI_TYPES::NONE));
    // Here the reward itself is asked, because opening the claim screen does not yet mean that it
    // was collected.
    SetIsClaimed(reward->IsClaimed());
}

void RewardClaimItem::ShowAddictionCounter(bool isShown) {
    SetShowsAddictionCounter(isShown);
    Scene::SetActive(addictionCounterGO, isShown);
}

bool RewardClaimItem::NavigateForCollect(Menus menu, const std::any& param, bool keepCurrent) {
    if (IsAtTable()) {
        InGameNotification::AddWithLocalizationUnique("REWARD.GAME_TABLE_NOTIFICATION", SOUNDS::NOTIFICATION_BAR);
        return false;
    }
    // The last argument has the opposite sense of keepCurrent, so a row that passes true sends
    // false.
    MenuManager::NavigateTo(menu, param, !keepCurrent);
    return true;
}

}  // namespace tessel::rewards
