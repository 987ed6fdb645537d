#pragma once

#include "app/vocabulary/Products.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Label.h"
#include "ui/popovers/BaseOfPopover.h"
#include "ui/states/UIUpdaterByState.h"

namespace tessel {
class ProductExchangeResponse;
class UserVariableUpdateViewModel;
namespace store {
class ExchangePopover;
}
}  // namespace tessel

namespace tessel::lobby {

/// Says what a table still needs, chips or private-table access, and closes by itself once the player has it.
class InsufficientPopover : public BaseOfPopover {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("store/exchange/ExchangePopover.h")
    SCENE_REF(Label, balanceText);
    SCENE_REF(Label, minBetAmountText);
    /// Over TABS.
    SCENE_REF(UIUpdaterByState, stateUpdater);
    SCENE_REF(QQuickItem, closeFilter);
    SCENE_REF(tessel::store::ExchangePopover, exchangePopover);

public:
    enum class TABS { EXCHANGE_POPOVER, INSUFFICIENT_CHIP };

    /// Its owner knows which purchase origin to name.
    SCENE_REF(Button, storeButton);

    void SetMinBetAmount(qint64 amount);
    /// Fills the exchange tab with the prices of private-table access.
    void LoadPrivateTableOffer();
    using BaseOfPopover::Show;
    void Show(TABS tab);

protected:
    void OnHide() override { listening.Clear(); }

private:
    void UpdateBalance();
    void OnUserVariablesUpdate(const UserVariableUpdateViewModel& update);
    void OnProductExchange(const ProductExchangeResponse& exchange);

    qint64 minBetAmount = 0;
    Subscriptions listening;
};

}  // namespace tessel::lobby
