/*
 * Explains a shortage and watches for its end. Show picks the tab and subscribes only to the event
 * that can settle it: the player's coin changes for chips, product exchanges for private-table
 * access. Either handler calls Hide, and OnHide drops the subscription. The chip tab compares the
 * balance with the amount last given to SetMinBetAmount, so the owner sets that before showing the
 * tab.
 */
#include "lobby/room_selection/InsufficientPopover.h"

#include "app/GameManager.h"
#include "app/utils/StringUtils.h"
#include "app/vocabulary/VariableNames.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/products/ProductExchange.h"
#include "store/exchange/ExchangePopover.h"

namespace tessel::lobby {

void InsufficientPopover::SetMinBetAmount(qint64 amount) {
    // The number is kept beside its text because UpdateBalance compares against it later; setting
    // it does not compare by itself.
    minBetAmount = amount;
    minBetAmountText->SetText(StringUtils::ToDotNumber(amount));
}

void InsufficientPopover::LoadPrivateTableOffer() {
    exchangePopover->SetPopover({PRODUCT_TYPES::PRIVATE_TABLE, STORE_PATHS::ROOM_SELECTION_LOGE_FEATURE});
}

void InsufficientPopover::Show(TABS tab) {
    SFSObserver& hub = SFSObserver::Instance();
    if (tab == TABS::INSUFFICIENT_CHIP) {
        listening.Add(hub.OnUserVariablesUpdate, this, &InsufficientPopover::OnUserVariablesUpdate);
        UpdateBalance();
    } else {
        listening.Add(hub.OnProductExchange, this, &InsufficientPopover::OnProductExchange);
    }
    Scene::SetActive(closeFilter, true);
    stateUpdater->SetState(tab);
    BaseOfPopover::Show();
}

void InsufficientPopover::UpdateBalance() {
    const qint64 chips = GameManager::Account()->Chip();
    // The balance text is refreshed even when the chips still fall short, so the player sees each
    // gain. With a need of 5000, a change to 4000 only updates the text, while one to 5000 also
    // hides the box.
    balanceText->SetText(StringUtils::ToDotNumber(chips));
    // The pages let a balance equal to the need play, so the box that says the chips fall short goes then too.
    if (minBetAmount <= chips) Hide();
}

void InsufficientPopover::OnUserVariablesUpdate(const UserVariableUpdateViewModel& update) {
    if (update.IsMyChangeOf(UserVariableNames::COIN)) UpdateBalance();
}

void InsufficientPopover::OnProductExchange(const ProductExchangeResponse& exchange) {
    // A failed exchange leaves the offer open.
    if (exchange.IsSuccess()) Hide();
}

}  // namespace tessel::lobby
