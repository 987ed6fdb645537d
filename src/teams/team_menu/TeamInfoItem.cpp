/*
 * Fills one row of the team list and turns its buttons into navigation or an answer to an
 * invitation. SetData keeps its own copy of the team, and the click handlers read their ids from
 * it, so a row filled again acts on the team it shows now.
 */
#include "teams/team_menu/TeamInfoItem.h"

#include "app/GameManager.h"
#include "app/toasts/InGameNotification.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/teams/TeamConfigViewModel.h"
#include "protocol/teams/TeamRequests.h"
#include "protocol/teams/TeamViewModel.h"
#include "teams/team_view/TeamViewMenu.h"

namespace tessel::teams {

void TeamInfoItem::OnCreated() {
    viewTeamButton->OnClick.AddListener(this, &TeamInfoItem::OnViewTeamBtnClicked);
    acceptButton->OnClick.AddListener(this, [this] { OnInvitationRespond(true); });
    declineButton->OnClick.AddListener(this, [this] { OnInvitationRespond(false); });
}

void TeamInfoItem::SetData(const TeamModel& shown) {
    team = shown;
    itemState->SetState(team.IsInvitation() ? InfoState::Invitation : InfoState::Regular);
    teamLogo->SetArgs(team);
    teamNameTxt->SetText(team.name);
    teamDescTxt->SetText(team.description);
    // The limit comes from the shared configuration, not from the team, so 12 members with a
    // capacity of 50 read "12/50".
    const int capacity = GameManager::Account()->TeamConfig().capacity;
    memberCountTxt->SetText(QString("%1/%2").arg(team.memberCount).arg(capacity));
    teamTypeText->SetProperties("TEAM.TEAM_TYPE." + EnumName(team.type));
    requiredLevelTxt->SetText(QString::number(team.requiredLevel));
    inviterText->SetParams({TextParam::Written(team.inviterName)});
}

void TeamInfoItem::OnViewTeamBtnClicked() {
    TeamViewMenu::OpenMenu(team.id);
}

// A player who already has a team gets only the notice, when declining as well as accepting. The
// row does not remove itself; TeamMenu listens for both requests and takes the team off its list.
void TeamInfoItem::OnInvitationRespond(bool isAccepted) {
    if (GameManager::Account()->Team().HasTeam()) {
        return InGameNotification::AddWithLocalizationUnique("TEAM.INFO_PANEL_BUTTONS.ALREADY_IN_TEAM",
                                                             SOUNDS::NOTIFICATION_BAR);
    }
    if (isAccepted) {
        JoinTeamRequest(team.id, true).Send();
    } else {
        RejectTeamInviteRequest(team.inviteId, team.id).Send();
    }
}

}  // namespace tessel::teams
