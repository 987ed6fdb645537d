#include "table/vocabulary/SetActiveForGameType.h"

#include "app/GameManager.h"

namespace tessel {

void SetActiveForGameType::UpdateStatus() {
    const GAME_STATUSES status = GameManager::GameStatus();
    const bool isShown = status == GAME_STATUSES::ONLINE    ? onlineStatus
                         : status == GAME_STATUSES::OFFLINE ? offlineStatus
                                                            : tutorialStatus;
    // The node itself stays active, or it would never hear of the next table.
    for (QQuickItem* content : childItems()) Scene::SetActive(content, isShown);
}

}  // namespace tessel
