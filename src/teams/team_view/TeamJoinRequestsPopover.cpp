/*
 * Lists the requests to join the player's team and sends the answers to them. Opening subscribes
 * to the hub and fills the list; later events fill it again from the account's own requests, so
 * the popover holds no data that must be merged. A row sends its answer by request id and does not
 * change its own look, which follows when the list is loaded again.
 */
#include "teams/team_view/TeamJoinRequestsPopover.h"

#include "app/GameManager.h"
#include "app/utils/StringUtils.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/teams/TeamActionResultNotifier.h"
#include "protocol/teams/TeamRequests.h"
#include "protocol/teams/TeamViewModel.h"

namespace tessel::teams {

void TeamJoinRequestItem::OnCreated() {
    acceptButton->OnClick.AddListener(this, &TeamJoinRequestItem::OnAcceptButtonClick);
    rejectBtn->OnClick.AddListener(this, &TeamJoinRequestItem::OnRejectButtonClick);
}

// Rows are filled again with other requests, so each visible field and both buttons are set on
// every call.
void TeamJoinRequestItem::Load(const std::shared_ptr<TeamJoinRequestedPerson>& request, bool isAcceptable) {
    joinRequest = request;
    photo->SetArgs(request->photoUrl, request->dbId, {}, "Badge");
    nameText->SetText(request->name);
    levelText->SetText(QString::number(request->level));
    chipText->SetText(StringUtils::ToDotNumber(request->chip));
    // A full team blocks accepting only; an unanswered request can still be declined.
    acceptButton->SetInteractable(isAcceptable && !request->isAnswered);
    rejectBtn->SetInteractable(!request->isAnswered);
}

void TeamJoinRequestItem::OnAcceptButtonClick() {
    SetResponse(TEAM_REQUEST_RESPONSE::ACCEPTED);
}

void TeamJoinRequestItem::OnRejectButtonClick() {
    SetResponse(TEAM_REQUEST_RESPONSE::DECLINED);
}

void TeamJoinRequestItem::SetResponse(TEAM_REQUEST_RESPONSE response) {
    // A row that was never loaded has no request, and a press on it sends nothing.
    if (joinRequest) SetTeamRequest(joinRequest->requestId, response).Send();
}

void TeamJoinRequestsPopover::OnShow() {
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(hub.OnSetTeam, this, &TeamJoinRequestsPopover::OnSetTeamResponse);
    listening.Add(hub.OnSetTeamRequest, this, &TeamJoinRequestsPopover::OnRequestsChanged);
    listening.Add(hub.OnStandaloneJoinRequest, this, &TeamJoinRequestsPopover::OnRequestsChanged);
    listening.Add(hub.OnInviteToTeamRequest, this, &TeamJoinRequestsPopover::OnRequestsChanged);
    // Opening leaves out requests that were answered earlier. The event handlers pass true, so one
    // answered from now on keeps its row.
    UpdateItems(false);
}

void TeamJoinRequestsPopover::OnHide() {
    listening.Clear();
    joinRequests.clear();
    infinityScrollView->Clear();
}

void TeamJoinRequestsPopover::UpdateItems(bool showAnswered) {
    joinRequests.clear();
    for (const auto& request : GameManager::Account()->Team().JoinRequests()) {
        if (showAnswered || !request->isAnswered) joinRequests.push_back(request);
    }
    uiUpdater->SetState(joinRequests.empty() ? UIStates::NO_DATA : UIStates::READY);
    // The row filler holds its own copy of the list, so clearing or refilling joinRequests cannot
    // shift the indexes it was set up with. isTeamFull is read through the popover instead, when a
    // row is loaded.
    const TeamJoinRequests shown = joinRequests;
    infinityScrollView->Setup<TeamJoinRequestItem>(
        shown.size(), [this, shown](int index, TeamJoinRequestItem& row) { row.Load(shown[index], !isTeamFull); });
}

void TeamJoinRequestsPopover::OnSetTeamResponse(const SetTeamRequestViewModel& answer) {
    TeamActionResultNotifier::NotifyUniqueExceptSuccess(answer.result);
    // Has to come before UpdateItems, so that the rows loaded there already have accept switched
    // off.
    if (answer.result == TEAM_REQUEST_RESULT::TEAM_FULL) isTeamFull = true;
    UpdateItems(true);
}

}  // namespace tessel::teams
