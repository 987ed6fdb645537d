/*
 * Shows the missions under their tabs and counts down to the end of the daily mission that runs
 * out first. The tab is chosen before the list is enabled and filled, and hiding disconnects both
 * before the base class goes on.
 */
#include "rewards/missions/MissionMenu.h"

#include "app/GameManager.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/missions/MissionFactory.h"

namespace tessel::rewards {

void MissionMenu::OnAfterShow(Callback onComplete, const std::any& param) {
    BaseOfMenu::OnAfterShow(std::move(onComplete), param);
    if (const auto* tab = std::any_cast<MissionTab>(&param)) {
        tabManager->SetCurrentTabIndex(int(*tab));
    } else {
        tabManager->OpenLastSelectedIndex();
    }
    missionListTab->Enable();
    UpdateMissions(-1);
    // Added last, so that choosing the tab above does not fill the list a second time.
    tabManager->OnTabChangeEvent.AddListener(this, &MissionMenu::OnTabChanged);
    UpdateTimers();
}

void MissionMenu::OnBeforeHide(Answer onComplete) {
    tabManager->OnTabChangeEvent.RemoveListener(this, &MissionMenu::OnTabChanged);
    missionListTab->Disable();
    BaseOfMenu::OnBeforeHide(std::move(onComplete));
}

void MissionMenu::UpdateMissions(int tabIndex) {
    missionListTab->UpdateMissionList(tabIndex < 0 ? std::max(0, tabManager->CurrentTabIndex()) : tabIndex, true);
}

void MissionMenu::UpdateTimers() {
    std::optional<qint64> soonest;
    for (const MissionPtr& mission : GameManager::Account()->MissionFactory().Missions()) {
        if (mission->Category() != MissionCategory::TimeLimited || mission->RemainingTime() <= 0) continue;
        // With 500 and 200 left the timer starts from 200. Missions already run out are skipped,
        // and with none left the timer is not started here.
        soonest = std::min(soonest.value_or(mission->RemainingTime()), mission->RemainingTime());
    }
    if (soonest) dailyMissionTimer->StartCountDown(double(*soonest));
}

}  // namespace tessel::rewards
