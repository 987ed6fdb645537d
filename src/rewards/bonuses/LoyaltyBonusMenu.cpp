/*
 * Works out the daily bonus, shows its parts beside a strip of days, and hands the sum to the
 * claim screen. Showing the menu fills the texts and starts a coroutine that builds the strip over
 * several frames if needed. Collecting, closing and finishing the video all end in ClaimReward,
 * which reads the amounts stored by SetPopupData. Hiding stops the coroutine before the pool takes
 * its items back.
 */
#include "rewards/bonuses/LoyaltyBonusMenu.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "platform/scene/Scene.h"
#include "platform/system/Clock.h"
#include "protocol/account/AccountViewModel.h"
#include "rewards/bonuses/LoyaltyDayItem.h"
#include "rewards/reward_claim/RewardClaimMenu.h"
#include "ui/navigation/MenuManager.h"
#include "ui/utils/ProductStringUtils.h"

namespace tessel::rewards {

// For example, a day worth 1000, level 10 at 50 a level and 3 buddies at 100 each give 1000 + 500
// + 300 = 1800; a video multiplier of 1 makes the watched amount (1 + 1) * 1800 = 3600. A day
// outside the ladder adds 0, and the other parts still count.
LoyaltyBonusMenu::Amounts LoyaltyBonusMenu::AmountsOf(const DailyRewardViewModel& record) {
    // In 64 bits: a high level with a large level reward overflows a 32-bit product.
    Amounts result;
    const auto& ladder = record.LoyaltyRewards();
    const int day = record.LoyaltyIndex();
    result.daily = day >= 0 && size_t(day) < ladder.size() ? ladder[day].Value() : 0;
    result.levelPart = record.LevelReward().Value() * qint64(record.Level());
    result.friendPart = qint64(record.FBBuddyCount()) * record.FriendReward().Value();
    result.totalBonus = result.daily + result.levelPart + result.friendPart;
    // In double precision, which holds every amount of chips exactly, unlike a float.
    result.watchBonus = qint64((double(record.RewardedVideoMultiplier()) + 1) * double(result.totalBonus));
    return result;
}

void LoyaltyBonusMenu::OnCreated() {
    pool.emplace(dayTemplate, content, 14, 14, true);
    collectBtn->OnClick.AddListener(this, &LoyaltyBonusMenu::OnClaimReward);
    closeBtn->OnClick.AddListener(this, &LoyaltyBonusMenu::OnCloseButtonClick);
}

void LoyaltyBonusMenu::OnBeforeShow(Answer onComplete, const std::any& param) {
    // The ad layer always offers a video here.
    Scene::SetActive(rewardedBtn, true);
    BaseOfMenu::OnBeforeShow(std::move(onComplete), param);
}

void LoyaltyBonusMenu::OnAfterShow(Callback onComplete, const std::any& param) {
    AudioManager::Play(SOUNDS::LIGHT_BOX);
    isContinueCreateItems = false;
    isClosedWithButton = false;
    // Undoes the lock that ClaimReward sets.
    SetInteractable(true);
    SetPopupData(GameManager::Account()->DailyReward());
    building = StartCoroutine(BuildStrip());
    delayedButton->StartTimer();
    BaseOfMenu::OnAfterShow(std::move(onComplete), param);
}

void LoyaltyBonusMenu::SetPopupData(const DailyRewardViewModel& record) {
    // Must be stored before any button can claim, because ClaimReward takes its amount from here.
    amounts = AmountsOf(record);
    rewardedVideoBtn->SetProp(amounts.totalBonus, record.RewardedVideoMultiplier(),
                              Guarded(this, [this] { ClaimReward(true); }));
    // With 7 rewards, index 6 is the last day and reads "7+", while index 2 reads "3". The empty
    // check matters for an index of -1, which would wrap to 0 and equal the size of an empty
    // ladder.
    const bool isLastDay =
        !record.LoyaltyRewards().empty() && size_t(record.LoyaltyIndex()) + 1 == record.LoyaltyRewards().size();
    helloText->SetParams({GameManager::Account()->Name()});
    dayInRowText->SetParams({QString::number(record.LoyaltyIndex() + 1) + (isLastDay ? "+" : "")});
    dailyBonusValueText->SetText(" " + ProductStringUtils::ChipToString(amounts.daily));
    levelMultiplierText->SetParams({record.Level(), record.LevelReward().Value()});
    levelBonusValueText->SetText(" " + ProductStringUtils::ChipToString(amounts.levelPart));
    friendMultiplierText->SetCountKeyAndParams(friendMultiplierText->Key(), record.FBBuddyCount(),
                                               {record.FBBuddyCount(), record.FriendReward().Value()});
    friendValueText->SetText(" " + ProductStringUtils::ChipToString(amounts.friendPart));
    collectTotalValueText->SetText(ProductStringUtils::ChipToString(amounts.totalBonus));
}

Routine LoyaltyBonusMenu::BuildStrip() {
    const double start = Clock::RealSeconds();
    content->setWidth(0);
    isContinueCreateItems = true;
    const DailyRewardViewModel& record = GameManager::Account()->DailyReward();
    const int days = int(record.LoyaltyRewards().size());
    double dayWidth = 0;
    for (int i = 0; i < days; ++i) {
        auto* day = pool->GetObject<LoyaltyDayItem>();
        day->setScale(1);
        day->SetIndex(i, GameManager::Account()->DailyReward());
        dayWidth = day->width();
        content->setWidth(content->width() + dayWidth);
        // The start time is not renewed, so days are created without a pause until the budget is
        // spent, and from then on one per frame.
        if (Clock::RealSeconds() - start > timeBudget) co_await NextFrame();
    }
    // Shifts the strip left so that today comes first: at index 3 and a width of 120, x is -360.
    // It uses the last item's width for all days, so they need to be equally wide.
    if (days > 0) content->setX(-dayWidth * std::max(0, record.LoyaltyIndex()));
    isContinueCreateItems = false;
}

// Locks the menu first, so that a second press cannot claim again. The amount goes to the claim
// screen, while the request carries just whether the video was watched and is sent when that
// screen runs OnClaim.
void LoyaltyBonusMenu::ClaimReward(bool watched) {
    const qint64 amount = watched ? amounts.watchBonus : amounts.totalBonus;
    SetInteractable(false);
    GameManager::Account()->DailyReward().ClaimReward();
    RewardClaimMenu::Args args(ProductItem(PRODUCT_TYPES::CHIP, amount), GameManager::Account()->Chip());
    args.OnClaim = [watched] { ClaimDailyRewardRequest(watched).Send(); };
    MenuManager::NavigateTo(Menus::RewardClaim, args);
    // The base version is named because this class overrides ReturnPreviousMenu to do nothing.
    BaseOfMenu::ReturnPreviousMenu();
}

void LoyaltyBonusMenu::OnCloseButtonClick() {
    isClosedWithButton = true;
    ClaimReward(false);
}

void LoyaltyBonusMenu::OnBeforeHide(Answer onComplete) {
    // Stopped before the pool is reset in OnAfterHide; a strip still being built would otherwise
    // take items out again.
    building.Stop();
    BaseOfMenu::OnBeforeHide(std::move(onComplete));
}

void LoyaltyBonusMenu::OnAfterHide(Callback onComplete) {
    pool->ResetObjects();
    BaseOfMenu::OnAfterHide(std::move(onComplete));
    // Comes last, after the pool and the base class have finished with this menu.
    MenuManager::RemoveMenu(this);
}

}  // namespace tessel::rewards
