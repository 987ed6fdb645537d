/*
 * Adds card picking to the taps of the card games. While DIG_IN or SWAP is allowed, a tap on a
 * playable card moves it into or out of the picker that Slots returns, and the hand is sorted
 * again around the selection, which a button then sends. Other taps go to the base class.
 */
#include "table/input/BatakInputControl.h"

#include "games/batak_pisti/batak/BatakGamePaired.h"
#include "protocol/batak/BatakRequests.h"
#include "table/game/TurnBasedGame.h"

namespace tessel {

void BatakInputControl::OnCreated() {
    digInPopover->DigInBtn()->OnClick.AddListener(this, &BatakInputControl::OnDigInBtnClicked);
    swapPopover->SwapBtn()->OnClick.AddListener(this, &BatakInputControl::OnSwapBtnClicked);
}

ISlotController* BatakInputControl::Slots() const {
    if (Game()->IsMoveAllowed(BatakGameMoves::DIG_IN)) return digInPopover->SlotController();
    return swapPopover->SlotControllerGroup();
}

bool BatakInputControl::ContinueToClick(CardActor* card) {
    const bool isPicking = Game()->IsMoveAllowed(BatakGameMoves::DIG_IN) || Game()->IsMoveAllowed(BatakGameMoves::SWAP);
    if (!isPicking || !card->CanPlay) return CardBaseInputControl::ContinueToClick(card);
    TogglePicked(card);
    // Declining the press keeps the base class from holding the card, so picking never turns into
    // a drag or a play.
    return false;
}

void BatakInputControl::TogglePicked(CardActor* card) {
    ISlotController& picker = *Slots();
    if (std::ranges::count(picker.SelectedCardsIDs(), card->Id()) > 0) {
        picker.Remove(card);
    } else if (picker.AnyEmptySlot()) {
        picker.PutFirstEmptyCell(card);
    } else {
        // A full picker ignores the tap, and the hand is not sorted again.
        return;
    }
    SortHand();
}

void BatakInputControl::SortHand() {
    Game()->SortMyHand(Slots()->SelectedCardsIDs(), std::vector<int>());
}

void BatakInputControl::OnDigInBtnClicked() {
    // Relies on DIG_IN still being allowed, as Slots would otherwise return the swap's cards.
    batak::DigInCardsRequest request(Slots()->SelectedCardsIDs());
    Game()->SendAndDisablePlayables(request, false, true);
}

void BatakInputControl::OnSwapBtnClicked() {
    batak::SwapCardsRequest request(swapPopover->PickedCards());
    Game()->SendAndDisablePlayables(request, true, true);
}

QString BatakInputControl::GetNotificationKey(int state) {
    const QString key = CardBaseInputControl::GetNotificationKey(state);
    // The base gives its turn toast only once a round, so later taps can reach PAIR_PLAYING.
    if (!key.isEmpty() || state != NotificationStates::CLICK_CARD) return key;
    const auto* paired = dynamic_cast<batak::BatakGamePaired*>(Game());
    return paired && paired->IsMyHandOpener() ? "PAIR_PLAYING" : QString();
}

}  // namespace tessel
