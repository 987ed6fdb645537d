/*
 * Numbers the bid buttons, shows those in the game type's range and enables the ones the player
 * may choose. Show prepares the pass button and the layout before it opens the popover. A click on
 * pass or OK then sends the bid, and the value for pass is the one worked out at that showing.
 */
#include "table/choices/BidSelection.h"

#include "platform/system/Error.h"
#include "protocol/batak/BatakRequests.h"
#include "table/game/GamePlayControl.h"
#include "table/game/TurnBasedGame.h"

namespace tessel {
namespace {

int LowestBid(GAME_TYPES gameType) {
    switch (gameType) {
        case GAME_TYPES::SPADES: return 0;
        case GAME_TYPES::SOLO: return 1;
        case GAME_TYPES::BIDDING: return 5;
        case GAME_TYPES::PAIRED: return 8;
        case GAME_TYPES::DISCARD: return 9;
        default: throw Error("This gameType is not implemented : " + EnumName(gameType));
    }
}

/// The round's starter cannot stay out of these auctions: passing makes the least bid.
int PassValue(const TurnBasedGame& game, const std::vector<int>& bids) {
    const bool hasForcedBid = game.GameMode() == GAME_TYPES::BIDDING || game.GameMode() == GAME_TYPES::PAIRED;
    const int forcedBid = game.DefaultBidCountForRoundStarter();
    // If the forced bid is 5 and the list contains 5, passing sends 5; without it in the list, or
    // in another game type, passing sends 0.
    return hasForcedBid && std::ranges::count(bids, forcedBid) > 0 ? forcedBid : 0;
}

}  // namespace

QList<QVector2D> BidItemSortArgs::ItemPositions() const {
    QList<QVector2D> positions;
    // For rows of 3 and 2 buttons, an offset of 66 by 66 and a centre at 0, the first row has y 33
    // and x -66, 0, 66, and the second has y -33 and x -33, 33.
    double y = startPos.y() + (rowCount.size() - 1) * offset.y() / 2;
    for (const int buttons : rowCount) {
        const double left = startPos.x() - (buttons - 1) * offset.x() / 2;
        for (int column = 0; column < buttons; ++column) positions.append(QVector2D(left + column * offset.x(), y));
        y -= offset.y();
    }
    return positions;
}

void BidSelection::OnCreated() {
    ToggleChoicePopover::OnCreated();
    passBidItem->OnClick.AddListener(this, &BidSelection::OnPassBtnClicked);
}

void BidSelection::Show(const std::vector<int>& bids, float countdownTime, float totalTime, bool isPassable) {
    const TurnBasedGame& game = *Require(GamePlayControl::CurrentGame(), "The game");
    const GAME_TYPES gameType = game.GameMode();

    passBidItem->SetInteractable(isPassable);
    passBidItem->SetActive(gameType != GAME_TYPES::SOLO && gameType != GAME_TYPES::SPADES);
    passBtnValue = PassValue(game, bids);

    LayOutBids(gameType, game.MaxBidCount(), bids);
    ClearChoice();
    Show(countdownTime, totalTime);
}

BidItemSortArgs* BidSelection::LayoutOf(GAME_TYPES gameType) const {
    const auto found = std::ranges::find(bidItemSortArgs, gameType, &BidItemSortArgs::gameType);
    if (found == bidItemSortArgs.end()) throw Error("The bid chooser has no layout for " + EnumName(gameType));
    return *found;
}

void BidSelection::LayOutBids(GAME_TYPES gameType, int maxBid, const std::vector<int>& allowedBids) {
    const int lowestBid = LowestBid(gameType);
    SetCurrentLayout(LayoutOf(gameType));
    const QList<QVector2D> positions = currentLayout->ItemPositions();

    activeBids.clear();
    // The first button is 0 in Spades and 1 elsewhere. In BIDDING, where the lowest bid is 5,
    // buttons 1 to 4 still get their numbers but stay hidden.
    int bid = std::min(lowestBid, 1);
    for (BidItem* item : BidItems()) {
        const bool isShown = bid >= lowestBid && bid <= maxBid;
        item->SetBid(bid);
        item->SetActive(isShown);
        item->SetInteractable(false);
        if (isShown) {
            item->SetSize({currentLayout->scale, currentLayout->scale});
            // The count of buttons shown so far is the index, so it must be read before the button
            // is added: bid 5 in BIDDING takes position 0. Past the end of the list, value() gives
            // (0, 0), so the rows need room for every shown bid.
            item->SetPosition(positions.value(int(activeBids.size())));
            activeBids.emplace(bid, item);
        }
        ++bid;
    }
    for (const int allowed : allowedBids) {
        // An allowed bid outside the shown range has no button and is skipped.
        if (const auto found = activeBids.find(allowed); found != activeBids.end())
            found->second->SetInteractable(true);
    }
}

void BidSelection::OnPassBtnClicked() {
    SendChoice(batak::SelectBidRequest(passBtnValue));
}

void BidSelection::OnOkBtnClicked() {
    if (const BidItem* item = Chosen<BidItem>()) SendChoice(batak::SelectBidRequest(item->bid));
}

}  // namespace tessel
