/*
 * Shows or hides template nodes by looking up names of enumeration members in each node's lists; a
 * single list that lacks the current value is enough to hide the node.
 */
#include "table/screen/TableSwitches.h"

#include "table/vocabulary/GameUtils.h"

namespace tessel {
namespace {

template <class Enum>
bool Allows(const QStringList& members, Enum value) {
    return members.isEmpty() || members.contains(EnumName(value));
}

}  // namespace

void GameFeatureArgs::Update(GAME_STATUSES status, ROOM_TYPE room, GAME_TYPES gameType) {
    const bool isShown = Allows(gameStatus, status) && Allows(roomType, room) && Allows(gameTypes, gameType);
    SetActive(isShown);
    // A family without an entry gives an invalid value, and the node then stays where it was.
    const QVariant position = positionArgs.value(EnumName(GameUtils::GetMainTypeByGame(gameType)));
    if (isShown && position.isValid()) SetPosition(QVector2D(position.toPointF()));
}

void HudArgsByState::Update(GAME_STATES screenState, MAIN_GAME_TYPES family) {
    SetActive(Allows(supportedStates, screenState) && Allows(supportedMainGameTypes, family));
}

}  // namespace tessel
