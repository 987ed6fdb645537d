/*
 * Shows one card pack and lets the player select or buy it. UpdateButtonState is the centre:
 * loading, activation, deck changes, variable updates and the end of the countdown all lead there,
 * and it works out label, icon and button state afresh from the account and the current deck. A
 * click then acts on that state, calling the select handler or opening the shared exchange
 * popover.
 */
#include "store/pack_selection/CardPackSelectionItem.h"

#include "app/GameManager.h"
#include "app/localization/Localization.h"
#include "app/utils/DateUtils.h"
#include "app/vocabulary/VariableNames.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"
#include "store/packs/CardPackController.h"

namespace tessel::store {

void CardPackSelectionItem::OnCreated() {
    packTimer.SetOnElapsed(
        [this](Timer&) { remainingTimeText->SetText(DateUtils::ToStringDayOrHHMMSS(packTimer.ToTimeSpan())); });
    // When the owned time runs out the state is worked out again, which can turn the button to
    // BUY.
    packTimer.SetOnTimeOver([this](Timer&) { UpdateButtonState(); });
}

void CardPackSelectionItem::OnActivated() {
    listening.Add(GameManager::CardPackController()->OnCardDeckProgressComplete, this,
                  &CardPackSelectionItem::UpdateButtonState);
    listening.Add(SFSObserver::Instance().OnUserVariablesUpdate, this, &CardPackSelectionItem::OnUserVariablesUpdate);
    UpdateButtonState();
}

void CardPackSelectionItem::OnDeactivated() {
    // Activation calls UpdateButtonState, which starts the countdown again from the account's
    // remaining time.
    packTimer.Stop();
    if (exchangePopover) exchangePopover->Hide();
    listening.Clear();
}

void CardPackSelectionItem::Load(const CardPackPtr& pack, SelectHandler onSelect, ExchangePopover* popover,
                                 QQuickItem* popoverPosition) {
    cardPack = pack;
    onSelectBtnClicked = std::move(onSelect);
    exchangePopover = popover;
    defaultPopoverPosition = popoverPosition;
    setObjectName("Pack" + QString::number(pack->DbId()));
    // A local pack has its picture among the resources, chosen by the current game type; others
    // load theirs from a URL.
    gifImage->SetAssetUrl(pack->IsLocalPack() ? GifImage::RESOURCE_PREFIX + DefaultHighlightPath()
                                              : pack->HighLightUrl());
    UpdateButtonState();
}

QString CardPackSelectionItem::DefaultHighlightPath() const {
    return defaultHighlightPaths.value(EnumName(CardPackController::CurrentGameType())).toString();
}

bool CardPackSelectionItem::IsSelected() const {
    return GameManager::CardPackController()->CurrentDeck()->cardPackId == cardPack->DbId();
}

void CardPackSelectionItem::OnUserVariablesUpdate(const UserVariableUpdateViewModel& update) {
    // Changes to the player's own variables count whatever they are; those of others only if they
    // touch the special card packs.
    if (update.IsMine() || update.changedVars.contains(UserVariableNames::SPECIAL_CARD_PACKS)) UpdateButtonState();
}

void CardPackSelectionItem::UpdateButtonState() {
    const auto account = GameManager::Account();
    // Stopped before the early return, so the countdown of an earlier pack cannot go on writing to
    // the label.
    packTimer.Stop();
    if (!cardPack || !account) return;

    const qint64 ownedMs = account->GetProductRemainingTime(PRODUCT_TYPES::SPECIAL_CARD, cardPack->DbId());
    // A free pack shows the fixed text and starts no countdown, even if it has owned time left.
    if (cardPack->IsFree()) {
        remainingTimeText->SetMarkup(Localization::GetText("FREE"));
    } else if (ownedMs > 0) {
        packTimer.Start(double(ownedMs));
    }
    const bool mustBuy = cardPack->UserMustPurchase();
    Scene::SetActive(remainingTimeText->parentItem(), !mustBuy);
    Scene::SetActive(selectedIcon, IsSelected());
    // BUY wins over SELECTED, so a current pack that must be bought again shows BUY.
    btnStateUpdater->SetState(mustBuy        ? BUTTON_STATES::BUY
                              : IsSelected() ? BUTTON_STATES::SELECTED
                                             : BUTTON_STATES::SELECT);
}

void CardPackSelectionItem::OnBtnClicked() {
    const auto state = BUTTON_STATES(btnStateUpdater->State());
    if (state == BUTTON_STATES::BUY) return OpenExchangePopover();
    // Asks again whether the pack is selected, as the stored state may be older than the current
    // deck.
    if (state == BUTTON_STATES::SELECT && !IsSelected()) onSelectBtnClicked(*this);
}

void CardPackSelectionItem::OpenExchangePopover() {
    // CardPackController selects this pack by itself once the account's packs contain it.
    GameManager::CardPackController()->BuyingCardPack = cardPack;
    TesselExchangeButtonGroup::Args offer(PRODUCT_TYPES::SPECIAL_CARD, cardPack->Durations(), STORE_PATHS::CARD_PACK);
    offer.Id = cardPack->DbId();
    const ExchangePopover::PositionArgs place{Scene::WorldPosition(defaultPopoverPosition),
                                              ExchangePopover::POPOVER_DIRECTION::MIDDLE, false};
    exchangePopover->SetPopover(offer, place);
    exchangePopover->Show();
}

}  // namespace tessel::store
