#pragma once

#include <memory>

#include "app/vocabulary/Games.h"
#include "platform/system/Error.h"

namespace tessel {

class GameInspectorElements;
class ObjectPool;
class TurnBasedGame;

/// Names the class that plays a game type, for as long as this object lives. The newest for a type wins.
///
///     const TableClass solo = TableClass::Of<BatakGameSolo, BatakInspectorElements>(GAME_TYPES::SOLO);
class TableClass {
public:
    using Factory = std::shared_ptr<TurnBasedGame> (*)(GameInspectorElements* elements, ObjectPool* pool);

    TableClass(GAME_TYPES gameType, Factory create);
    TableClass(const TableClass&) = delete;
    TableClass& operator=(const TableClass&) = delete;
    ~TableClass();

    template <class Game, class Elements>
    static TableClass Of(GAME_TYPES gameType) {
        return {gameType, [](GameInspectorElements* elements, ObjectPool* pool) -> std::shared_ptr<TurnBasedGame> {
                    return std::make_shared<Game>(Require(dynamic_cast<Elements*>(elements), "The game's layout"),
                                                  pool);
                }};
    }

    /// Throws for a type that has no table.
    static std::shared_ptr<TurnBasedGame> Create(GAME_TYPES gameType, GameInspectorElements* elements,
                                                 ObjectPool* pool);

private:
    GAME_TYPES gameType;
    Factory create;
};

}  // namespace tessel
