#pragma once

#include "offline/rules/engine/BatakModels.h"
#include "offline/rules/engine/DealCardsModel.h"
#include "platform/sfs/SFSObject.h"

namespace tessel::offline {

/// An event of the engine in the form of the server's message. It owns its data, so it may wait in a queue.
class ClientData {
public:
    ClientData(const StartGameModel& model);
    ClientData(const StartNewRoundModel& model);
    ClientData(const PlayerHand& model);
    ClientData(const AvailableMovesModel& model);
    ClientData(const SelectBidModel& model);
    ClientData(const SelectTrumpSuitModel& model);
    ClientData(const OpenHandModel& model);
    ClientData(const PairHandModel& model);
    ClientData(const DigInCardsModel& model);
    /// One row of the message's "swapCardList".
    ClientData(const SwapCardDataModel& model);
    ClientData(const PlayCardModel& model);
    ClientData(const FirstSpadeModel& model);
    ClientData(const TurnFinishModel& model);
    ClientData(const FinishRoundModel& model);
    ClientData(const FinishGameModel& model);
    ClientData(const SyncGameStateModel& model);

    const QString& CmdName() const { return cmd; }
    const SFSObject& toSFSObject() const { return params; }
    /// For logs: `PlayCardModel{cardId=3, ...}`.
    QString ToString() const;

private:
    ClientData(QString modelName, QString cmd, SFSObject params)
        : modelName(std::move(modelName)), cmd(std::move(cmd)), params(std::move(params)) {}

    QString modelName;
    QString cmd;
    SFSObject params;
};

/// Throws when the seat has no hand.
SFSObject getPlayerHandAsSFSObject(const DealCardsModel& deal, int playerId);

// The moves, from a request's parameters.
PlayCardModel ReadPlayCard(const SFSObject& request);
SelectBidModel ReadSelectBid(const SFSObject& request);
SelectTrumpSuitModel ReadSelectTrumpSuit(const SFSObject& request);
SwapCardDataModel ReadSwapCardData(const SFSObject& request);

}  // namespace tessel::offline
