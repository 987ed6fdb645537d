/*
 * Registers a rule for each pop-up that lives outside the lobby: a test that says whether it is
 * due and, in most cases, an opener that navigates to its screen. The tests and openers read the
 * account and the settings when the chain calls them, so registering once is enough and later
 * changes are still seen. Where a pop-up only knows by trying, the test does the opening itself
 * and its answer tells the chain whether to stop.
 */
#include "lobby/main_menu/AutoPopups.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "app/vocabulary/Tutorials.h"
#include "lobby/level_up/LevelUpArgs.h"
#include "lobby/main_menu/AutoPopupChain.h"
#include "net/actions/SFSActions.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/lucky_chest/LuckyChestMessages.h"
#include "protocol/news/NewsfeedNotifications.h"
#include "protocol/notifications/SetNotificationsViewModel.h"
#include "protocol/rewards/DailyReward.h"
#include "protocol/rewards/RewardDetails.h"
#include "protocol/rewards/VideoSeriesResponse.h"
#include "protocol/settings/ClientAppConfigsViewModel.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "rewards/fortune_wheel/FortuneWheelArgs.h"
#include "rewards/reward_claim/RewardClaimMenu.h"
#include "social/account_linking/AccountLinkingArgs.h"
#include "store/ads/AdMedianHelper.h"
#include "store/startup/DynamicLinkHelper.h"
#include "store/startup/PushNotificationHelper.h"
#include "tutorials/controller/TutorialController.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::lobby {

namespace {

using rewards::COLLECT_UI_TYPES;

AccountViewModel& Me() {
    return *GameManager::Account();
}

GameSettingsViewModel& Settings() {
    return *GameManager::OnlineGameSettings();
}

// The callback keeps its own copy of the parameter, so it can run again on later visits.
Callback Opens(Menus menu, std::any param = {}) {
    return [menu, param] { MenuManager::NavigateTo(menu, param); };
}

Callback OpensWithSound(Menus menu, std::any param) {
    return [open = Opens(menu, std::move(param))] {
        AudioManager::Play(SOUNDS::LIGHT_BOX);
        open();
    };
}

// A feature whose tour is still to come is left for the tour to introduce.
bool IsLoyaltyBonusDue() {
    return Me().DailyReward().IsClaimable() && !Me().IsTutorialAvailable(TUTORIAL_TYPES::LOYALTY_BONUS);
}

bool IsFortuneWheelDue() {
    return Settings().IsFortuneWheelActive() && Me().HasFortuneWheel() &&
           !Me().IsTutorialAvailable(TUTORIAL_TYPES::FORTUNE_WHEEL);
}

/// Spins of the special wheel that the player bought.
bool UserHasSpecialWheelOnAccount() {
    return Me().FortuneWheelIAP() > 0;
}

bool IsSpecialWheelDue() {
    // One source of spins is enough, granted or bought; the setting and the finished tour are
    // needed as well.
    const bool hasSpin = Me().HasSpecialWheel() || UserHasSpecialWheelOnAccount();
    return Settings().SpecialWheelAvailable() && hasSpin && !Me().IsTutorialAvailable(TUTORIAL_TYPES::FORTUNE_WHEEL);
}

bool IsLuckyChestDue() {
    // A remaining time of exactly zero already counts as due.
    return !Me().LuckyChest().remainingTimeForNext.IsBiggerThenZero();
}

bool IsVideoSeriesDue() {
    return Me().VideoSeries().IsActive() && !Me().VideoSeries().IsLockedForTimePeriods();
}

bool IsRatingDue() {
    return Settings().AppConfigs().RateSettings().ShowStandalone();
}

bool IsNewsDue() {
    return GameManager::Notifications()->NewsFeeds().HasAnyAutoShowNewsFeed();
}

bool IsAccountLinkingDue() {
    // One linked account, of either sort, is enough to silence the prompt.
    return !Me().IsLinkedPlayGames() && !Me().IsLinkedFacebook() &&
           Settings().AppConfigs().ShowStandaloneAccountLinking();
}

/// The highest level whose reward still waits, provided that some level-up has yet to be celebrated.
RewardPtr LevelToCelebrate() {
    // The two results come from different sets: canShow is gathered from claimed rewards too,
    // while highest takes unclaimed ones only. With level 5 unclaimed but not showable and level 6
    // claimed but showable, canShow ends up true and the answer is the reward of level 5.
    bool canShow = false;
    RewardPtr highest;
    for (const RewardPtr& reward : Me().GetRewardsByType(REWARD_CLAIM_TYPES::LEVEL_UP)) {
        const auto* details = reward->DetailsAs<LevelUpRewardDetails>();
        if (!details) continue;
        canShow |= details->CanShow();
        // The null test must come first, since highest is empty until an unclaimed reward is
        // found. Its details need no check of their own, because rewards without them were skipped
        // above. With equal levels the later reward wins.
        const bool isHigher = !highest || details->NewLevel() >= highest->DetailsAs<LevelUpRewardDetails>()->NewLevel();
        if (isHigher && !reward->IsClaimed()) highest = reward;
    }
    // Null also when something can be shown but every level-up reward has been claimed, so callers
    // must test for it.
    return canShow ? highest : nullptr;
}

void AddWaitingReward(AutoPopupChain& chain, AUTO_LB kind, REWARD_CLAIM_TYPES type, COLLECT_UI_TYPES look) {
    const auto isWaiting = [type] { return Me().HasClaimableReward(type); };
    // The reward is looked up when the pop-up opens; one captured at registration would be out of
    // date by then.
    chain.Add(kind, isWaiting, [type, look] {
        MenuManager::NavigateTo(Menus::RewardClaim,
                                rewards::RewardClaimMenu::Args(Me().GetFirstClaimableRewardByType(type), look));
    });
}

void AddRewards(AutoPopupChain& chain, QQuickItem* rewardBtn) {
    AddWaitingReward(chain, AUTO_LB::WELCOME, REWARD_CLAIM_TYPES::WELCOME_REWARD, COLLECT_UI_TYPES::WELCOME);
    AddWaitingReward(chain, AUTO_LB::KNOCKOUT_REWARD, REWARD_CLAIM_TYPES::KNOCKOUT_REWARD, COLLECT_UI_TYPES::KNOCKOUT);
    AddWaitingReward(chain, AUTO_LB::MAINTENANCE_GIVEBACK, REWARD_CLAIM_TYPES::MAINTENANCE_GIVEBACK,
                     COLLECT_UI_TYPES::MAINTENANCE);

    // LevelToCelebrate runs twice, in the test and again in the opener, which the chain calls
    // straight after the test has said yes. The opener relies on that order to get a reward that
    // is not null.
    const auto hasLevelledUp = [] { return LevelToCelebrate() != nullptr; };
    // The chain holds the plain pointer until the pop-up opens, and only then does LevelUpArgs
    // wrap it in a QPointer. The button must therefore live as long as the rule can run.
    chain.Add(AUTO_LB::LEVEL_UP, hasLevelledUp,
              [rewardBtn] { MenuManager::NavigateTo(Menus::LevelUp, LevelUpArgs(LevelToCelebrate(), rewardBtn)); });

    const rewards::FortuneWheelArgs freeWheel(STORE_PATHS::AUTO_LB_FORTUNE_WHEEL);
    const rewards::FortuneWheelArgs specialWheel(rewards::FORTUNE_WHEEL_TYPE::SPECIAL,
                                                 STORE_PATHS::AUTO_LB_SPECIAL_WHEEL);
    // Both wheels share one menu; the test and the arguments tell them apart, and each kind has
    // its own limits in the chain.
    chain.Add(AUTO_LB::FORTUNE_WHEEL, IsFortuneWheelDue, OpensWithSound(Menus::FortuneWheel, freeWheel));
    chain.Add(AUTO_LB::SPECIAL_WHEEL, IsSpecialWheelDue, OpensWithSound(Menus::FortuneWheel, specialWheel));
    chain.Add(AUTO_LB::LOYALTY, IsLoyaltyBonusDue, Opens(Menus::LoyaltyBonus));
    chain.Add(AUTO_LB::LUCKY_CHEST, IsLuckyChestDue, Opens(Menus::LuckyChest));
    chain.Add(AUTO_LB::VIDEO_SERIES, IsVideoSeriesDue, Opens(Menus::VideoSeries));
}

void AddPrompts(AutoPopupChain& chain) {
    chain.Add(AUTO_LB::RATE_US, IsRatingDue, Opens(Menus::Rateus));
    chain.Add(AUTO_LB::NEWSFEED, IsNewsDue, OpensWithSound(Menus::NewsFeed, true));
    chain.Add(AUTO_LB::ACCOUNT_LINKING, IsAccountLinkingDue,
              Opens(Menus::AccountLinking, social::AccountLinkingArgs()));
    // The controller is fetched on each try and may be null, which counts as nothing to show.
    // Otherwise LoadTutorial both starts the work and gives the answer.
    chain.Add(AUTO_LB::TUTORIAL, [] {
        auto* tours = GameManager::TutorialController();
        return tours && tours->LoadTutorial();
    });
}

void ExecutePushAction() {
    // The exchange empties the stored data before the action starts, so one push is acted on once.
    // Dereferencing the result relies on hasPushAction having just returned true.
    SFSActions::Execute(*std::exchange(store::PushNotificationHelper::Instance().AdditionalData, std::nullopt));
}

bool ExecuteDynamicLink() {
    store::DynamicLinkHelper& links = store::DynamicLinkHelper::Instance();
    if (!links.HasDynamicLink()) return false;
    const bool isHandled = SFSActions::Execute(links.DynamicDynamicLink());
    // The link is dropped whether or not it was handled, and only after Execute has read it. An
    // unhandled link is thus not tried again, and the false lets the chain go on to the next
    // entry.
    links.Clear();
    return isHandled;
}

bool TryToShowInterstitial() {
    return GameManager::AdmedianHelper()->TryToShowInterstitial(EnumName(AD_PLACES::main_lobby_interstitial), true);
}

void AddLinksAndAds(AutoPopupChain& chain) {
    const auto hasPushAction = [] { return store::PushNotificationHelper::Instance().HasActionData(); };
    chain.Add(AUTO_LB::PUSH_DEEP_LINK, hasPushAction, ExecutePushAction);
    chain.Add(AUTO_LB::FIREBASE_DEEP_LINK, ExecuteDynamicLink);
    chain.Add(AUTO_LB::INTERSTITIAL_AD, TryToShowInterstitial);
}

}  // namespace

// The order of these calls does not decide which pop-up comes first, since the chain follows the
// configured list and looks rules up by kind. Adding a kind again replaces its earlier rule.
void AddScreenPopups(AutoPopupChain& chain, QQuickItem* rewardBtn) {
    AddRewards(chain, rewardBtn);
    AddPrompts(chain);
    AddLinksAndAds(chain);
}

}  // namespace tessel::lobby
