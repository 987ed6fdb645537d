/*
 * Sells and runs spins of the special wheel. UpdatePage first settles whether the store is loaded
 * and has the wheel's product; without both, the page never reaches READY or Initialize. A press
 * in the BUY state starts a purchase, and the credited spin comes back as a user variable in
 * OnBoughtSpin, which turns the button to SPIN. The answer to a run request goes to the base
 * class, and when the disc stops ShowPrize opens the claim menu from the stored `response`.
 */
#include "rewards/fortune_wheel/SpecialWheelTabItem.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "app/toasts/InGameNotification.h"
#include "lobby/main_menu/MainMenu.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/products/MarketSettingsViewModel.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "rewards/fortune_wheel/DisplayChancePopover.h"
#include "rewards/fortune_wheel/FortuneWheelMenu.h"
#include "rewards/reward_claim/RewardClaimMenu.h"
#include "store/purchases/IAPManager.h"
#include "store/purchases/IAPManagerHelper.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::rewards {
namespace {

// An empty id means that nothing is offered for this wheel, which UpdatePage turns into
// NO_PRODUCT.
QString SpecialProductId() {
    const auto product =
        GameManager::OnlineGameSettings()->MarketSettings().GetProduct(PRODUCT_PLACES::IAP_FORTUNE_WHEEL);
    return product ? product->ProductId() : QString();
}

}  // namespace

void SpecialWheelTabItem::OnCreated() {
    BaseOfWheelTabItem::OnCreated();
    spinBtn->OnClick.AddListener(this, &SpecialWheelTabItem::OnSpinBtnClicked);
    infoBtn->OnClick.AddListener(this, &SpecialWheelTabItem::OnInfoBtnClicked);
    retryBtn->OnClick.AddListener(this, &SpecialWheelTabItem::OnRetryButtonClicked);
    // The prize opens by itself when the spin ends; unlike the free wheel, this tab has no claim
    // button to press first.
    onSpinComplete = [this] { ShowPrize(); };
}

FortuneWheelItems SpecialWheelTabItem::ItemData() const {
    return GameManager::OnlineGameSettings()->SpecialWheel().Items();
}

qint64 SpecialWheelTabItem::RemainingTime() const {
    return GameManager::Account()->SpecialWheelNextSpin().RemainingTime();
}

bool SpecialWheelTabItem::HasWheel() const {
    return GameManager::Account()->HasSpecialWheel();
}

void SpecialWheelTabItem::OnShow() {
    BaseOfWheelTabItem::OnShow();
    // The balances are noted on showing, before any purchase or spin on this page, and ShowPrize
    // hands them to the claim menu as its starting values.
    startChip = GameManager::Account()->Chip();
    startTesselMoney = GameManager::Account()->TesselMoney();
    SFSObserver::Instance().OnUserVariablesUpdate.AddListener(this, &SpecialWheelTabItem::OnBoughtSpin);
    SFSObserver::Instance().OnRunSpecialFortuneWheel.AddListener(this, &SpecialWheelTabItem::OnAnswer);
    store::IAPManager::Instance().OnLoadStoreCompleteEvent.AddListener(this, &SpecialWheelTabItem::OnStoreLoaded);
    // Passing true lets the page start loading the store itself. The store listener is already in
    // place, so the end of that load is heard.
    UpdatePage(true);
    if (auto* lobby = MenuManager::GetMenu<lobby::MainMenu>(Menus::MainLobby)) lobby->PassSpecialWheelAutoLBCheck();
}

void SpecialWheelTabItem::OnHide() {
    if (GameManager::IsApplicationQuit()) return;
    SFSObserver::Instance().OnUserVariablesUpdate.RemoveListener(this, &SpecialWheelTabItem::OnBoughtSpin);
    SFSObserver::Instance().OnRunSpecialFortuneWheel.RemoveListener(this, &SpecialWheelTabItem::OnAnswer);
    store::IAPManager::Instance().OnLoadStoreCompleteEvent.RemoveListener(this, &SpecialWheelTabItem::OnStoreLoaded);
    AudioManager::SetDefaultMusic();
    BaseOfWheelTabItem::OnHide();
}

void SpecialWheelTabItem::UpdatePage(bool autoLoad) {
    store::IAPManager& store = store::IAPManager::Instance();
    if (store.IsStoreLoaded()) {
        productId = SpecialProductId();
        if (productId.isEmpty() || !store.GetProductByProductId(productId))
            return SetStoreState(int(STORE_STATE::NO_PRODUCT));
        SetStoreState(int(STORE_STATE::READY));
        AudioManager::SetMusic(SOUNDS::WHEEL_AMBIENT);
        return Initialize();
    }
    // Reached from OnStoreLoaded, this means that a load has ended without a loaded store. Failing
    // here, instead of loading again, keeps a broken store from looping; the retry button passes
    // true and so gets past this line.
    if (!autoLoad && !store.IsStoreLoadInProgress()) return SetStoreState(int(STORE_STATE::FAILED));
    SetStoreState(int(STORE_STATE::LOADING));
    store.Load(false);
}

void SpecialWheelTabItem::UpdateSpinButton() {
    if (!HasWheel()) return SetSpinButton(SPIN_BTN_STATE::WAIT_TIME);
    // A spin already paid for comes before the offer to buy, so the player is not asked to pay
    // again while one is left.
    if (GameManager::Account()->FortuneWheelIAP() > 0) return SetSpinButton(SPIN_BTN_STATE::SPIN);
    SetSpinButton(SPIN_BTN_STATE::BUY);
    // The price comes from the store's product; if that is not found, the label keeps its old
    // text.
    if (const auto product = store::IAPManager::Instance().GetProductByProductId(productId)) {
        priceText->SetText(product->FormatedPrice);
    }
    if (const auto* wheel = MenuManager::GetMenu<FortuneWheelMenu>(Menus::FortuneWheel)) {
        store::IAPManagerHelper::InformOpenStore(wheel->Path());
    }
}

void SpecialWheelTabItem::OnSpinBtnClicked() {
    BaseOfWheelTabItem::OnSpinBtnClicked();
    // This press just starts the purchase. The spin needs another press, after OnBoughtSpin has
    // changed the button.
    if (SpinButton() == SPIN_BTN_STATE::BUY && !productId.isEmpty()) GameManager::IAPHelper()->Purchase(productId);
    if (SpinButton() == SPIN_BTN_STATE::WAIT_TIME) {
        InGameNotification::AddWithLocalizationUnique("WHEEL.TOOLTIP_SPECIAL_WHEEL", SOUNDS::NOTIFICATION_BAR);
    }
}

void SpecialWheelTabItem::OnBoughtSpin(const UserVariableUpdateViewModel& update) {
    // Limited to the BUY state, so that a change of the count during a spin does not reset the
    // button under it.
    if (update.IsMyChangeOf("fortune_wheel_iap") && SpinButton() == SPIN_BTN_STATE::BUY) UpdateSpinButton();
}

void SpecialWheelTabItem::SendRunRequest() {
    RunFortuneWheelIAPRequest().Send();
}

void SpecialWheelTabItem::ShowPrize() {
    const auto winner = response ? response->WinnedItem() : std::nullopt;
    // Without a winning slice no menu opens, and so OnRewardClaimed is not reached from here.
    if (!winner) return;
    RewardClaimMenu::Args args(std::vector{winner->ProductItem()}, startChip, startTesselMoney, COLLECT_UI_TYPES::NONE);
    args.OnAnimComplete = Guarded(this, [this] { OnRewardClaimed(); });
    MenuManager::NavigateTo(Menus::RewardClaim, args, false);
}

void SpecialWheelTabItem::OnRewardClaimed() {
    BaseOfWheelTabItem::OnRewardClaimed();
    MenuManager::ReturnPreviousMenu();
}

void SpecialWheelTabItem::OnInfoBtnClicked() {
    chancesPopover->Show(GameManager::OnlineGameSettings()->SpecialWheel());
}

}  // namespace tessel::rewards
