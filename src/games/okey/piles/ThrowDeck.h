#pragma once

#include "table/cards/Deck.h"

namespace tessel::okey {

class ThrowDeckArgs;

/// A seat's discard pile, or the finish pile. It remembers every tile but keeps only the newest on the table.
class ThrowDeck : public Deck {
public:
    using Args = ThrowDeckArgs;
    enum class STATE { Default = 0, MyTurn = 1 };

    static constexpr int shownTileCount = 2;

    /// The finish pile has no `args`.
    ThrowDeck(QQuickItem* defaultParent, std::shared_ptr<ICardSorter> sorter, int playerId, Args* args);

    int PlayerId() const { return playerId; }
    /// Oldest first.
    const std::vector<int>& CardIds() const { return cardIds; }
    QVector2D Position() const;

    using Deck::Add;
    void Add(CardActor* card, bool isSort) override;
    /// Older discards, which need no tile on the table.
    void Add(const std::vector<int>& ids);
    bool Remove(CardActor* card) override;
    void Clear() override;
    /// Takes the top tile off; null for an empty pile.
    CardActor* GetCard();
    /// Closes the list and returns the tiles to the pool.
    void Reset();

    /// Whether the top tile can be picked up.
    void SetActive(bool isActive);
    void ShowDiscardTiles();
    void HideDiscardedTilesPopover();
    void SetState(STATE state, float animTime);
    STATE State() const { return state; }

private:
    void UpdateDiscardedTileCards();

    int playerId;
    std::vector<int> cardIds;
    Args* args;
    STATE state = STATE::Default;
};

}  // namespace tessel::okey
