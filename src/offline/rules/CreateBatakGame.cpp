/*
 * Assembles a playable game by matching each supported game type with its rules class and its bot.
 * The shorter overload builds a standard dealer and forwards to the other, so the choice is made
 * in one place. Settings, dealer and bot all pass into the game's ownership through a Setup.
 */
#include "offline/rules/CreateBatakGame.h"

#include "offline/rules/bots/PairedAIv2.h"
#include "offline/rules/bots/SoloAI.h"
#include "offline/rules/bots/ThreeFiveEightAIv2.h"
#include "offline/rules/variants/PairedGame.h"
#include "offline/rules/variants/SoloGame.h"
#include "offline/rules/variants/ThreeFiveEight.h"
#include "platform/system/Error.h"

namespace tessel::offline {

std::unique_ptr<BatakBase> CreateBatakGame(GAME_TYPES gameType, BatakSettings settings, Random& random) {
    auto dealer = std::make_unique<StandardDealer>(1, std::vector{Card::ACE, Card::QUEEN, Card::KING}, random);
    return CreateBatakGame(gameType, std::move(settings), random, std::move(dealer));
}

std::unique_ptr<BatakBase> CreateBatakGame(GAME_TYPES gameType, BatakSettings settings, Random& random,
                                           std::unique_ptr<AbstractDealer> dealer) {
    // Moves the settings and the dealer out of the parameters, so it may run only once per call.
    // The switch keeps to that, because a single case is taken.
    const auto with = [&](std::unique_ptr<BatakAI> bot) {
        return BatakBase::Setup{std::move(settings), std::move(dealer), std::move(bot)};
    };
    switch (gameType) {
        case GAME_TYPES::SOLO: return std::make_unique<SoloGame>(with(std::make_unique<SoloAIv3>()));
        case GAME_TYPES::BIDDING: return std::make_unique<BiddingGame>(with(std::make_unique<BiddingAIv3>()));
        case GAME_TYPES::PAIRED: return std::make_unique<PairedGame>(with(std::make_unique<PairedAIv3>(random)));
        case GAME_TYPES::DISCARD: return std::make_unique<DiscardGame>(with(std::make_unique<DiscardAIv3>()));
        case GAME_TYPES::GAME358: return std::make_unique<ThreeFiveEight>(with(std::make_unique<ThreeFiveEightAIv2>()));
        // Reached before anything has been moved, so the settings and the dealer are simply
        // released with the parameters.
        default: throw Error("This gametype is not supported !");
    }
}

}  // namespace tessel::offline
