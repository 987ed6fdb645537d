/*
 * Keeps two records of a discard pile: items holds the few tiles still on the table, and cardIds
 * the ids of the discards, including those no longer shown. Each change to the ids is passed on to
 * the popover, if the pile has one. SetState moves the whole pile between its two places.
 */
#include "games/okey/piles/ThrowDeck.h"

#include "games/okey/piles/ThrowDeckArgs.h"

namespace tessel::okey {
namespace {

constexpr float throwSeconds = 0.35f;

}  // namespace

ThrowDeck::ThrowDeck(QQuickItem* defaultParent, std::shared_ptr<ICardSorter> sorter, int playerId, Args* args)
    : Deck(defaultParent, std::move(sorter)), playerId(playerId), args(args) {
    AnimTime = throwSeconds;
    HideDiscardedTilesPopover();
}

QVector2D ThrowDeck::Position() const {
    return args ? args->placement->Position() : QVector2D();
}

void ThrowDeck::Add(CardActor* card, bool isSort) {
    // A discard that the server tells twice is still one tile, so its id is listed once.
    if (!items.contains(card)) cardIds.push_back(card->Id());
    Deck::Add(card, isSort);
    // With two tiles shown, a third pushes the oldest out of items and switches it off. Its id
    // stays in cardIds, so the popover still lists it.
    if (items.size() > shownTileCount) items.takeFirst()->SetActive(false);
    UpdateDiscardedTileCards();
}

void ThrowDeck::Add(const std::vector<int>& ids) {
    // These ids go to the end without touching items, so older discards must be added before newer
    // tiles to keep the oldest first.
    cardIds.insert(cardIds.end(), ids.begin(), ids.end());
    UpdateDiscardedTileCards();
}

bool ThrowDeck::Remove(CardActor* card) {
    if (!Deck::Remove(card)) return false;
    // Erases a single entry, since the id of one tile leaves with it.
    if (const auto id = std::ranges::find(cardIds, card->Id()); id != cardIds.end()) cardIds.erase(id);
    UpdateDiscardedTileCards();
    return true;
}

void ThrowDeck::Clear() {
    Deck::Clear();
    cardIds.clear();
    UpdateDiscardedTileCards();
}

CardActor* ThrowDeck::GetCard() {
    if (items.isEmpty()) return nullptr;
    CardActor* top = items.last();
    // Goes through Remove so that the id and the popover follow the tile. Tiles pushed out earlier
    // do not come back to the table.
    Remove(top);
    return top;
}

void ThrowDeck::Reset() {
    HideDiscardedTilesPopover();
    // The tiles are switched off before Clear, while the pile still lists them.
    for (CardActor* card : Items()) card->SetActive(false);
    Clear();
}

void ThrowDeck::SetActive(bool isActive) {
    if (!items.isEmpty()) items.last()->CanPlay = isActive;
}

void ThrowDeck::ShowDiscardTiles() {
    if (args) args->popover->Show();
}

void ThrowDeck::HideDiscardedTilesPopover() {
    if (args) args->popover->Hide();
}

void ThrowDeck::UpdateDiscardedTileCards() {
    if (args) args->popover->SetDiscardedCards(cardIds);
}

void ThrowDeck::SetState(STATE newState, float animTime) {
    state = newState;
    const QVector2D anchor = Scene::Position(args->stateAnchors.at(int(state)));
    // At once, so that a tile thrown while the pile is under way lands where the pile will be.
    args->placement->SetPosition(anchor);
    for (QQuickItem* frame : {args->rect, args->overlapRect}) {
        Tweens::KillAll(frame);
        Tweens::Move(frame, anchor, animTime);
    }
    // The placement already stands at the new anchor, so the tiles head there in the same time as
    // the frames.
    CardActor::MoveArgs step(*args->placement);
    step.animTime = animTime;
    step.Ease = Ease::OutQuad;
    for (CardActor* card : Items()) card->MoveCard(step);
}

}  // namespace tessel::okey
