/*
 * Binds one offer to a row and keeps the row's look in step with the time the account has left on
 * that product. SetData stores its own copy of the offer, fills in the title and pictures, then
 * leaves the changing part to UpdateUI. UpdateUI runs again on activation, when the countdown ends
 * and after a matching exchange, and derives ownership from the account each time.
 */
#include "ui/premium/BaseOfPremiumFeatureItem.h"

#include "app/GameManager.h"
#include "app/utils/DateUtils.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/products/ProductExchange.h"
#include "store/exchange/ExchangeController.h"
#include "ui/sprites/UICommonSprites.h"

namespace tessel {

void BaseOfPremiumFeatureItem::OnCreated() {
    timer.SetOnElapsed(
        [this](Timer&) { remainingTimeText->SetText(DateUtils::ToStringDayOrHHMMSS(timer.ToTimeSpan())); });
    timer.SetOnTimeOver([this](Timer&) { UpdateUI(); });
}

void BaseOfPremiumFeatureItem::OnActivated() {
    SFSObserver::Instance().OnProductExchange.AddListener(this, &BaseOfPremiumFeatureItem::OnExchangeProduct);
    // Activation can come before SetData, when there is no offer to show yet.
    if (exchangeViewModel) UpdateUI();
}

void BaseOfPremiumFeatureItem::OnDeactivated() {
    SFSObserver::Instance().OnProductExchange.RemoveListener(this, &BaseOfPremiumFeatureItem::OnExchangeProduct);
    timer.Stop();
}

void BaseOfPremiumFeatureItem::SetData(const ProductExchangeViewModel& offer) {
    exchangeViewModel = std::make_shared<ProductExchangeViewModel>(offer);
    const PRODUCT_TYPES type = exchangeViewModel->ProductType();
    titleText->SetKeyAndParams(BaseOfTitleKey() + EnumName(type), {});
    if (iconImageGroup) iconImageGroup->SetState(int(type));
    const UICommonSprites* sprites = GameManager::UiCommonSprites();
    if (productIcon && sprites) productIcon->SetSprite(sprites->GetProductSprite(type));
    UpdateUI();
}

void BaseOfPremiumFeatureItem::UpdateUI() {
    // Stopped first, so that a row whose product has run out keeps no countdown; only HAVE starts
    // one again.
    timer.Stop();
    const int current = State();
    SetIsOwned(current == HAVE);
    if (itemImageGroup) itemImageGroup->SetState(current);
    if (iconColorGroup) iconColorGroup->SetState(current);
    if (timerStateUpdater) timerStateUpdater->SetState(current);
    if (current == HAVE) timer.Start(double(RemainingTime()));
}

qint64 BaseOfPremiumFeatureItem::RemainingTime() const {
    const auto account = GameManager::Account();
    return account && exchangeViewModel ? account->GetProductRemainingTime(exchangeViewModel->ProductType()) : 0;
}

void BaseOfPremiumFeatureItem::OnExchangeProduct(const ProductExchangeResponse& answer) {
    // The product type comes from the last request, not from the answer, and an exchange of
    // another type leaves this row alone.
    const auto request = store::ExchangeController::LastRequest();
    if (!answer.IsSuccess() || !request || !exchangeViewModel) return;
    if (request->ProductType() == exchangeViewModel->ProductType()) UpdateUI();
}

}  // namespace tessel
