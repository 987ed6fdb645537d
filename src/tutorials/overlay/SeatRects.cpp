/*
 * Each call looks a seat's background item up afresh through the running game's table, and Require
 * guards both the table and the seat.
 */
#include "tutorials/overlay/SeatRects.h"

#include "app/GameManager.h"
#include "platform/system/Error.h"
#include "table/game/GamePlayControl.h"
#include "table/layouts/GameInspectorElements.h"

namespace tessel::tutorials {

QQuickItem* SeatRect(int playerNum) {
    GamePlayControl* table = Require(GameManager::GamePlayControl(), "The table");
    return Require(table->InspectorElements()->allPlayers.value(playerNum), "The seat")->bgRect;
}

}  // namespace tessel::tutorials
