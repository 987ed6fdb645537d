/*
 * Fills the rules from the current knockout configuration each time the menu is shown. The game
 * settings must be loaded by then, while a missing account only means that the configured stage
 * count is used.
 */
#include "lobby/knockout/KnockOutRulesMenu.h"

#include "app/GameManager.h"
#include "app/localization/Localization.h"
#include "platform/system/Markup.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/account/KnockOutUserVariables.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "protocol/settings/KnockoutConfigViewModel.h"
#include "ui/sprites/UICommonSprites.h"

namespace tessel::lobby {

void KnockOutRulesMenu::OnAfterShow(Callback onComplete, const std::any& param) {
    const KnockoutConfigViewModel& config =
        Require(GameManager::OnlineGameSettings(), "The game settings")->KnockoutConfig();
    const auto account = GameManager::Account();

    // The text key carries the enum's number, so a game type of value 2 reads GAME_TYPE_2.
    gameTypeRule->SetParams({Markup{Localization::GetText("GAME_TYPE_" + QString::number(int(config.GameType())))}});
    gameTypeIcon->SetSprite(GameManager::UiCommonSprites()->GetGameTypeIcon(config.GameType()));
    rewardRule->SetParams({config.RewardMultiplier()});
    lifeRule->SetParams({config.MaxHealthCount()});
    // A running entry brings its own stage count, which takes precedence over the configured one.
    const bool hasEntry = account && account->IsKnockoutAvailable();
    const int stages = hasEntry ? account->Knockout()->StageCount() : config.StageCount();
    missionRule->SetCountKeyAndParams(missionRule->Key(), stages, {stages});
    BaseOfMenu::OnAfterShow(std::move(onComplete), param);
}

}  // namespace tessel::lobby
