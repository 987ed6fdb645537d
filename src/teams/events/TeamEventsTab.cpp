#include "teams/events/TeamEventsTab.h"

#include "app/GameManager.h"
#include "app/vocabulary/VariableNames.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::teams {

const TeamConfigViewModel& TeamEventsTabBase::TeamConfig() {
    return GameManager::Account()->TeamConfig();
}

bool TeamEventsTabBase::IsQualified(FeatureName feature) {
    const std::optional<FeatureParameters> qualification = FeatureParameters::GetParameters({feature});
    return !qualification || GameManager::Account()->Level() >= qualification->RequiredLevel();
}

void TeamEventsTabBase::OnCreated() {
    if (joinTeamButton) joinTeamButton->OnClick.AddListener(this, &TeamEventsTabBase::OnJoinTeamButtonClick);
}

void TeamEventsTabBase::SetRequestInProgress(bool value) {
    requestInProgress = value;
    for (SceneNode* control : closeableItems) control->SetInteractable(!value);
}

void TeamEventsTabBase::OnShow() {
    baseListening.Add(SFSObserver::Instance().OnUserVariablesUpdate, this, &TeamEventsTabBase::OnUserVariablesUpdate);
}

void TeamEventsTabBase::OnHide() {
    baseListening.Clear();
    SetRequestInProgress(false);
}

void TeamEventsTabBase::OnUserVariablesUpdate(const UserVariableUpdateViewModel& update) {
    if (!update.changedVars.contains(UserVariableNames::TEAM_OBJECT)) return;
    DropResponse();
    UpdateList();
}

void TeamEventsTabBase::OnJoinTeamButtonClick() {
    MenuManager::NavigateTo(Menus::TeamMenu);
}

}  // namespace tessel::teams
