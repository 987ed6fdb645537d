#pragma once

#include "offline/rules/engine/BatakBase.h"

namespace tessel::offline {

/// The engine of a Batak variant (SOLO to GAME358) with its bot and the standard dealer. Throws for any other game.
/// `random` must outlive the game.
std::unique_ptr<BatakBase> CreateBatakGame(GAME_TYPES gameType, BatakSettings settings, Random& random);

/// The same with a dealer of the caller's, such as one that stacks the pack.
std::unique_ptr<BatakBase> CreateBatakGame(GAME_TYPES gameType, BatakSettings settings, Random& random,
                                           std::unique_ptr<AbstractDealer> dealer);

}  // namespace tessel::offline
