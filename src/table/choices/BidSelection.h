#pragma once

#include <map>

#include "app/vocabulary/Games.h"
#include "table/choices/ToggleChoicePopover.h"

namespace tessel {

/// One number of the bid chooser.
class BidItem : public Toggle {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_STATE(int, bid, SetBid, 0);
};

/// Where the bid buttons of one game type stand.
class BidItemSortArgs : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_ENUM(GAME_TYPES, gameType, GAME_TYPES::SOLO);
    /// The side of a button.
    SCENE_VALUE(float, scale, 60);
    /// Between buttons, and between rows.
    SCENE_VALUE(QPointF, offset, 66, 66);
    /// The centre of the block.
    SCENE_VALUE(QPointF, startPos);
    /// The buttons of each row, from the top.
    SCENE_VALUE(QList<int>, rowCount);

    /// Row by row, left to right.
    QList<QVector2D> ItemPositions() const;
};

/// Asks for the player's bid.
class BidSelection : public ToggleChoicePopover {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, passBidItem);
    SCENE_LIST(BidItemSortArgs, bidItemSortArgs);
    /// The layout in use, which the panel fits itself to.
    SCENE_STATE(BidItemSortArgs*, currentLayout, SetCurrentLayout, nullptr);

public:
    /// Every bid of the game type is shown; only `bids` can be chosen.
    void Show(const std::vector<int>& bids, float countdownTime, float totalTime, bool isPassable);
    using ToggleChoicePopover::Show;

    void OnPassBtnClicked();
    void OnOkBtnClicked() override;

    /// The button of bid b is entry b - 1; in Spades, where the bids start at nil, it is entry b.
    QList<BidItem*> BidItems() const { return Items<BidItem>(); }

protected:
    void OnCreated() override;

private:
    BidItemSortArgs* LayoutOf(GAME_TYPES gameType) const;
    void LayOutBids(GAME_TYPES gameType, int maxBid, const std::vector<int>& allowedBids);

    int passBtnValue = 0;
    /// The shown buttons, by their bid.
    std::map<int, BidItem*> activeBids;
};

}  // namespace tessel
