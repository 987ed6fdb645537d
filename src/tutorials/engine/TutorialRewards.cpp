/*
 * Finds a tutorial's reward by searching the online game settings for its type.
 */
#include "tutorials/engine/TutorialRewards.h"

#include "app/GameManager.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "protocol/settings/TutorialViewModel.h"

namespace tessel::tutorials {

std::vector<ProductItem> RewardOf(TUTORIAL_TYPES type) {
    const std::shared_ptr<GameSettingsViewModel> settings = GameManager::OnlineGameSettings();
    if (!settings) return {};
    const auto entry = std::ranges::find(settings->Tutorials(), type, &TutorialViewModel::TutorialType);
    // The first matching entry counts. An empty result makes FinishTutorial skip the claim screen.
    return entry == settings->Tutorials().end() ? std::vector<ProductItem>() : entry->Reward();
}

}  // namespace tessel::tutorials
