/*
 * Gives the code one constant for each key that it shares with the server, grouped by what the
 * variable belongs to: a user, a room or a buddy. The grouping matters because the same constant
 * name can stand for different text: PROFILE_PHOTO is "profilePhoto" for a user but
 * "$profilePhoto" for a buddy. A constant can be renamed freely in this program, while its text
 * can only change together with the server.
 */
#pragma once

// These names are fixed by the server and matched exactly, case included.

namespace tessel {

/// The server's user variables, and the keys inside them. Those ending in "_finish_time" hold a feature's expiry.
namespace UserVariableNames {
// These are arrays, not pointers, so sizeof includes the terminating null: 5 for "name". Being
// inline, each is one object for the whole program, however many sources include the header.
inline constexpr char NAME[] = "name";
inline constexpr char PROFILE_PHOTO[] = "profilePhoto";
inline constexpr char LEVEL[] = "level";
inline constexpr char COIN[] = "coin";
inline constexpr char MEGAPHONE[] = "megaphone";
inline constexpr char DB_ID[] = "dbId";
inline constexpr char DISCOVERY_ID[] = "discoveryId";
inline constexpr char MUTED[] = "muted";
inline constexpr char INVENTORY[] = "inventory";
inline constexpr char SPECIAL_CARD_PACKS[] = "special_card_packs";
inline constexpr char FORTUNE_WHEEL_IAP[] = "fortune_wheel_iap";
// The text does not mention the wheel, unlike the constant. The special wheel has a key of its own
// on the next line, and this text is a prefix of it, so the two must be compared whole.
inline constexpr char FORTUNE_WHEEL_NEXT_SPIN_TIME[] = "next_spin_time";
inline constexpr char SPECIAL_WHEEL_NEXT_SPIN_TIME[] = "next_spin_time_of_special_wheel";
inline constexpr char BUDDY_DATA[] = "buddy_data";
inline constexpr char FB_BUDDIES[] = "fb_buddies";
// This key and GAMES_PLAYED below are separate variables with separate texts; one cannot stand in
// for the other.
inline constexpr char GAMES_FINISHED[] = "gamesFinished";
inline constexpr char BLOCKED_USERS[] = "blockedUsers";
inline constexpr char TESSEL_MONEY[] = "tessel_money";
inline constexpr char GAMES_PLAYED[] = "gamesPlayed";
inline constexpr char GAME_WON[] = "game_won";
inline constexpr char REWARDS[] = "rewards";
// The one-letter keys in this namespace differ from each other: "c" here, then "t", "i", "r", "l",
// "n" and "b" further down. A new short key must not repeat one of them if both can occur in the
// same object.
inline constexpr char CLAIMABLE_REWARDS[] = "c";
inline constexpr char LINKED_ACCOUNTS[] = "account_linking";
inline constexpr char KNOCKOUT[] = "knockout";
inline constexpr char KNOCKOUT_INDEX[] = "knockout_index";
inline constexpr char STAGE_COUNT[] = "stage_count";
inline constexpr char REWARD_MULTIPLIER[] = "reward_multiplier";
inline constexpr char REWARD_AMOUNT[] = "reward_amount";
inline constexpr char HEALTH_COUNT[] = "health_count";
inline constexpr char MAX_HEALTH_COUNT[] = "max_health_count";
inline constexpr char BUY_HEALTH_DATE[] = "buy_health_date";
inline constexpr char KNOCKOUT_BET_INDEX[] = "knockout_bet_index";
inline constexpr char PUNISHMENTS[] = "punishment";
inline constexpr char DISCOVERY_FINISH_TIME[] = "discovery_finish_time";
inline constexpr char DISCOVERY_HIGHLIGHT_FINISH_TIME[] = "discovery_highlight_finish_time";
inline constexpr char WHO_VIEW_FINISH_TIME[] = "who_view_finish_time";
inline constexpr char ADD_BUDDY_FINISH_TIME[] = "add_buddy_finish_time";
inline constexpr char PRIVATE_TABLE_FINISH_TIME[] = "private_table_finish_time";
inline constexpr char SPECIAL_BADGES_FINISH_TIME[] = "special_badges_finish_time";
inline constexpr char REMOVE_ADS_FINISH_TIME[] = "remove_ads_finish_time";
inline constexpr char AVATAR[] = "avatar";
inline constexpr char EMOJI_STANDARD[] = "emoji_standard";
inline constexpr char EMOJI_GIF[] = "emoji_gif";
inline constexpr char EMOJI_STICKERS[] = "emoji_stickers";
inline constexpr char PRIORTY_SUPPORT[] = "priority_support";
// This text also begins "discoveryId", "discovery_finish_time" and
// "discovery_highlight_finish_time", so a search by prefix would mix up four variables.
inline constexpr char DISCOVERY[] = "discovery";
inline constexpr char CAN_SHOW_RATING[] = "can_show_rating";
inline constexpr char TUTORIAL_FINISHED[] = "tutorial_complete";
inline constexpr char SEND_CHIP_USERS[] = "scu";
inline constexpr char SEND_CHIP_MIN_GAME[] = "scm";
inline constexpr char GAMES_COMPLETED_TODAY[] = "gct";
// The text differs from the constant, so a search of server data for "missions" will not find this
// variable.
inline constexpr char MISSIONS[] = "achievements";
inline constexpr char TEAM_OBJECT[] = "t";
inline constexpr char TEAM_ID[] = "i";
inline constexpr char TEAM_ROLE[] = "r";
inline constexpr char DISPLAY_BADGE_ID[] = "display_badge_id";
inline constexpr char TEAM_LOGO[] = "l";
inline constexpr char TEAM_NAME[] = "n";
inline constexpr char TEAM_BADGE_ID[] = "b";
}  // namespace UserVariableNames

/// The server's room variables.
namespace RoomVariableNames {
inline constexpr char CREATOR_ID[] = "creatorId";
// The text has a capital D in "CountDown", although the constant runs the word together.
inline constexpr char INITIAL_COUNTDOWN[] = "initialCountDown";
inline constexpr char FINISH_MAX[] = "finishMax";
inline constexpr char FINISH_MIN[] = "finishMin";
inline constexpr char POT_REWARD[] = "potReward";
inline constexpr char ROOM_REWARD[] = "roomReward";
inline constexpr char BET_AMOUNT[] = "betAmount";
inline constexpr char IS_PLAYING[] = "isPlaying";
inline constexpr char GAME_TYPE[] = "gameType";
inline constexpr char ROOM_TYPE[] = "roomType";
inline constexpr char CHAT_STATUS[] = "chatStatus";
inline constexpr char JACKPOT_WIN_TRICK_COUNT[] = "jackpotWinTrickCount";
inline constexpr char EMOJI_STATUS[] = "emojiStatus";
inline constexpr char FINISH_TYPE[] = "finishType";
inline constexpr char ROUND_COUNT[] = "roundCount";
inline constexpr char HORSE_RACE_CONFIG[] = "horseRaceConfig";
inline constexpr char CHALLENGE_AVAILABLE[] = "challengeAvailable";
inline constexpr char BLURRED_ON_MATCHING[] = "blurredOnMatching";
inline constexpr char BLURRED_JACKPOT[] = "blurredJackpot";
inline constexpr char PUNISHMENT_AMOUNT[] = "punishmentAmount";
inline constexpr char VOICE_CHAT[] = "voiceChat";
inline constexpr char TEAM_CUP[] = "teamCup";
}  // namespace RoomVariableNames

/// The server's buddy variables. A leading "$" marks a persistent one and is part of the name.
namespace BuddyVariableNames {
inline constexpr char SOURCE[] = "buddySource";
// Four buddy keys, "coin", "name", "dbId" and "level", have the same text as their user
// counterparts. Take them from this namespace all the same, because the photo and the badge id
// differ between the two.
inline constexpr char COIN[] = "coin";
inline constexpr char PROFILE_PHOTO[] = "$profilePhoto";
inline constexpr char NAME[] = "name";
inline constexpr char DB_ID[] = "dbId";
inline constexpr char GAME_ROOM_ID[] = "gameRoomId";
inline constexpr char LEVEL[] = "level";
inline constexpr char LAST_SEEN[] = "lastSeen";
// This differs from the user's "display_badge_id" in more than the "$": the buddy form is in camel
// case.
inline constexpr char DISPLAY_BADGE_ID[] = "$displayBadgeId";
}  // namespace BuddyVariableNames

}  // namespace tessel
