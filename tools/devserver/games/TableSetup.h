#pragma once

#include <deque>
#include <functional>

#include "app/vocabulary/Games.h"
#include "platform/sfs/SFSObject.h"

namespace tessel::devserver {

class Account;
class Table;

using Cards = std::vector<int>;

/// How a game went for one seat.
struct Standing {
    int seat = 0;
    int place = 0;
    /// Null for a seat that was given up.
    Account* account = nullptr;
};

/// What a table is played for, and how its game ends.
struct TableSetup {
    /// From an entry of "publicRooms" or "privateRooms". A private one offers several ends to choose from.
    static TableSetup FromGroup(const SFSObject& group, ROOM_TYPE roomType, int finishIndex = 0);

    GAME_TYPES gameType = GAME_TYPES::BIDDING;
    ROOM_TYPE roomType = ROOM_TYPE::PUBLIC;
    QString groupId;
    int betAmount = 0;
    qint64 potReward = 0;
    int teamCup = 0;
    bool voiceChat = false;
    int creatorId = -1;

    /// Above zero, the game lasts this many rounds. Otherwise it ends at either score; a zero `finishMin` is no limit.
    int roundCount = 0;
    int finishMax = 0;
    int finishMin = 0;

    /// A tournament's table: after the result nothing more is dealt.
    bool playsOnce = false;
    /// May add keys to a seat's row of "finishgame", such as "knockoutState".
    std::function<void(const Standing&, SFSObject& row)> completeRow;
};

/// The cards of one round. In a seeded deal, whatever is left out is filled at random.
struct Deal {
    /// By seat, from seat 1.
    std::vector<Cards> hands;
    Cards ground;
    /// What is still to be drawn, first card first.
    Cards stock;
};

/// What a test may decide about the tables.
struct TableScript {
    /// Replaces the end of every table that opens from now on.
    std::optional<int> roundCount;
    /// One for each coming round.
    std::deque<Deal> deals;
    int firstStarter = 1;
    /// Scales every pause but the time for a move and the time to read a result.
    double pace = 1;
    std::optional<int> turnMs;
    /// Whether other players come to the free seats.
    bool fillsSeats = true;
    double resultSeconds = 15;
};

}  // namespace tessel::devserver
