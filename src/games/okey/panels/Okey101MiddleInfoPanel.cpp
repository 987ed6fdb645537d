/*
 * Shows or hides the panel and, when it shows, writes the mode and round texts. A round index
 * above the count, such as 4 with a count of 3, reads as an extra round.
 */
#include "games/okey/panels/Okey101MiddleInfoPanel.h"

#include "games/okey/okey101/OkeyGame101.h"

namespace tessel::okey {

void Okey101MiddleInfoPanel::UpdatePanel(bool status, int roundIndex, int roundCount) {
    SetActive(status);
    if (!status) return;
    const auto* game = dynamic_cast<const OkeyGame101*>(OkeyGame::Current());
    if (game && game->Okey101GameMode() == Okey101GameMode::Incremantel) {
        incrementalText->SetProperties("OKEY101.MIDDLE_INFO_PANEL.MODE_INCREMENTAL");
    }
    if (roundIndex > roundCount) return roundText->SetKeyAndParams("OKEY101_MIDDLE_PANEL.EXTRA_ROUND", {});
    roundText->SetKeyAndParams("OKEY101_MIDDLE_PANEL.ROUND_INFO", {roundIndex, roundCount});
}

}  // namespace tessel::okey
