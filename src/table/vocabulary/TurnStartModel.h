#pragma once

#include <limits>

#include "net/ServerGameCmds.h"
#include "net/ServerResponse.h"

namespace tessel {

/// The start of an untimed turn, as a game on the device would announce it.
struct TurnStartModel {
    explicit TurnStartModel(int playerId) : playerId(playerId) {}

    QString CmdName() const { return ServerGameCmds::TURN_START; }
    SFSObject toSFSObject() const { return {{"currentPlayerId", playerId}, {"countdown", countDown}}; }

    int playerId;
    int countDown = std::numeric_limits<int>::max();
};

}  // namespace tessel
