/*
 * Lists a seat's discards in a recycling list and draws each tile from the current card pack. The
 * popover stores the ids even while hidden and builds rows only on screen; OnShow catches up with
 * what changed meanwhile. Each item redraws itself when a card pack finishes loading.
 */
#include "games/okey/popovers/DiscardedTilesPopover.h"

#include "app/GameManager.h"
#include "games/okey/table/OkeyGame.h"
#include "store/packs/CardPackController.h"

namespace tessel::okey {

void DiscardedTilesItem::SetCard(int cardId) {
    id = cardId;
    OnCardDeckUpdated(true);
}

void DiscardedTilesItem::OnActivated() {
    // Listens only while active, as OnDeactivated clears the subscription; SetCard draws the
    // sprite directly in any case.
    listening.Add(GameManager::CardPackController()->OnCardDeckProgressComplete, this,
                  &DiscardedTilesItem::OnCardDeckUpdated);
}

void DiscardedTilesItem::OnCardDeckUpdated(bool success) {
    if (success) image->SetOverrideSprite(GameManager::CardPackController()->GetCardSprite(id));
}

void DiscardedTilesPopover::SetDiscardedCards(std::vector<int> ids) {
    discardedCards = std::move(ids);
    if (IsOnScreen()) SetupScroll();
}

void DiscardedTilesPopover::OnCreated() {
    // At 101 a shown list changes its rows when its pile moves between its places.
    connect(infinityScrollView, &RecyclingList::rowSizeChanged, this, &DiscardedTilesPopover::OnRowsChanged);
    connect(infinityScrollView, &RecyclingList::columnsChanged, this, &DiscardedTilesPopover::OnRowsChanged);
}

void DiscardedTilesPopover::OnRowsChanged() {
    if (IsOnScreen()) SetupScroll();
}

void DiscardedTilesPopover::SetupScroll() {
    // The row count is fixed here and Reload indexes discardedCards by it, so a visible list must
    // be set up again whenever the ids change.
    infinityScrollView->Setup<DiscardedTilesItem>(std::ssize(discardedCards),
                                                  std::bind_front(&DiscardedTilesPopover::Reload, this));
}

void DiscardedTilesPopover::Reload(int index, DiscardedTilesItem& item) const {
    const int id = discardedCards.at(index);
    const OkeyGame* game = OkeyGame::Current();
    // A tile that counts as the okey for the game's special id is shown as a card back; without a
    // current game the id is drawn as it is.
    item.SetCard(game && Tile::IsOkey(id, game->SpecialId()) ? CardActor::CARD_BACK : id);
}

}  // namespace tessel::okey
