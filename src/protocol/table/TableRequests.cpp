/*
 * Packs a gift request for sending and announces it locally.
 */
#include "protocol/table/TableRequests.h"

#include "net/SFSObserver.h"
#include "protocol/table/TableMessages.h"

namespace tessel {

// The keys are the ones SendGiftViewModel::Parse reads.
SFSObject SendGiftRequest::Params() const {
    return {{"senderPlayerId", senderPlayerId}, {"toPlayers", toPlayers}, {"giftId", giftId}};
}

void SendGiftRequest::FireObserverToSend() {
    // Uses the command under which OnSendGift is registered.
    SFSObserver::ExecuteCmd(CMD(), std::make_shared<SendGiftViewModel>(*this));
}

}  // namespace tessel
