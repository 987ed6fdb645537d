/*
 * Opens a chest after a watched video and then shows its contents on the claim screen. The
 * finished video sends the request, and the answer reveals the rewards and enables the claim
 * button. Both the button and any other way of leaving end in Claim, with needClaimAnim making
 * sure it runs once per chest.
 */
#include "rewards/bonuses/LuckyChestMenu.h"

#include "app/GameManager.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/lucky_chest/LuckyChestMessages.h"
#include "rewards/reward_claim/RewardClaimMenu.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::rewards {

void LuckyChestMenu::OnCreated() {
    claimBtn->OnClick.AddListener(this, &LuckyChestMenu::OnClaimRewardBtnClicked);
}

void LuckyChestMenu::OnAfterShow(Callback onComplete, const std::any& param) {
    BaseOfMenu::OnAfterShow(std::move(onComplete), param);
    isShown = true;
    SFSObserver::Instance().OnClaimLuckyChest.AddListener(this, &LuckyChestMenu::OnChestOpened);
    rewardedVideoBtn->OnVideoCompleted.AddListener(this, &LuckyChestMenu::OnVideoWatched);
    // Taken before the chest is opened, so that the claim screen can start from the balance
    // without the reward.
    claimMenuStartChip = GameManager::Account()->Chip();
    collectAnimator->SetBool(animatorBoolName, true);
    SetIsClosedChest(true);
    // Forgets the previous chest; an empty value means that nothing has been opened in this
    // showing.
    needClaimAnim.reset();
    Scene::SetActive(rewardedVideoBtn, true);
    SetShowsClaim(false);
}

void LuckyChestMenu::OnVideoWatched() {
    LuckyChestRequest().Send();
    Scene::SetActive(rewardedVideoBtn, false);
    SetShowsClaim(true);
    // The button is visible but locked until OnChestOpened, since there are no rewards to show
    // before the answer.
    claimBtn->SetInteractable(false);
}

void LuckyChestMenu::OnChestOpened(const LuckyChestResponse& answer) {
    rewardsTxt->SetMarkup(ProductItemUtils::ToStringProductGroup(answer.rewards));
    collectAnimator->SetBool(animatorBoolName, false);
    SetIsClosedChest(false);
    claimBtn->SetInteractable(true);
    needClaimAnim = true;
}

void LuckyChestMenu::OnClaimRewardBtnClicked() {
    // Cleared before leaving, or OnAfterHide would open the claim screen a second time.
    needClaimAnim = false;
    ReturnPreviousMenu();
    Claim();
}

void LuckyChestMenu::Claim() {
    // Nothing is sent: the server credited the chest when it answered.
    MenuManager::NavigateTo(Menus::RewardClaim,
                            RewardClaimMenu::Args(GameManager::Account()->LuckyChest().rewards, claimMenuStartChip,
                                                  std::nullopt, COLLECT_UI_TYPES::NONE));
}

void LuckyChestMenu::OnBeforeHide(Answer onComplete) {
    BaseOfMenu::OnBeforeHide(std::move(onComplete));
    // The exchange makes the removal run once per showing, and skips it if the menu was hidden
    // without reaching OnAfterShow.
    if (!std::exchange(isShown, false) || GameManager::IsApplicationQuit()) return;
    SFSObserver::Instance().OnClaimLuckyChest.RemoveListener(this, &LuckyChestMenu::OnChestOpened);
    rewardedVideoBtn->OnVideoCompleted.RemoveListener(this, &LuckyChestMenu::OnVideoWatched);
}

void LuckyChestMenu::OnAfterHide(Callback onComplete) {
    // The base class finishes hiding before the claim screen is opened.
    BaseOfMenu::OnAfterHide(std::move(onComplete));
    // Leaving never loses an opened chest.
    if (needClaimAnim == true) {
        needClaimAnim = false;
        Claim();
    }
}

}  // namespace tessel::rewards
