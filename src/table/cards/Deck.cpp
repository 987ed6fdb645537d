/*
 * Keeps the cards of a group in order and has a sorter move them. Every Sort overload ends in
 * LayOut, which settles the parents first, then starts the moves, then fixes the drawing order.
 * Adding and removing reapply the suit ordering, but only adding can trigger a layout.
 */
#include "table/cards/Deck.h"

#include "app/logging/Logger.h"
#include "protocol/table/CardLists.h"

namespace tessel {

void Deck::Add(CardActor* card, int playerId, bool isSort) {
    // The id is set first because the call below may lay the cards out at once, and
    // PointCardSorter picks the spot by it. A card already in the deck gets the new id too.
    card->UsedPlayerId = playerId;
    Add(card, isSort);
}

void Deck::Add(CardActor* card, bool isSort) {
    card->CanPlay = CanPlay;
    card->SetIsRaycastable(IsRaycastable);
    card->MoveUpOnSelected = MoveUpOnSelected;
    // A repeated add ends here, so it starts no layout even when isSort is true.
    if (items.contains(card)) return;

    items.append(card);
    SetParent(false);
    items = Ordered(items);
    if (isSort) Sort(false);
}

bool Deck::Remove(CardActor* card) {
    // A card that is not in the deck is left untouched, and the sorter is not told.
    if (!items.removeOne(card)) return false;
    card->SetIsRaycastable(false);
    card->SetHighlight(CardActor::HIGHLIHTS::DEFAULT);
    currentSorter->Remove(card);
    items = Ordered(items);
    return true;
}

CardActors Deck::Ordered(const CardActors& cards) const {
    return UseSuitOrdering ? CardActorUtils::OrderBySuit(cards) : cards;
}

void Deck::SetParent(bool isCustom) {
    QQuickItem* parent = isCustom && CustomParent ? CustomParent : defaultParent;
    for (CardActor* card : Items()) card->SetParent(parent, true);
}

void Deck::Sort(const CardActors& excludeCards, const CardActors& includeCards, bool isImmediately) {
    // Works on a copy, so the deck itself does not change. With A, B, C in the deck, B excluded
    // and D included, the cards laid out are A, C, D.
    CardActors tempItems = items;
    tempItems.removeIf([&](CardActor* card) { return excludeCards.contains(card); });
    for (CardActor* card : includeCards) {
        if (!tempItems.contains(card)) tempItems.append(card);
    }
    // If nothing is left after the exclusions and inclusions, the whole deck is laid out instead.
    LayOut(tempItems.isEmpty() ? items : Ordered(tempItems), *currentSorter, false, isImmediately);
}

void Deck::Sort(ICardSorter& sorter, bool isDeactiveAfterSort, bool isImmediately) {
    LayOut(Items(), sorter, isDeactiveAfterSort, isImmediately);
}

void Deck::LayOut(const CardActors& cards, ICardSorter& sorter, bool isDeactiveAfterSort, bool isImmediately) {
    if (!CustomParent) {
        SetParent(false);
        ReportWrongParents();
    }
    if (isImmediately) {
        for (CardActor* card : Items()) card->SetIsOnScreen(true);
    }
    sorter.Sort(cards, AnimTime, isDeactiveAfterSort, isImmediately);
    // Going through the list in order leaves its last card on top.
    for (CardActor* card : cards) card->SetAsLastSibling();
}

void Deck::ReportWrongParents() const {
    for (const CardActor* card : items) {
        // LayOut calls this right after moving the cards under the default parent, so a card
        // logged here did not end up there.
        if (card->parentItem() == defaultParent) continue;
        const QString ids = CardLists::Join(CardActorUtils::Ids(items));
        Logger::LogInfo(QString("Wrong parent for %1 Deck: %2").arg(card->Id()).arg(ids), LOG_TAGS::GAME);
    }
}

void Deck::SortSiblings() const {
    for (CardActor* card : items) card->SetAsLastSibling();
}

void Deck::Collect(GamePlacement* placement, bool isImmediately) {
    PointCardSorter gather(placement);
    gather.UseFadeOut = true;
    // The sort must come before the clearing, since LayOut reads the cards from the deck. The
    // local sorter is used only during this call.
    Sort(gather, true, isImmediately);
    items.clear();
}

}  // namespace tessel
