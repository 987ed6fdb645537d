/*
 * Offers scratch cards in two kinds of panel, one priced in chips through a bet stepper and one
 * free after a rewarded video. SetData stores the cards with an action for each index, and the
 * subclass then picks the chosen card. Buying ends in PlayChosen, which runs the action stored for
 * that card. Deactivating a panel empties all of this, so it has to be active when SetData is
 * called and needs a new call after it was put away.
 */
#include "rewards/scratch/BuyableScratchCard.h"

#include "app/GameManager.h"
#include "app/toasts/InGameNotification.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/settings/FeatureSettings.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "ui/utils/ProductStringUtils.h"

namespace tessel::rewards {

namespace {

qint64 AccountChips() {
    return GameManager::Account() ? GameManager::Account()->Chip() : 0;
}

}  // namespace

void BuyableScratchCard::OnCreated() {
    infoBtn->OnClick.AddListener(this, [this] { OnClickInfoButton(!isInfoOpen); });
    if (buyBtn) buyBtn->OnClick.AddListener(this, [this] { OnClickBuyCard(); });
}

// Sorts a copy, lowest probability first, and leaves the card's own order alone. Equal values keep
// their order: 5, 1, 5 becomes 1, 5, 5 with the first 5 still ahead.
std::vector<ScratchAndWinConfigViewModel::Item> BuyableScratchCard::SortedItems(const ScratchCard& card) {
    std::vector<ScratchAndWinConfigViewModel::Item> sorted = card.items;
    std::ranges::stable_sort(sorted, {}, &ScratchAndWinConfigViewModel::Item::itemProbability);
    return sorted;
}

void BuyableScratchCard::SetData(const std::vector<ScratchCard>& scratchCards, ScratchCardAction onClick,
                                 float betPercentage) {
    cards = scratchCards;
    scratchCardsDict.clear();
    for (const ScratchCard& card : cards) {
        // Overwritten on each pass, so the prizes of the last card remain after the loop. The
        // chips panel replaces them in OnBetIndexChange.
        items = SortedItems(card);
        // Copies the action, type and index, because the entry outlives this call. A repeated
        // index replaces the earlier entry.
        scratchCardsDict[card.index] = [onClick, type = CardType(), index = card.index] { onClick(type, index); };
    }
}

void BuyableScratchCard::PlayChosen() {
    if (!currentlyChosenScratchCard) return;
    // Does nothing when the chosen card has no stored action.
    const auto action = scratchCardsDict.find(currentlyChosenScratchCard->index);
    if (action != scratchCardsDict.end()) action->second();
}

void BuyableScratchCard::OnClickInfoButton(bool open) {
    isInfoOpen = open;
    if (open) {
        infinityScrollView->SetColumns(1);
        FillPrizeList();
    }
    animator->SetTrigger(open ? "open" : "close");
}

void BuyableScratchCard::FillPrizeList() {
    infinityScrollView->Setup<InfoRewardItem>(items.size(),
                                              [this](int index, InfoRewardItem& row) { Reload(index, row); });
}

void BuyableScratchCard::Reload(int index, InfoRewardItem& item) {
    // An index outside items leaves the row as it is, for instance when the items were cleared
    // after the list was set up.
    if (index >= 0 && index < int(items.size())) item.SetData(items[index]);
}

void BuyableScratchCard::OnDeactivated() {
    scratchCardsDict.clear();
    currentlyChosenScratchCard.reset();
    items.clear();
    cards.clear();
}

void BuyableScratchCardChips::OnActivated() {
    // Paired with the removal in OnDeactivated, so switching the panel on again does not add the
    // listener twice.
    betController->OnBetIndexChange.AddListener(this, &BuyableScratchCardChips::OnBetIndexChange);
}

void BuyableScratchCardChips::OnDeactivated() {
    BuyableScratchCard::OnDeactivated();
    betController->OnBetIndexChange.RemoveListener(this, &BuyableScratchCardChips::OnBetIndexChange);
}

void BuyableScratchCardChips::SetData(const std::vector<ScratchCard>& scratchCards, ScratchCardAction onClick,
                                      float betPercentage) {
    BuyableScratchCard::SetData(scratchCards, std::move(onClick), betPercentage);
    std::vector<qint64> prices;
    // Follows the order of cards, so the stepper's index fits both lists.
    for (const ScratchCard& card : cards) prices.push_back(card.betReward);
    // With 10,000 chips and a betPercentage of 0.05 the second argument is 500.
    betController->SetBetAmounts(prices, double(AccountChips()) * betPercentage);
    // Called directly so that a card is chosen before SetData returns, since ScratchAndWinMenu
    // checks ChosenCard right afterwards. Without prices the amount is 0 and no card is found.
    OnBetIndexChange(betController->CurrentIndex(), prices.empty() ? 0 : prices[betController->CurrentIndex()]);
}

void BuyableScratchCardChips::OnBetIndexChange(int, qint64 amount) {
    // Looks the card up by price, not by index, so the first of two cards with the same price is
    // taken. An unknown price keeps the earlier choice.
    const auto card = std::ranges::find(cards, amount, &ScratchCard::betReward);
    if (card == cards.end()) return;
    currentlyChosenScratchCard = *card;
    items = SortedItems(*card);
    // A closed list needs no refill, because opening it fills it.
    if (isInfoOpen) FillPrizeList();
    UpdateButtons();
}

void BuyableScratchCardChips::UpdateButtons() {
    if (!currentlyChosenScratchCard) return;
    buyButtonText->SetText(ProductStringUtils::ChipToString(currentlyChosenScratchCard->betReward));
    // A balance equal to the price is enough: 500 chips can pay for a 500 chip card.
    buttonState->SetState(AccountChips() >= currentlyChosenScratchCard->betReward ? 1 : 0);
}

bool BuyableScratchCardRewarded::IsActivatable() const {
    const auto settings = GameManager::OnlineGameSettings();
    // Without online settings the panel counts as not activatable.
    return settings && settings->AdConfigs().RewardedVideoEnable();
}

void BuyableScratchCardRewarded::OnActivated() {
    rewardedVideoBtn->OnVideoCompleted.AddListener(this, &BuyableScratchCardRewarded::RewardedCompleted);
    // Both signals lead to one handler, which tells them apart by IsCompleted.
    rewardedVideoBtn->OnVideoFailed.AddListener(this, &BuyableScratchCardRewarded::RewardedCompleted);
}

void BuyableScratchCardRewarded::OnDeactivated() {
    BuyableScratchCard::OnDeactivated();
    rewardedVideoBtn->OnVideoCompleted.RemoveListener(this, &BuyableScratchCardRewarded::RewardedCompleted);
    rewardedVideoBtn->OnVideoFailed.RemoveListener(this, &BuyableScratchCardRewarded::RewardedCompleted);
}

void BuyableScratchCardRewarded::SetData(const std::vector<ScratchCard>& scratchCards, ScratchCardAction onClick,
                                         float betPercentage) {
    BuyableScratchCard::SetData(scratchCards, std::move(onClick), betPercentage);
    // Only a card with a price of 0 is chosen here. If there is none, ScratchAndWinMenu switches
    // the panel off.
    const auto free = std::ranges::find(cards, qint64(0), &ScratchCard::betReward);
    if (free != cards.end()) currentlyChosenScratchCard = *free;
}

void BuyableScratchCardRewarded::OnClickBuyCard() {
    rewardedVideoBtn->OnWatchRewardClicked();
}

void BuyableScratchCardRewarded::RewardedCompleted(const store::RewardedVideoShowCompleteArgs& args) {
    if (!args.IsCompleted) return InGameNotification::AddWithLocalization("SHOW_AD.FAILED");
    PlayChosen();
}

}  // namespace tessel::rewards
