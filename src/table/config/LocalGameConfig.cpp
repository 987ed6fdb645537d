/*
 * Supplies the local tables' answers that depend on running state: score limits from the offline
 * game controller, or 0 while there is none, and the tutorial player's own user from the network
 * session.
 */
#include "table/config/LocalGameConfig.h"

#include "app/GameManager.h"
#include "net/EngineSmartFoxManager.h"
#include "offline/controller/OfflineGameController.h"

namespace tessel {

int OfflineTurnBasedGameConfig::FinishMax() const {
    const auto* offlineGame = GameManager::OfflineGameController();
    return offlineGame ? offlineGame->FinishScoreMax() : 0;
}

int OfflineTurnBasedGameConfig::FinishMin() const {
    const auto* offlineGame = GameManager::OfflineGameController();
    return offlineGame ? offlineGame->FinishScoreMin() : 0;
}

sfs::UserPtr TutorialTurnBasedGameConfig::GetUser(int playerId) const {
    return playerId == MyPlayerId() ? EngineSmartFoxManager::MySelf() : nullptr;
}

}  // namespace tessel
