#pragma once

#include <QString>

namespace tessel {

/// The groups of diagnostic game lines that the server can switch on.
enum class SPECIAL_LOG_NUMBERS {
    SELECT_BID_PLAYER_ID = 1,
    HORSE_RACE_FLOW = 2,
    SET_CURRENT_PLAYER = 3,
    DEAL_POSITION_NULL = 4,
    GAME_FLOW = 5,
    BATAK_FINISH_GAME = 6,
};

namespace RemoteLogger {

/// Logs the line in offline play, or when the server asks for its group.
void LogGame(const QString& msg, SPECIAL_LOG_NUMBERS logNumbers);

}  // namespace RemoteLogger
}  // namespace tessel
