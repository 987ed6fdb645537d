/*
 * Puts the steps of a trick game into table messages, along with the pauses that give players time
 * to see them. Messages and pauses share the table's queue, so the order of calls is the order on
 * screen.
 */
#pragma once

#include <map>

#include "devserver/games/Table.h"

/// What Batak and Spades say alike.
namespace tessel::devserver::TrickMessages {

inline void Deal(Table& table, const std::vector<Cards>& hands) {
    for (int seat = 1; seat <= std::ssize(hands); ++seat) table.Send(seat, "dealcards", {{"cards", hands[seat - 1]}});
    table.Pause(2.3);
}

inline void Bid(Table& table, int seat, int bid, int nextSeat, const std::map<int, int>& bids) {
    SFSArray rows;
    for (const auto& [bidder, value] : bids) rows.Add(SFSObject{{"playerId", bidder}, {"bid", value}});
    table.Broadcast("selectbid",
                    {{"bid", bid}, {"currentPlayerId", seat}, {"nextPlayerId", nextSeat}, {"playersBids", rows}});
}

inline void Card(Table& table, int seat, int card, int nextSeat) {
    table.Broadcast("playcard", {{"cardId", card}, {"currentPlayerId", seat}, {"nextPlayerId", nextSeat}});
}

// The first pause leaves the last card in view before the winner is named. At a pace of 0.1 both
// pauses together take 0.15 seconds.
inline void TrickTaken(Table& table, int winner, int tricksOfSide) {
    table.Pause(1);
    table.Broadcast("turnfinish", {{"turnWinner", winner}});
    table.NotePotProgress(winner, tricksOfSide);
    table.Pause(0.5);
}

}  // namespace tessel::devserver::TrickMessages
