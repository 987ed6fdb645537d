#include "table/config/LocalGameConfig.h"

#include "net/EngineSmartFoxManager.h"

namespace tessel {

int OfflineTurnBasedGameConfig::FinishMax() const {
    // TODO(offline): GameManager::OfflineGameController()->FinishScoreMax()
    return 0;
}

int OfflineTurnBasedGameConfig::FinishMin() const {
    // TODO(offline): GameManager::OfflineGameController()->FinishScoreMin()
    return 0;
}

sfs::UserPtr TutorialTurnBasedGameConfig::GetUser(int playerId) const {
    return playerId == MyPlayerId() ? EngineSmartFoxManager::MySelf() : nullptr;
}

}  // namespace tessel
