/*
 * Enables just the suits that may be named, opens with the countdown, and sends the chosen suit as
 * its enum number; without a choice OK sends nothing.
 */
#include "table/choices/SuitSelection.h"

#include "protocol/batak/BatakRequests.h"

namespace tessel {

void SuitSelection::Show(float playTime, float totalTime, const std::vector<Suits>& playableSuits) {
    for (SuitItem* item : SuitItems()) item->SetInteractable(std::ranges::count(playableSuits, item->suit) > 0);
    Show(playTime, totalTime);
}

void SuitSelection::OnOkBtnClicked() {
    if (const SuitItem* item = Chosen<SuitItem>()) SendChoice(batak::SelectTrumpSuitRequest(int(item->suit)));
}

}  // namespace tessel
