#include "table/input/BatakInputControl.h"

#include "platform/system/Error.h"
#include "protocol/batak/BatakRequests.h"
#include "table/game/TurnBasedGame.h"
#include "table/slots/ISlotController.h"

namespace tessel {

ISlotController* BatakInputControl::Slots() const {
    // TODO(table): the grid of the dig-in popover, or the group of the swap popover.
    throw Error("The card pickers are missing");
}

bool BatakInputControl::ContinueToClick(CardActor* card) {
    const bool isPicking = Game()->IsMoveAllowed(BatakGameMoves::DIG_IN) || Game()->IsMoveAllowed(BatakGameMoves::SWAP);
    if (!isPicking || !card->CanPlay) return CardBaseInputControl::ContinueToClick(card);
    TogglePicked(card);
    return false;
}

void BatakInputControl::TogglePicked(CardActor* card) {
    ISlotController& picker = *Slots();
    if (std::ranges::count(picker.SelectedCardsIDs(), card->Id()) > 0) {
        picker.Remove(card);
    } else if (picker.AnyEmptySlot()) {
        picker.PutFirstEmptyCell(card);
    } else {
        return;
    }
    SortHand();
}

void BatakInputControl::SortHand() {
    Game()->SortMyHand(Slots()->SelectedCardsIDs(), std::vector<int>());
}

void BatakInputControl::OnDigInBtnClicked() {
    batak::DigInCardsRequest request(Slots()->SelectedCardsIDs());
    Game()->SendAndDisablePlayables(request, false, true);
}

void BatakInputControl::OnSwapBtnClicked() {
    // TODO(table): the cards of each active grid of the swap popover, by its seat.
    batak::SwapCardsRequest request({});
    Game()->SendAndDisablePlayables(request, true, true);
}

QString BatakInputControl::GetNotificationKey(int state) {
    const QString key = CardBaseInputControl::GetNotificationKey(state);
    // TODO(batak_pisti): for an empty key and CLICK_CARD, "PAIR_PLAYING" when BatakGamePaired::IsMyHandOpener.
    return key;
}

}  // namespace tessel
