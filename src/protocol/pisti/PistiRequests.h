#pragma once

#include "protocol/table/TableRequests.h"

namespace tessel::pisti {

/// Plays a card, face down when it is a bluff.
class PlayPistiCardRequest : public PlayCardRequest {
public:
    PlayPistiCardRequest(int cardId, bool isBluff) : PlayCardRequest(cardId), isBluff(isBluff) {}
    SFSObject Params() const override { return PlayCardRequest::Params().Put("isBluff", isBluff); }

    bool isBluff;
};

/// Answers another seat's bluff.
class BluffCallRequest : public BaseRequestByGameStatus {
public:
    explicit BluffCallRequest(bool isBluff) : isBluff(isBluff) {}
    QString CMD() const override { return ServerGameCmds::BLUFF_CALL; }
    SFSObject Params() const override { return BaseRequestByGameStatus::Params().Put("bluffCall", isBluff); }

    bool isBluff;
};

}  // namespace tessel::pisti
