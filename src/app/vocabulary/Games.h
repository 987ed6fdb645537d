#pragma once

#include "platform/system/NamedEnum.h"

namespace tessel {

/// The table games, as the server numbers them. OKEY_51 and OKEY_81 have no table.
NAMED_ENUM(GAME_TYPES, SOLO = 1, BIDDING = 2, PAIRED = 3, DISCARD = 4, GAME358 = 5, PISTI_SOLO_CLASSIC = 6,
           PISTI_SOLO_BLUFF = 7, PISTI_PAIRED_CLASSIC = 8, PISTI_PAIRED_BLUFF = 9, OKEY_CLASSIC = 10, OKEY_51 = 11,
           OKEY_81 = 12, OKEY_101 = 13, SPADES = 14);

/// The game families, which choose the table kind and the card or tile pool. Spades counts as Batak.
NAMED_ENUM(MAIN_GAME_TYPES, BATAK = 0, PISTI = 1, OKEY = 2);

/// Who drives the current table: the game server, the local bots or a scripted tutorial.
NAMED_ENUM(GAME_STATUSES, ONLINE = 0, OFFLINE = 1, TUTORIAL = 2);

/// The game server's room kinds.
NAMED_ENUM(ROOM_TYPE, PUBLIC = 0, PRIVATE = 1, KNOCKOUT = 2, HORSE_RACE = 3, TEAM = 4);

/// Whether a game ends at a score or after a number of rounds.
NAMED_ENUM(GAME_FINISH_TYPE, SCORE = 0, ROUND = 1);

/// Card suits on the wire. A card id divided by 13 gives its suit.
NAMED_ENUM(Suits, CLUBS = 0, HEARTS = 1, SPADES = 2, DIAMONDS = 3);

/// The games that are played away from a table.
NAMED_ENUM(MiniGameTypes, NONE = 0, HORSE_RACE = 1, SLOT_MACHINE = 2, SCRATCH_AND_WIN = 3, FOOTBALL_BETS = 4);

/// The leaderboards, as the server numbers them.
NAMED_ENUM(LEADERBOARD_TYPES, DAILY = 0, RICHY = 1, FRIENDLY = 2, WEEKLY = 3, SLOT_MACHINE = 4, SCRATCH_N_WIN = 5,
           FOOTBALL_BETS_ALL_TIME = 6, FOOTBALL_BETS_YESTERDAY = 7, HORSE_RACE = 8, SPECIAL = 9, TEAM_BATTLE = 10);

}  // namespace tessel
