#pragma once

#include <memory>

#include "table/cards/CardSorters.h"

namespace tessel {

/// An ordered group of cards, such as a hand or a pile, and the rule that lays them out.
class Deck {
public:
    Deck(QQuickItem* defaultParent, std::shared_ptr<ICardSorter> sorter)
        : currentSorter(std::move(sorter)), defaultParent(defaultParent) {}
    virtual ~Deck() = default;

    CardActors Items() const { return items; }
    ICardSorter& CurrentSorter() const { return *currentSorter; }

    /// A card that is in the deck already only takes over the deck's flags.
    virtual void Add(CardActor* card, bool isSort);
    void Add(CardActor* card, int playerId, bool isSort);
    virtual bool Remove(CardActor* card);
    /// The cards stay where they are.
    virtual void Clear() { items.clear(); }

    /// Moves the cards under `CustomParent` or back, keeping their places on the screen.
    void SetParent(bool isCustom);
    void Sort(bool isImmediately) { Sort(*currentSorter, false, isImmediately); }
    /// As if the excluded cards were not in the deck and the included ones were.
    void Sort(const CardActors& excludeCards, const CardActors& includeCards, bool isImmediately);
    void Sort(ICardSorter& sorter, bool isDeactiveAfterSort, bool isImmediately);
    /// Draws later cards over earlier ones.
    void SortSiblings() const;
    /// Empties the deck at once; its cards fly to the spot, fade and return to the pool.
    void Collect(GamePlacement* placement, bool isImmediately);

    float AnimTime = 0.7f;
    bool UseSuitOrdering = false;
    /// Added cards take over these three.
    bool IsRaycastable = false;
    bool MoveUpOnSelected = true;
    bool CanPlay = false;
    /// While it is set, a layout leaves the cards under the parent that they have.
    QPointer<QQuickItem> CustomParent;

protected:
    CardActors items;

private:
    CardActors Ordered(const CardActors& cards) const;
    void LayOut(const CardActors& cards, ICardSorter& sorter, bool isDeactiveAfterSort, bool isImmediately);
    void ReportWrongParents() const;

    std::shared_ptr<ICardSorter> currentSorter;
    QPointer<QQuickItem> defaultParent;
};

}  // namespace tessel
