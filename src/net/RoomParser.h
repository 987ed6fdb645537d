/*
 * Turns a room's loosely typed variables into typed getters. A getter names a key and a default
 * and goes through Read, which hands the variable, or null without a room, to UserVariableUtils
 * for conversion. The parser shares ownership of the room and caches nothing, so a getter shows
 * the variables as they are at the moment of the call, and two calls may differ.
 */
#pragma once

#include "app/vocabulary/Games.h"
#include "app/vocabulary/VariableNames.h"
#include "net/RoomStates.h"
#include "net/UserVariableUtils.h"

namespace tessel {

class HorseRaceConfigViewModel;
// A scoped enum declared without its enumerators has int underneath, which is enough for the cast
// in GameFinishType. Code that compares with a named value needs the full definition.
enum class GAME_FINISH_TYPE;

/// Reads a room's variables, each with its default. Without a room everything is the default.
/// The enums are the server's numbers as they came, so check them before indexing by one.
class RoomParser {
public:
    RoomParser() = default;
    explicit RoomParser(sfs::RoomPtr room) : room(std::move(room)) {}

    /// These read the room that is joined at the moment of the call.
    static RoomParser MyCurrentRoomParser();
    static std::vector<sfs::UserPtr> MyCurrentRoomUserList();
    static std::vector<sfs::UserPtr> MyCurrentRoomPlayerList();
    static std::vector<sfs::UserPtr> MyCurrentRoomSpectatorList();
    static int GetMyCurrentRoomPlayerListCount();

    const sfs::RoomPtr& RoomArg() const { return room; }
    void SetRoomArg(sfs::RoomPtr value) { room = std::move(value); }

    GAME_TYPES GameType() const { return GAME_TYPES(Read(RoomVariableNames::GAME_TYPE, int(GAME_TYPES::SOLO))); }
    ROOM_TYPE RoomType() const { return ROOM_TYPE(Read(RoomVariableNames::ROOM_TYPE, 0)); }
    GAME_FINISH_TYPE GameFinishType() const { return GAME_FINISH_TYPE(Read(RoomVariableNames::FINISH_TYPE, 0)); }
    CHAT_STATES ChatStates() const { return CHAT_STATES(Read(RoomVariableNames::CHAT_STATUS, 0)); }
    EMOJI_STATES EmojiIsActive() const { return EMOJI_STATES(Read(RoomVariableNames::EMOJI_STATUS, 0)); }
    int BetAmount() const { return Read(RoomVariableNames::BET_AMOUNT, 0); }
    int PunishmentAmount() const { return Read(RoomVariableNames::PUNISHMENT_AMOUNT, 0); }
    // The default picks the type that is read: with a plain 0 this would be an int read, and a pot
    // of 3,000,000,000 would not fit.
    qint64 PotReward() const { return Read(RoomVariableNames::POT_REWARD, qint64(0)); }
    int RoomReward() const { return Read(RoomVariableNames::ROOM_REWARD, 0); }
    int TeamCupAmount() const { return Read(RoomVariableNames::TEAM_CUP, 0); }
    int JackpotWinTrickCount() const { return Read(RoomVariableNames::JACKPOT_WIN_TRICK_COUNT, 12); }
    // -1 is also what UserParser::DbId gives for an unknown user, so two unknown ids compare
    // equal.
    int CreatorId() const { return Read(RoomVariableNames::CREATOR_ID, -1); }
    /// In milliseconds.
    int InitialCountDown() const { return Read(RoomVariableNames::INITIAL_COUNTDOWN, 10'000); }
    int RoundCount() const { return Read(RoomVariableNames::ROUND_COUNT, 0); }
    int FinishMax() const { return Read(RoomVariableNames::FINISH_MAX, 0); }
    int FinishMin() const { return Read(RoomVariableNames::FINISH_MIN, 0); }
    // Both blur flags default to true and the flags below them to false, so a room that has not
    // said otherwise stays blurred.
    bool BlurredOnMatching() const { return Read(RoomVariableNames::BLURRED_ON_MATCHING, true); }
    bool BlurredJackpot() const { return Read(RoomVariableNames::BLURRED_JACKPOT, true); }
    bool IsPlaying() const { return Read(RoomVariableNames::IS_PLAYING, false); }
    bool ChallengeAvailable() const { return Read(RoomVariableNames::CHALLENGE_AVAILABLE, false); }
    bool VoiceChat() const { return Read(RoomVariableNames::VOICE_CHAT, false); }

    bool IsMyRoomCreator() const;
    bool IsPrivate() const { return RoomType() == ROOM_TYPE::PRIVATE; }
    QString BetAmountFormatted() const;
    QString PunishmentAmountFormatted() const;
    /// Null outside a horse race.
    std::shared_ptr<HorseRaceConfigViewModel> HorseRaceConfig() const;

private:
    template <class T>
    T Read(const char* key, T defaultVal) const {
        // GetVariable needs a real room, so a missing one is passed on as a null variable.
        return UserVariableUtils::TryToGetOrDefault<T>(room ? room->GetVariable(key) : nullptr, defaultVal);
    }

    sfs::RoomPtr room;
};

}  // namespace tessel
