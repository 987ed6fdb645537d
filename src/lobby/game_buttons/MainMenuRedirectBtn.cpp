/*
 * Fills the advert for another app each time it is activated and redirects there on a tap. An app
 * without a configured URL hides the button's parent, and the reward line shows only when an
 * install mission offers a reward.
 */
#include "lobby/game_buttons/MainMenuRedirectBtn.h"

#include "app/GameManager.h"
#include "net/actions/SFSActions.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/missions/MissionFactory.h"
#include "protocol/missions/MissionKinds.h"
#include "protocol/settings/ClientAppConfigsViewModel.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "ui/utils/ProductStringUtils.h"

namespace tessel::lobby {

void MainMenuRedirectBtn::OnActivated() {
    const bool hasStorePage = GameManager::OnlineGameSettings()->AppConfigs().AppUrls().contains(int(tesselApp));
    if (!hasStorePage) return Scene::SetActive(parentItem(), false);

    const std::optional<qint64> reward = InstallReward();
    if (reward) rewardText->SetParams({ProductStringUtils::ChipShortToString(*reward, true)});
    Scene::SetActive(rewardText->parentItem(), reward.has_value());
}

// Finds the install mission by the app's number and takes its first reward. A missing mission or
// one without a reward gives nullopt, on which OnActivated hides the reward text's parent.
std::optional<qint64> MainMenuRedirectBtn::InstallReward() const {
    const auto missions = GameManager::Account()->MissionFactory().GetMissionsTypeOf<InstallAppMission>();
    const auto mission = std::ranges::find(missions, int(tesselApp), &InstallAppMission::AppId);
    if (mission == missions.end() || !(*mission)->HasReward()) return std::nullopt;
    return (*mission)->Rewards().front().Value();
}

void MainMenuRedirectBtn::OnRedirectBtnClicked() {
    SFSActions::RedirectApp(tesselApp);
}

}  // namespace tessel::lobby
