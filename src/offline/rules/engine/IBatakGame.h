#pragma once

#include "offline/rules/engine/BatakModels.h"
#include "offline/rules/engine/DealCardsModel.h"

namespace tessel::offline {

/// Hears every step of a game, synchronously and in order. A listener copies what it keeps, and makes no move from
/// inside an event.
class IBatakGame {
public:
    virtual ~IBatakGame() = default;

    virtual void onStartGame(const StartGameModel&) {}
    virtual void onStartRound(const StartNewRoundModel&) {}
    virtual void onDealCards(const DealCardsModel&) {}
    virtual void onAvailableMoves(const AvailableMovesModel&) {}
    virtual void onSelectBid(const SelectBidModel&) {}
    virtual void onSwapCard(const SwapCardDataModel&) {}
    virtual void onSelectTrumpSuit(const SelectTrumpSuitModel&) {}
    virtual void onOpenHand(const OpenHandModel&) {}
    virtual void onPairHand(const PairHandModel&) {}
    virtual void onDigInCard(const DigInCardsModel&) {}
    virtual void onPlayCardSuccess(const PlayCardModel&) {}
    virtual void onFirstSpade(const FirstSpadeModel&) {}
    virtual void onTurnFinish(const TurnFinishModel&) {}
    virtual void onFinishRound(const FinishRoundModel&) {}
    virtual void onFinishGame(const FinishGameModel&) {}
};

}  // namespace tessel::offline
