/*
 * Frames the two event tabs with the player's team, the level barriers and the countdowns, and
 * fills the info pop-ups from the team configuration. UpdateMyTeam shows the team held in myTeam
 * if it is still the player's own, and otherwise requests it. The answer comes back through
 * OnGetTeams, and a change of the player's team variable empties myTeam and starts over.
 */
#include "teams/events/TeamEventsMenu.h"

#include "app/GameManager.h"
#include "app/vocabulary/VariableNames.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/teams/TeamConfigViewModel.h"
#include "protocol/teams/TeamPeople.h"
#include "protocol/teams/TeamRequests.h"
#include "protocol/teams/TeamViewModel.h"
#include "teams/events/TeamChestTabItem.h"
#include "teams/team_menu/TeamMenu.h"

namespace tessel::teams {

void TeamEventInfoScreen::OnActivated() {
    listening.Add(SFSObserver::Instance().OnTeamConfigReceived, this, &TeamEventInfoScreen::UpdateItems);
    UpdateItems();
}

void TeamEventInfoScreen::UpdateItems() {
    const TeamConfigViewModel& config = GameManager::Account()->TeamConfig();
    for (AdaptiveIcon* icon : adaptiveIcons) icon->SetIcon(config.cupAsset, "Icon");
    // A chest's place among the icons picks its art, and all are drawn closed.
    for (int index = 0; index < chestIcons.size(); ++index) chestIcons[index]->SetSprite(ChestSprite(index, true));
    for (LocalizationText* text : itemIncludedTexts) text->SetParams({config.CupName()});
}

void TeamEventsMenu::OnCreated() {
    infoButton->OnClick.AddListener(this, &TeamEventsMenu::OnInfoBtnClicked);
    teamsButton->OnClick.AddListener(this, &TeamEventsMenu::OnTeamsBtnClicked);
}

void TeamEventsMenu::OnAfterShow(Callback onComplete, const std::any& param) {
    // Listening starts before UpdateMyTeam, which may send the request whose answer OnGetTeams
    // waits for.
    listening.Add(SFSObserver::Instance().OnGetTeams, this, &TeamEventsMenu::OnGetTeams);
    listening.Add(SFSObserver::Instance().OnUserVariablesUpdate, this, &TeamEventsMenu::OnUserVariablesUpdate);
    // A parameter of another type, or none, opens the tab that was selected last.
    if (const auto* tab = ParamAs<TeamEventType>(param)) {
        tabs->SetCurrentTabIndex(int(*tab));
    } else {
        tabs->OpenLastSelectedIndex();
    }
    UpdateMyTeam(false);
    const TeamConfigViewModel& config = GameManager::Account()->TeamConfig();
    for (LevelBarrierItem* barrier : levelBarrierItems) barrier->UpdateItem(config.minAvailableLevel);
    for (TimedEventItem* countdown : timedEventItems) countdown->StartCountDown(double(config.CupRemainingTime()));
    BaseOfMenu::OnAfterShow(std::move(onComplete), param);
}

void TeamEventsMenu::OnAfterHide(Callback onComplete) {
    listening.Clear();
    myTeam.reset();
    BaseOfMenu::OnAfterHide(std::move(onComplete));
}

// isAnswer stops a loop: if an answer does not hold the team, asking again could go on without
// end.
void TeamEventsMenu::UpdateMyTeam(bool isAnswer) {
    const TeamViewModel& team = GameManager::Account()->Team();
    // The ids are compared because myTeam may still describe a team that the player has since
    // left.
    const bool isMine = team.HasTeam() && myTeam && myTeam->id == team.TeamId();
    myTeamObject->setVisible(isMine);
    if (!team.HasTeam()) return;
    if (isMine) {
        myTeamPhoto->SetArgs(*myTeam);
        myTeamNameText->SetText(myTeam->name);
        myTeamDescriptionText->SetText(myTeam->description);
        myTeamNameText->setVisible(!myTeam->name.isEmpty());
        myTeamDescriptionText->setVisible(!myTeam->description.isEmpty());
        return;
    }
    if (isAnswer) return;
    GetTeamsRequest(QString::number(team.TeamId())).Send();
}

void TeamEventsMenu::OnGetTeams(const GetTeamsViewModel& answer) {
    // A failed answer leaves the team shown as it was.
    if (!answer.isSuccess) return;
    const int teamId = GameManager::Account()->Team().TeamId();
    const auto mine = std::ranges::find(answer.teams, teamId, &TeamModel::id);
    // An answer without the player's team empties myTeam, and the block is then hidden.
    myTeam.reset();
    if (mine != answer.teams.end()) myTeam = *mine;
    UpdateMyTeam(true);
}

void TeamEventsMenu::OnUserVariablesUpdate(const UserVariableUpdateViewModel& update) {
    // Other variables change too, and only the team's makes the held copy stale. It is dropped
    // even if the id stays the same, so a new name or description is fetched.
    if (!update.changedVars.contains(UserVariableNames::TEAM_OBJECT)) return;
    myTeam.reset();
    UpdateMyTeam(false);
}

// Tab indices follow TeamEventType: 0 opens the battle info and any other index the chest info.
void TeamEventsMenu::OnInfoBtnClicked() {
    (tabs->CurrentTabIndex() != 0 ? infoPanelChest : infoPanelBattle)->Show();
}

void TeamEventsMenu::OnTeamsBtnClicked() {
    TeamMenu::OpenTeamMenu();
}

}  // namespace tessel::teams
