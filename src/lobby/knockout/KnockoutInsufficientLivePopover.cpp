/*
 * Runs the popover for an entry that is out of lives, offering a priced life, a fresh start and a
 * countdown. Each showing reads the entry and the configuration anew, and hides again if either is
 * absent. A product exchange answer, the countdown's end or the start over button closes it.
 */
#include "lobby/knockout/KnockoutInsufficientLivePopover.h"

#include "app/GameManager.h"
#include "app/localization/Localization.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/account/KnockOutUserVariables.h"
#include "protocol/knockout/KnockoutMessages.h"
#include "protocol/products/ProductExchange.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "protocol/settings/KnockoutConfigViewModel.h"
#include "store/exchange/TesselExchangeButton.h"

namespace tessel::lobby {

namespace {

/// The price of a life at the entry's stage and fee, when the configuration has one.
std::optional<qint64> LifePrice(const KnockoutConfigViewModel& config, const KnockOutUserVariables& entry) {
    // Fee first, then stage: BetIndex 1 and KnockoutIndex 2 read the third price of the second
    // bet. Both indexes are checked, because the entry and the configuration are separate data and
    // need not match in length.
    const auto& bets = config.KnockoutBets();
    if (entry.BetIndex() < 0 || entry.BetIndex() >= std::ssize(bets)) return {};
    const auto& prices = bets[size_t(entry.BetIndex())].exchangeAmounts;
    if (entry.KnockoutIndex() < 0 || entry.KnockoutIndex() >= std::ssize(prices)) return {};
    return prices[size_t(entry.KnockoutIndex())];
}

}  // namespace

KnockoutInsufficientLivePopover::KnockoutInsufficientLivePopover()
    : closeTimer([this](Timer& left) { timerText->SetText(left.ToStringDDMM()); }, [this](Timer&) { Hide(); }) {}

void KnockoutInsufficientLivePopover::OnCreated() {
    startOverBtn->OnClick.AddListener(this, &KnockoutInsufficientLivePopover::OnStartOverBtnClicked);
}

void KnockoutInsufficientLivePopover::OnShow() {
    listening.Add(SFSObserver::Instance().OnProductExchange, this, &KnockoutInsufficientLivePopover::OnProductExchange);
    const auto account = GameManager::Account();
    const auto settings = GameManager::OnlineGameSettings();
    if (!account || !account->Knockout() || !settings) return Hide();

    const KnockOutUserVariables& entry = *account->Knockout();
    const KnockoutConfigViewModel& config = settings->KnockoutConfig();
    // Without a price for this stage there is no life to offer.
    const std::optional<qint64> price = LifePrice(config, entry);
    // Only the purchase is hidden without a price, so starting over stays possible.
    button->SetActive(price.has_value());
    if (price) {
        button->Load(ProductExchangeRequest(PRODUCT_TYPES::KNOCKOUT_HEALTH, 0), *price,
                     STORE_PATHS::KNOCKOUT_INSUFFICIENT_LIVE,
                     Localization::GetText("KNOCKOUT.INSUFFICIENT_LIVE.CONTINUE"));
    }
    closeTimer.Stop();
    // Whichever ends first closes the popover: with 90 seconds left to buy and 40 seconds left of
    // the tournament, it runs for 40.
    closeTimer.Start(double(std::min(entry.BuyHealthUntil().RemainingTime(), config.RemainingTime().RemainingTime())));
    buttonsCanvasGroup->SetInteractable(!account->IsWaitingDeleteKnockout());
}

void KnockoutInsufficientLivePopover::OnHide() {
    listening.Clear();
    closeTimer.Stop();
}

void KnockoutInsufficientLivePopover::OnStartOverBtnClicked() {
    const auto settings = GameManager::OnlineGameSettings();
    // The request names the configured tournament, so without settings nothing is sent and the
    // popover just closes.
    if (settings) DeleteKnockoutRequest(settings->KnockoutConfig().KnockoutId()).Send();
    Hide();
}

}  // namespace tessel::lobby
