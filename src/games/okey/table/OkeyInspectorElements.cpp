/*
 * Connects the buttons of the Okey tables to the input control once the layout has been created.
 * Clicks go straight to OkeyInputControl, so the layout itself holds no rules of play.
 */
#include "games/okey/table/OkeyInspectorElements.h"

#include "games/okey/input/OkeyInputControl.h"

namespace tessel::okey {

void OkeyInspectorElements::OnCreated() {
    // The handlers are members of OkeyInputControl, so the general input control has to be of that
    // type before anything is connected.
    auto* input = Require(qobject_cast<OkeyInputControl*>(gameInputControl), "The Okey input");
    // One row ties one button to one handler. The rows read through both Okey 101 panels whichever
    // variant is shown, so those panels must exist in Classic as well.
    const std::pair<Button*, void (OkeyInputControl::*)()> handlers[] = {
        {sortPairButton, &OkeyInputControl::SortPair},
        {sortRunSetButton, &OkeyInputControl::SortRunSet},
        {goPairButton, &OkeyInputControl::GoPair},
        {showDiscardsButton, &OkeyInputControl::ShowDiscardTiles},
        {hideDiscardsButton, &OkeyInputControl::HideDiscardTiles},
        {giveBackButton, &OkeyInputControl::GiveBack},
        {putHereButton, &OkeyInputControl::PutHere},
        {okey101RightPanel->runSetOpenHandButton, &OkeyInputControl::OpenRunSetGroup},
        {okey101RightPanel->pairOpenHandButton, &OkeyInputControl::OpenPairGroup},
        {okey101RightPanel->meldingButton, &OkeyInputControl::MeldingGroup},
        {okey101RightPanel->moveBackButton, &OkeyInputControl::MoveBack},
        {okey101ExpandPanel->button, &OkeyInputControl::Expand},
    };
    for (const auto& [button, handler] : handlers) button->OnClick.AddListener(input, handler);
    for (Button* button : goBackSortButtons) button->OnClick.AddListener(input, &OkeyInputControl::GoBackSort);
    openHandAnimPanel->OnPlayingChanged.AddListener(
        input, [input](bool isPlaying) { input->isOpenHandAnimPlaying = isPlaying; });
}

}  // namespace tessel::okey
