/*
 * Names the messages of a table by their command texts. SFSObserver looks up the "cmd" of an
 * extension response by its text, so a constant must match the wire letter for letter, and the mix
 * of joined words and underscores is part of that. As constexpr arrays they are ready before the
 * gameEvents list in SFSObserver.cpp is built from them at startup.
 */
#pragma once

/// The extension commands of a table.
namespace tessel::ServerGameCmds {

inline constexpr char PREPARE_GAME_ROOM[] = "preparegameroom";
// Has the same text as START_GAME, so a lookup by command cannot tell the two names apart.
inline constexpr char START_GAME_REQUEST[] = "startgame";
inline constexpr char STARTING_NEW_GAME[] = "startingnewgame";
inline constexpr char STARTING_NEW_ROUND[] = "startingnewround";
// Not among SFSObserver's gameEvents, so it is still delivered after the room is left, unlike
// DEAL_CARDS or PLAY_CARD.
inline constexpr char FINISH_GAME[] = "finishgame";
inline constexpr char FINISH_ROUND[] = "finishround";
inline constexpr char TIMES_OVER_IN_GAME_ROOM[] = "timesoveringameroom";
inline constexpr char KICK_USER_FROM_GAME_ROOM[] = "kickuserfromgameroom";
inline constexpr char SYNC_GAME_STATE[] = "syncgamestate";
inline constexpr char START_GAME[] = "startgame";
inline constexpr char DEAL_CARDS[] = "dealcards";
inline constexpr char PLAY_CARD[] = "playcard";
inline constexpr char AVAILABLE_MOVES[] = "availablemoves";
inline constexpr char ADD_SLACK[] = "add_slack";
inline constexpr char BREAK_POT[] = "break_pot";
inline constexpr char SELECT_BID[] = "selectbid";
// The text says bid where the name says select, so search for both.
inline constexpr char SELECT_BLIND_NIL[] = "bidblindnil";
inline constexpr char FIRST_SPADE[] = "firstspade";
inline constexpr char TURN_FINISH[] = "turnfinish";
inline constexpr char SELECT_TRUMP_SUIT[] = "selecttrumpsuit";
inline constexpr char OPEN_HAND[] = "openhand";
inline constexpr char OPEN_PAIR_HAND[] = "openpairhand";
inline constexpr char DIG_IN_CARDS[] = "dig_in_cards";
inline constexpr char SWAP_CARDS[] = "swap_cards";
inline constexpr char BLUFF_CALL[] = "bluffcall";
inline constexpr char COLLECT_CARDS[] = "cardcollected";
inline constexpr char TURN_START[] = "turnstart";
inline constexpr char TRY_FINISH_GAME[] = "tryfinishgame";
inline constexpr char TAKE_CARD_FROM_DECK[] = "takecardfromdeck";
inline constexpr char TAKE_CARD_FROM_PLAYER[] = "takecardfromplayer";
inline constexpr char COLLECT_OPENED_CARDS[] = "collectopenedcards";
inline constexpr char ADD_CARD[] = "addcard";
inline constexpr char GIVE_BACK_CARD[] = "givebackcard";
inline constexpr char GO_PAIR[] = "gopair";
inline constexpr char SHOW_INDICATOR[] = "showindicator";
inline constexpr char PLAYER_TOOK_CARD[] = "playertookcard";
inline constexpr char STACK_JOINED_TO_DECK[] = "stackjoinedtodeck";
inline constexpr char TRY_FINISH_GAME_FAILED[] = "tryfinishgamefailed";
// A command of its own: texts are compared whole, so the start it shares with OPEN_HAND does not
// matter.
inline constexpr char OPEN_HAND_OKEY[] = "openhandokey";
inline constexpr char FAIL_GAME_REQUEST[] = "failgamerequest";
inline constexpr char SEND_GIFT[] = "sendgift";
inline constexpr char UP_FROM_SIT[] = "up_from_sit";
inline constexpr char SIT_BACK[] = "sit_back";
inline constexpr char SEND_EMOJI[] = "send_emoji";

}  // namespace tessel::ServerGameCmds
