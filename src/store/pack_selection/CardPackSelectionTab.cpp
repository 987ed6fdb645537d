/*
 * Fills a list with the packs of the game settings, in an order fixed when the page is shown.
 * GetItem creates or reuses an item for each index, and a selection goes through SelectCardPack to
 * CardPackController. The list is locked from that moment until the controller reports that the
 * deck change is complete.
 */
#include "store/pack_selection/CardPackSelectionTab.h"

#include "app/GameManager.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "store/packs/CardPackController.h"

namespace tessel::store {
namespace {

/// The player's pack first, then the longest owned, then the free ones.
std::vector<CardPackPtr> SortedPacks() {
    const auto settings = GameManager::OnlineGameSettings();
    const auto account = GameManager::Account();
    if (!settings || !account) return {};

    std::vector<CardPackPtr> packs = settings->CardPacks();
    const int lastPackId = GameManager::CardPackController()->LastPackId();
    std::map<CardPackPtr, std::tuple<bool, qint64, bool>> keys;
    for (const CardPackPtr& pack : packs) {
        const qint64 ownedMs = account->GetProductRemainingTime(PRODUCT_TYPES::SPECIAL_CARD, pack->DbId());
        // Keys are taken once before sorting, so a remaining time that runs down cannot change
        // between two comparisons.
        keys[pack] = {pack->DbId() == lastPackId, ownedMs, pack->IsFree()};
    }
    // With greater, true comes before false. The last pack leads even with 0 ms left, a pack with
    // 5000 ms comes before one with 3000, and equal keys keep the settings' order.
    std::ranges::stable_sort(packs, std::greater(), [&](const CardPackPtr& pack) { return keys[pack]; });
    return packs;
}

}  // namespace

void CardPackSelectionTab::OnShow() {
    CardPackController* controller = GameManager::CardPackController();
    // Must come before Show, as ItemCount and GetItem answer from cardPacks.
    cardPacks = SortedPacks();
    performedItemList->Show();
    controller->OnCardDeckProgressComplete.AddListener(this, &CardPackSelectionTab::OnCardDeckProgressComplete);
    // A deck change may already be running when the page opens.
    performedItemList->SetInteractable(!controller->IsChangeDeckInProgress());
}

void CardPackSelectionTab::OnHide() {
    if (GameManager::IsApplicationQuit()) return;
    performedItemList->Clear();
    items.clear();
    cardPacks.clear();
    GameManager::CardPackController()->OnCardDeckProgressComplete.RemoveListener(
        this, &CardPackSelectionTab::OnCardDeckProgressComplete);
}

QQuickItem* CardPackSelectionTab::GetItem(int index) {
    // Asking for index 4 first makes five entries, with 0 to 3 still null.
    if (index >= items.size()) items.resize(index + 1);
    if (!items[index])
        items[index] = Instantiate<CardPackSelectionItem>(cardPackTemplate, performedItemList->Content());
    items[index]->Load(cardPacks.at(index), std::bind_front(&CardPackSelectionTab::SelectCardPack, this),
                       exchangePopover, defaultPopoverPosition);
    return items[index];
}

void CardPackSelectionTab::SelectCardPack(const CardPackSelectionItem& item) {
    // Locks before the call, because a cached pack completes inside SetCardPack. The other order
    // would lock the list after it had been unlocked.
    performedItemList->SetInteractable(false);
    GameManager::CardPackController()->SetCardPack(item.CardPack());
}

}  // namespace tessel::store
