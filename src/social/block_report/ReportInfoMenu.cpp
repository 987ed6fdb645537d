/*
 * Takes a callback from its opener and, when the button is tapped, leaves the screen before
 * running it.
 */
#include "social/block_report/ReportInfoMenu.h"

namespace tessel::social {

void ReportInfoMenu::OnBeforeShow(Answer onComplete, const std::any& param) {
    arg = RequireParam<Args>(param);
    onComplete(true);
}

void ReportInfoMenu::OnBlockBtnClicked() {
    const Callback onReported = arg.OnReported;
    ReturnPreviousMenu();
    if (onReported) onReported();
}

}  // namespace tessel::social
