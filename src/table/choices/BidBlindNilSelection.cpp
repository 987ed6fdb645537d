/*
 * Both buttons send the same request, and its flag tells them apart: true for blind nil, false for
 * seeing the cards.
 */
#include "table/choices/BidBlindNilSelection.h"

#include "protocol/batak/BatakRequests.h"

namespace tessel {

void BidBlindNilSelection::OnCreated() {
    // The base creates the timer that Show and OnHide use unchecked.
    BaseOfGamePopover::OnCreated();
    blindNilBtn->OnClick.AddListener(this, &BidBlindNilSelection::OnBlindNillBtnClicked);
    seeCardsBtn->OnClick.AddListener(this, &BidBlindNilSelection::OnSeeCardsBtnClicked);
}

void BidBlindNilSelection::OnBlindNillBtnClicked() {
    SendChoice(batak::SelectBidBlindNilRequest(true));
}

void BidBlindNilSelection::OnSeeCardsBtnClicked() {
    SendChoice(batak::SelectBidBlindNilRequest(false));
}

}  // namespace tessel
