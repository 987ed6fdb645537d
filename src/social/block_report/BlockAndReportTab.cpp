/*
 * Turns two switches into one block status for the player whose profile is open. Showing the tab
 * sets the switches from the account's status, and hiding it sends the status they then stand for,
 * if that is a change. Reporting goes through a separate menu, and its result returns through the
 * block event, which also renews the status that hiding compares with.
 */
#include "social/block_report/BlockAndReportTab.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "app/toasts/InGameNotification.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/buddies/BuddyRequests.h"
#include "protocol/buddies/TesselBuddy.h"
#include "protocol/profiles/ProfileMessages.h"
#include "social/mini_profile/MiniProfile.h"
#include "store/analytics/AnalyticFactory.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::social {

using enum BLOCK_STATUS;

void BlockAndReportTab::OnCreated() {
    muteToggle->OnValueChanged.AddListener(this, &BlockAndReportTab::OnValueChangeMute);
    blockToggle->OnValueChanged.AddListener(this, &BlockAndReportTab::OnValueChangeBlock);
    reportBtn->OnClick.AddListener(this, &BlockAndReportTab::OnReportButtonClicked);
}

BLOCK_STATUS BlockAndReportTab::CurrentStatus() const {
    return GameManager::Account()->GetUserBlockStatus(DbId());
}

void BlockAndReportTab::OnShow() {
    listening.Add(SFSObserver::Instance().OnBlockUnblockUser, this, &BlockAndReportTab::OnBlockUnblockUser);
    blockStatusOnStart = CurrentStatus();
    // Relies on the order of BLOCK_STATUS: anything above UNBLOCK mutes, and anything above MUTE
    // blocks too, so MUTE gives on and off. Setting without notice keeps the handlers from playing
    // their sound.
    muteToggle->SetIsOnWithoutNotify(blockStatusOnStart > UNBLOCK);
    blockToggle->SetIsOnWithoutNotify(blockStatusOnStart > MUTE);
    UpdateTexts();
}

void BlockAndReportTab::OnHide() {
    listening.Clear();
    // The block switch is asked first because it includes muting: both on gives BLOCK, mute alone
    // gives MUTE.
    const BLOCK_STATUS wanted = blockToggle->IsOn() ? BLOCK : muteToggle->IsOn() ? MUTE : UNBLOCK;
    // The switches can't express REPORT, so a reported player reads as BLOCK here. Without this
    // test, just leaving the tab would replace the report with a plain block.
    const bool staysReported = wanted == BLOCK && blockStatusOnStart == REPORT;
    if (wanted != blockStatusOnStart && !staysReported) BlockUnblockUserRequest(DbId(), wanted).Send();
    store::AnalyticFactory::Instance().BlockMuteReportEvent(EnumName(wanted).toLower());
}

void BlockAndReportTab::OnValueChangeMute(bool isOn) {
    AudioManager::Play(SOUNDS::TOOLTIP);
    // A block without a mute is not a valid pair, so unmuting lifts the block as well.
    // OnValueChangeBlock keeps the same rule from the other side.
    if (!isOn) blockToggle->SetIsOnWithoutNotify(false);
    UpdateTexts();
}

void BlockAndReportTab::OnValueChangeBlock(bool isOn) {
    AudioManager::Play(SOUNDS::TOOLTIP);
    if (isOn) muteToggle->SetIsOnWithoutNotify(true);
    UpdateTexts();
}

void BlockAndReportTab::UpdateTexts() {
    const bool isReported = CurrentStatus() == REPORT;
    muteText->SetProperties(muteToggle->IsOn() ? "MINI_PROFILE.REPORT.MUTE_OFF" : "MINI_PROFILE.REPORT.MUTE_ON");
    blockText->SetProperties(blockToggle->IsOn() ? "MINI_PROFILE.REPORT.BLOCK_OFF" : "MINI_PROFILE.REPORT.BLOCK_ON");
    reportText->SetProperties(isReported ? "MINI_PROFILE.REPORT.BTN_DETAIL_REPORTED"
                                         : "MINI_PROFILE.REPORT.BTN_DETAIL");
    reportBtn->SetInteractable(!isReported);
    Scene::SetActive(parentOfReport, blockToggle->IsOn());
}

void BlockAndReportTab::OnReportButtonClicked() {
    store::AnalyticFactory::Instance().BlockMuteReportEvent("report");
    MenuManager::NavigateTo(Menus::ReportUser, DbId());
}

void BlockAndReportTab::OnBlockUnblockUser(const BlockUnblockUserRequest& request) {
    if (request.dbId != DbId()) return;
    // Stored before the menu is left, so that a later OnHide compares with the new status and does
    // not send it again.
    blockStatusOnStart = request.status;
    if (request.status != REPORT) return UpdateTexts();
    InGameNotification::AddWithLocalization("REPORT_SUCCESS", {TextParam::Name(PlayerName())});
    miniProfile->ReturnPreviousMenu();
}

QString BlockAndReportTab::PlayerName() const {
    // The open profile is preferred, then the buddy list; a player found in neither gets an empty
    // name.
    if (const auto& profile = miniProfile->CurrentProfile()) return profile->name;
    const auto buddy = GameManager::Account()->GetBuddy(DbId());
    return buddy ? buddy->Name() : QString();
}

}  // namespace tessel::social
