/*
 * Keeps the registry that leads from a game type to its class: TableClass objects enter on
 * construction and leave on destruction, and Create takes the first match.
 */
#include "table/game/TableClass.h"

namespace tessel {
namespace {

/// Newest first.
QList<const TableClass*>& Registered() {
    // Local to the function, so it exists before the first static TableClass registers and is
    // destroyed after it.
    static QList<const TableClass*> classes;
    return classes;
}

}  // namespace

TableClass::TableClass(GAME_TYPES gameType, Factory create) : gameType(gameType), create(create) {
    Registered().prepend(this);
}

TableClass::~TableClass() {
    Registered().removeOne(this);
}

std::shared_ptr<TurnBasedGame> TableClass::Create(GAME_TYPES gameType, GameInspectorElements* elements,
                                                  ObjectPool* pool) {
    for (const TableClass* entry : Registered()) {
        if (entry->gameType == gameType) return entry->create(elements, pool);
    }
    throw Error("gameType is out of range: " + EnumName(gameType));
}

}  // namespace tessel
