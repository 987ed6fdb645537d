/*
 * Collects the ticked reasons and an optional comment into one report request for the player whose
 * id opened the screen. The toggles hold the selection, and every query reads them anew. Input
 * that can't be sent triggers an animation and leaves the screen open.
 */
#include "social/block_report/ReportUserMenu.h"

namespace tessel::social {

namespace {

constexpr char refusalTrigger[] = "NoReportSelected";
constexpr float secondsBetweenRefusals = 0.05f;

}  // namespace

void ReportUserMenu::OnCreated() {
    for (ReportArgs* entry : reportArgs)
        entry->toggle->OnValueChanged.AddListener(this, &ReportUserMenu::OnToggleStatusChange);
    otherInputField->OnValueChanged.AddListener(this, &ReportUserMenu::OnOtherInputTextChanged);
    blockButton->OnClick.AddListener(this, &ReportUserMenu::OnReportBtnClicked);
}

void ReportUserMenu::OnBeforeShow(Answer onComplete, const std::any& param) {
    dbId = RequireParam<int>(param, "param is not int");
    otherInputField->SetText({});
    for (ReportArgs* entry : reportArgs) entry->toggle->SetIsOn(false);
    // Called directly, so the button is right even if no toggle changed above.
    UpdateBlockBtnStatus();
    onComplete(true);
}

std::vector<REPORT_REASONS> ReportUserMenu::GetSelectedReasons() const {
    std::vector<REPORT_REASONS> reasons;
    for (const ReportArgs* entry : reportArgs) {
        if (entry->toggle->IsOn()) reasons.push_back(entry->reason);
    }
    return reasons;
}

ReportArgs* ReportUserMenu::GetReportArgByReason(REPORT_REASONS reason) const {
    const auto found = std::ranges::find(reportArgs, reason, &ReportArgs::reason);
    return found == reportArgs.end() ? nullptr : *found;
}

void ReportUserMenu::OnOtherInputTextChanged(const QString& text) {
    // Typing ticks Others and emptying the field unticks it, which spares the player a second tap.
    if (ReportArgs* others = GetReportArgByReason(REPORT_REASONS::Others)) others->toggle->SetIsOn(!text.isEmpty());
}

void ReportUserMenu::OnReportBtnClicked() {
    const std::vector<REPORT_REASONS> reasons = GetSelectedReasons();
    const QString comment = otherInputField->Text();
    if (reasons.empty()) {
        StartCoroutine(NoReportSelectedCoroutine());
    } else if (reasons == std::vector{REPORT_REASONS::Others} && comment.isEmpty()) {
        // Others alone says nothing without a text. With a further reason ticked, the comment may
        // stay empty.
        otherInputAnimator->SetTrigger(refusalTrigger);
    } else {
        BlockUnblockUserRequest(dbId, BLOCK_STATUS::REPORT, reasons, comment).Send();
        ReturnPreviousMenu();
    }
}

// The animations start one after another: with three reasons, at about 0, 0.05 and 0.1 seconds.
Routine ReportUserMenu::NoReportSelectedCoroutine() {
    for (ReportArgs* entry : reportArgs) {
        entry->animator->SetTrigger(refusalTrigger);
        co_await WaitSeconds(secondsBetweenRefusals);
    }
}

}  // namespace tessel::social
