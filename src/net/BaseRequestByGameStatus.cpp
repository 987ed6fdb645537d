/*
 * Routes a move by the game's status: to the tutorial, to the offline engine, or through the base
 * class to the joined room on the server.
 */
#include "net/BaseRequestByGameStatus.h"

#include "app/GameManager.h"
#include "offline/controller/OfflineGameController.h"
#include "table/game/GamePlayControl.h"
#include "tutorials/driver/GameTutorial.h"

namespace tessel {

SFSObject BaseRequestByGameStatus::Params() const {
    SFSObject params;
    // The key is left out when no index is set, so an index of 0 stays distinct from none.
    if (movementIndex) params.Put("movementIndex", *movementIndex);
    return params;
}

bool BaseRequestByGameStatus::Send() {
    switch (GameManager::GameStatus()) {
        case GAME_STATUSES::TUTORIAL:
            if (auto* table = GameManager::GamePlayControl<tessel::GamePlayControl>()) {
                if (tutorials::GameTutorial* tutorial = table->CurrentTutorial()) tutorial->Send(*this);
            }
            // Reports success even when no tutorial took the move. Returning here also bypasses
            // the base class's room check and echo.
            return true;
        case GAME_STATUSES::OFFLINE:
            if (auto* engine = GameManager::OfflineGameController()) engine->Send(*this);
            return true;
        case GAME_STATUSES::ONLINE: break;
    }
    return AbstractSFSGameRequest::Send();
}

}  // namespace tessel
