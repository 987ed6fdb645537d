/*
 * Answers the base controller's questions about the hall from the server's settings and the
 * player's account. Without settings the hall counts as closed, and without an account the level
 * is never enough.
 */
#include "social/chat/GlobalChatController.h"

#include "app/GameManager.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/settings/FeatureSettings.h"
#include "protocol/settings/GameSettingsViewModel.h"

namespace tessel::social {

bool GlobalChatController::IsChatActive() const {
    const auto settings = GameManager::OnlineGameSettings();
    return settings && settings->IsGlobalChatActive();
}

bool GlobalChatController::IsLevelEnough() const {
    const auto account = GameManager::Account();
    return account && account->Level() >= MinLevel();
}

int GlobalChatController::MinLevel() {
    const auto settings = GameManager::OnlineGameSettings();
    // Stands in until the settings are there, as does the interval of 5000 below.
    return settings ? settings->GlobalChatSettingsViewModel().MinLevel() : 5;
}

qint64 GlobalChatController::SendInterval() {
    const auto settings = GameManager::OnlineGameSettings();
    return settings ? settings->GlobalChatSettingsViewModel().SendInterval() : 5000;
}

}  // namespace tessel::social
