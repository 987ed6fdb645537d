/*
 * Builds the list of waiting rewards and shows it in a recycling list. OrderedRewards joins the
 * account's rewards with rows made on the client for the daily bonus, the wheel, the counter and
 * the sent chips, then sorts them. UpdateScroll rebuilds the whole list on show and after each
 * reward push or change of the player's own rewards variable. The listeners are held only between
 * OnShow and OnHide.
 */
#include "rewards/hub/RewardClaimTab.h"

#include "app/GameManager.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/rewards/DailyReward.h"
#include "protocol/settings/FeatureSettings.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "rewards/hub/GroupedRewardArgs.h"
#include "rewards/hub/RewardClaimItem.h"

namespace tessel::rewards {

using enum REWARD_CLAIM_TYPES;

std::vector<RewardPtr> RewardClaimTab::OrderedRewards(const AccountViewModel& account,
                                                      const GameSettingsViewModel& settings) {
    std::vector<RewardPtr> rows;
    qint64 sentChips = 0;
    for (const RewardPtr& reward : account.ClaimableRewards()) {
        if (reward->RewardType() != SEND_CHIP) {
            // Claimed rewards stay in the list here; only claimed chip gifts are skipped.
            rows.push_back(reward);
        } else if (!reward->IsClaimed() && !reward->Rewards().empty()) {
            // Adds the first product of each unclaimed gift, so gifts of 100, 250 and 50 become
            // one row of 400. A gift without products is passed over before its front is read.
            sentChips += reward->Rewards().front().Value();
        }
    }
    const DailyRewardViewModel& daily = account.DailyReward();
    // A bonus that can be claimed gets a remaining time of 0, otherwise the row carries the time
    // left until the next one.
    rows.push_back(std::make_shared<BaseOfRewardResponse>(
        LOYALTY_BONUS, daily.IsClaimable() ? 0 : daily.NextRewardRemainingTimer().RemainingTime()));
    if (settings.IsFortuneWheelActive()) {
        rows.push_back(std::make_shared<BaseOfRewardResponse>(
            FORTUNE_WHEEL, std::max<qint64>(0, account.FortuneWheelNextSpin().RemainingTime())));
    }
    // A step outside the ladder has nothing to pay, so it gets no row.
    const int step = account.AddictionCounterIndex();
    // The check against 0 comes before the cast, since a negative step would turn into a huge
    // size_t.
    const bool isOnLadder = step >= 0 && size_t(step) < settings.AddictionCounter().Items().size();
    if (settings.AddictionCounter().IsActive() && isOnLadder) {
        rows.push_back(std::make_shared<BaseOfRewardResponse>(ADDICTION_COUNTER));
    }
    if (sentChips > 0) {
        rows.push_back(std::make_shared<BaseOfRewardResponse>(
            SEND_CHIP, std::vector{ProductItem(PRODUCT_TYPES::CHIP, sentChips)}));
    }
    // Stable, so rows that compare as equal keep the order in which they were added: the account's
    // rewards first, then bonus, wheel, counter and chips.
    std::ranges::stable_sort(rows, [](const RewardPtr& a, const RewardPtr& b) { return a->CompareTo(b.get()) < 0; });
    return rows;
}

void RewardClaimTab::OnCreated() {
    if (inviteBtn) inviteBtn->OnClick.AddListener(this, &RewardClaimTab::OnInviteBtnClicked);
}

void RewardClaimTab::OnShow() {
    SFSObserver::Instance().OnAddNewReward.AddListener(this, &RewardClaimTab::UpdateScroll);
    // The account takes a new reward from its own variable after the push, so the list follows the variable too.
    SFSObserver::Instance().OnUserVariablesUpdate.AddListener(this, &RewardClaimTab::OnUserVariablesUpdate);
    UpdateScroll();
}

void RewardClaimTab::OnHide() {
    if (GameManager::IsApplicationQuit()) return;
    SFSObserver::Instance().OnAddNewReward.RemoveListener(this, &RewardClaimTab::UpdateScroll);
    SFSObserver::Instance().OnUserVariablesUpdate.RemoveListener(this, &RewardClaimTab::OnUserVariablesUpdate);
}

void RewardClaimTab::OnUserVariablesUpdate(const UserVariableUpdateViewModel& update) {
    if (update.IsMyChangeOf("rewards")) UpdateScroll();
}

void RewardClaimTab::OnInviteBtnClicked() {
    tabManager->SetCurrentTabIndex(int(GroupedRewardArgs::TABS::INVITE_CODE));
}

void RewardClaimTab::UpdateScroll() {
    orderedRewards = OrderedRewards(*GameManager::Account(), *GameManager::OnlineGameSettings());
    uiUpdater->SetState(orderedRewards.empty() ? UI_STATES::NO_ITEM : UI_STATES::READY);
    // The callback holds its own copy of the rows, so an index asked for later still matches the
    // size given here, even after orderedRewards has been replaced.
    scrollView->Setup<RewardClaimItem>(
        orderedRewards.size(), [rows = orderedRewards](int index, RewardClaimItem& row) { row.SetReward(rows[index]); },
        false);
}

}  // namespace tessel::rewards
