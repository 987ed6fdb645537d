/*
 * Takes the player from a press on the spin button to a claimed prize. A press, or AutoSpin when
 * its wait ends, goes through OnSpinBtnClicked to the base class, and SendRunRequest asks the
 * server for a spin. OnAnswer fills the claim widgets from the answer. The claim button, the video
 * button and a successful share then all end in ClaimReward, which reads the `response` inherited
 * from the base and does nothing while that holds no prize. OnRewardClaimed moves on once the
 * claim menu has finished.
 */
#include "rewards/fortune_wheel/FortuneWheelTabItem.h"

#include <cmath>

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "app/localization/Localization.h"
#include "app/toasts/InGameNotification.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/settings/ClientAppConfigsViewModel.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "rewards/fortune_wheel/FortuneWheelArgs.h"
#include "rewards/reward_claim/RewardClaimMenu.h"
#include "store/keepers/ShareLinkWithFacebookHelper.h"
#include "ui/navigation/MenuManager.h"
#include "ui/sprites/UICommonSprites.h"

namespace tessel::rewards {

// Five at a factor of 1.5 is 7.5 and gives 8, while five at 0.5 is 2.5 and gives 2.
qint64 FortuneWheelTabItem::RaisedValue(qint64 value, float factor) {
    return qint64(std::nearbyint(factor * float(value)));
}

void FortuneWheelTabItem::OnCreated() {
    BaseOfWheelTabItem::OnCreated();
    spinBtn->OnClick.AddListener(this, &FortuneWheelTabItem::OnSpinBtnClicked);
    claimBtn->OnClick.AddListener(this, &FortuneWheelTabItem::OnClaimBtnClicked);
    if (shareBtn) shareBtn->OnClick.AddListener(this, &FortuneWheelTabItem::OnShareBtnClicked);
}

FortuneWheelItems FortuneWheelTabItem::ItemData() const {
    return GameManager::OnlineGameSettings()->FortuneWheel().Items();
}

qint64 FortuneWheelTabItem::RemainingTime() const {
    return GameManager::Account()->FortuneWheelNextSpin().RemainingTime();
}

bool FortuneWheelTabItem::HasWheel() const {
    return GameManager::Account()->HasFortuneWheel();
}

void FortuneWheelTabItem::OnShow() {
    BaseOfWheelTabItem::OnShow();
    Initialize();
    SFSObserver::Instance().OnRunFortuneWheel.AddListener(this, &FortuneWheelTabItem::OnAnswer);
    // The countdown to an automatic spin starts only when a spin is due, and OnHide or
    // SendRunRequest stops it.
    if (HasWheel()) autoSpin = StartCoroutine(AutoSpin());
}

void FortuneWheelTabItem::OnHide() {
    BaseOfWheelTabItem::OnHide();
    autoSpin.Stop();
    if (!GameManager::IsApplicationQuit()) {
        // OnShow adds this listener again on the next show, so it comes off here. While the
        // application quits, the observer is left alone.
        SFSObserver::Instance().OnRunFortuneWheel.RemoveListener(this, &FortuneWheelTabItem::OnAnswer);
    }
}

Routine FortuneWheelTabItem::AutoSpin() {
    co_await WaitSeconds(autoSpinTime);
    OnSpinBtnClicked();
}

void FortuneWheelTabItem::UpdateSpinButton() {
    const auto account = GameManager::Account();
    // A claimed spin is tested first, so the button waits for the server even if the account still
    // reports a wheel.
    if (account->FortuneWheelClaimed()) {
        SetSpinButton(SPIN_BTN_STATE::WAIT_RESPONSE);
    } else {
        SetSpinButton(account->HasFortuneWheel() ? SPIN_BTN_STATE::SPIN : SPIN_BTN_STATE::WAIT_TIME);
    }
    SetIsSpinAvailable(account->HasFortuneWheel());
}

void FortuneWheelTabItem::OnSpinBtnClicked() {
    if (SpinButton() == SPIN_BTN_STATE::WAIT_TIME) {
        InGameNotification::AddWithLocalizationUnique("WHEEL.TOOLTIP", SOUNDS::NOTIFICATION_BAR);
    }
    BaseOfWheelTabItem::OnSpinBtnClicked();
}

// A request makes the pending automatic press pointless; left running, it would press the button
// again later.
void FortuneWheelTabItem::SendRunRequest() {
    autoSpin.Stop();
    RunFortuneWheelFreeRequest().Send();
}

void FortuneWheelTabItem::OnAnswer(const std::shared_ptr<RunFortuneWheelResponse>& answer) {
    // Changed items are loaded before the base handles the answer, because the winning slice
    // belongs to the new set.
    if (answer->IsItemsChanged()) Initialize();
    if (!OnRunFortuneWheelResponse(answer)) return;
    // The winning slice comes by value, so keep it while its product is read.
    const std::optional<FortuneWheelItemModel> slice = answer->WinnedItem();
    const ProductItem& prize = slice->ProductItem();
    claimBtnIcon->SetSprite(UICommonSprites::GetSpriteByProduct(claimIcons, prize.ProductType()));
    claimBtnText->SetMarkup(prize.ToStringProductValue(true, true, true));
    rewardedVideoBtn->SetProp(prize, answer->RewardMultiplier(), Guarded(this, [this] { ClaimReward(true); }));
}

void FortuneWheelTabItem::ClaimReward(bool extra) {
    const auto account = GameManager::Account();
    const auto* spin = dynamic_cast<const RunFortuneWheelResponse*>(response.get());
    if (!spin || !account->HasFortuneWheel() || !spin->WinnedItem()) return;
    // The raised prize is the plain one plus the multiplier's share: with a multiplier of 1, a
    // prize of 1000 is shown as 2000.
    const float factor = extra ? spin->RewardMultiplier() + 1 : 1;
    const std::optional<FortuneWheelItemModel> slice = spin->WinnedItem();
    const ProductItem& won = slice->ProductItem();
    // Marked before the claim menu opens, so that UpdateSpinButton shows the waiting state from
    // here on.
    account->SetFortuneWheelClaimed(true);
    SetUIStatus(false);
    RewardClaimMenu::Args args(ProductItem(won.ProductType(), RaisedValue(won.Value(), factor)), account->Chip());
    // The request carries just the flag, not the amount computed above. It captures no tab, so it
    // does not depend on this one staying alive.
    args.OnClaim = [extra] { ClaimFortuneWheelRequest(extra).Send(); };
    args.OnAnimComplete = Guarded(this, [this] { OnRewardClaimed(); });
    MenuManager::NavigateTo(Menus::RewardClaim, args, false);
}

void FortuneWheelTabItem::OnShareBtnClicked() {
    const QString link = GameManager::OnlineGameSettings()->AppConfigs().ShareURL();
    MenuManager::Loading(true);
    const Lifeline tab(this);
    try {
        store::ShareLinkWithFacebookHelper::Share(link, Localization::GetText("FB_SHARE_TITLE"),
                                                  Localization::GetText("FB_SHARE_DESCRIPTION"),
                                                  [this, tab](const FBBridgeShareResponse& answer) {
                                                      // The loading screen closes before the lifeline
                                                      // check, so it goes away even if the tab was
                                                      // destroyed during the share.
                                                      MenuManager::Loading(false);
                                                      if (!tab.IsAlive()) return;
                                                      if (!answer.Cancelled() && answer.IsSuccess()) ClaimReward(true);
                                                  });
    } catch (...) {
        // If Share throws, the loading screen opened above is closed here before the exception
        // travels on.
        MenuManager::Loading(false);
        throw;
    }
}

void FortuneWheelTabItem::OnRewardClaimed() {
    BaseOfWheelTabItem::OnRewardClaimed();
    WriteBalances();
    UpdateSpinButton();
    const bool specialOnSale = GameManager::OnlineGameSettings()->SpecialWheelAvailable();
    // With the special wheel on sale and this menu still showing, the player is led to that tab
    // instead of leaving the menu.
    if (specialOnSale && MenuManager::IsMenuShowing(Menus::FortuneWheel)) {
        return tabManager->SetCurrentTabIndex(int(FORTUNE_WHEEL_TYPE::SPECIAL));
    }
    MenuManager::ReturnPreviousMenu();
}

}  // namespace tessel::rewards
