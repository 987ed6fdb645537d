/*
 * Keeps the table rules and the timing of each game family, written by Parse and read through
 * const getters. Scalars are returned by value, while the list and the nested family settings are
 * returned by reference and so must not outlive their owner. Until Parse has run, the getters give
 * the initial values below, which can differ from the fallbacks for missing keys: maxSlackAllowed
 * starts at 0 but falls back to 3.
 */
#pragma once

#include "net/ServerResponse.h"

namespace tessel {

/// The timing of one family's tables, in milliseconds.
class BaseTableSettingsByGame : public ServerResponse {
public:
    int TurnTimeInterval() const { return turnTimeInterval; }
    int StartRoundDelayTime() const { return startRoundDelayTime; }

protected:
    // Protected rather than private, so that a family with more keys can call it from its own
    // override.
    void Parse(const SFSObject& data) override;

private:
    int turnTimeInterval = 0;
    int startRoundDelayTime = 0;
};

/// Batak and Spades also time the dig-in and the swap.
class BatakTableSettings : public BaseTableSettingsByGame {
public:
    int DigInCountdown() const { return digInCountdown; }
    int DigInDelayTime() const { return digInDelayTime; }
    int SwapCardDelayTime() const { return swapCardDelayTime; }

private:
    // Private here, yet still reached by a virtual call through the base class.
    void Parse(const SFSObject& data) override;

    int digInCountdown = 0;
    int digInDelayTime = 0;
    int swapCardDelayTime = 0;
};

// Pisti and Okey add no keys, so the inherited Parse reads all they have. Separate types still
// keep their settings from being mixed up.
class PistiTableSettings : public BaseTableSettingsByGame {};
class OkeyTableSettings : public BaseTableSettingsByGame {};

/// The server's table rules that the client has to mirror.
class GameTableSettingsViewModel : public ServerResponse {
public:
    const std::vector<int>& PotScores() const { return potScores; }
    /// 0 for a game without an entry.
    int GetPotScore(int gameType) const;
    bool IsChangeRoomActive() const { return isChangeRoomActive; }
    bool OnlyGameWinnerWinsPot() const { return onlyGameWinnerWinsPot; }
    int MaxSlackAllowed() const { return maxSlackAllowed; }
    /// Leaving goes through the server's own request.
    bool IsCustomLeaveRoomActive() const { return isCustomLeaveRoomActive; }
    bool IsLeaveRoomButtonActive() const { return isLeaveRoomButtonActive; }
    int NonGamerMoveConstraint() const { return nonGamerMoveConstraint; }
    /// The room selection offers the buddies-only switch.
    bool ExcludeFriend() const { return excludeFriend; }
    bool GuestUsePublicChat() const { return guestUsePublicChat; }
    bool KickFromSlack() const { return kickFromSlack; }
    bool SlackPunishmentActive() const { return slackPunishmentActive; }
    bool SlackPunishmentAfterFinishActive() const { return slackPunishmentAfterFinishActive; }
    // The getter has the same name as its type, which hides the type inside this class. The
    // tessel:: prefix is what makes the return type, and the fields below, name the class.
    const tessel::BatakTableSettings& BatakTableSettings() const { return batakTableSettings; }
    const tessel::PistiTableSettings& PistiTableSettings() const { return pistiTableSettings; }
    const tessel::OkeyTableSettings& OkeyTableSettings() const { return okeyTableSettings; }

private:
    void Parse(const SFSObject& data) override;

    // Entry 0 belongs to game type 1; GetPotScore does the shift and the range check.
    std::vector<int> potScores;
    // False until parsed, although a message without the key turns it on.
    bool isChangeRoomActive = false;
    bool onlyGameWinnerWinsPot = false;
    int maxSlackAllowed = 0;
    bool isCustomLeaveRoomActive = false;
    bool isLeaveRoomButtonActive = false;
    int nonGamerMoveConstraint = 0;
    bool excludeFriend = false;
    bool guestUsePublicChat = false;
    bool kickFromSlack = false;
    bool slackPunishmentActive = false;
    bool slackPunishmentAfterFinishActive = false;
    tessel::BatakTableSettings batakTableSettings;
    tessel::PistiTableSettings pistiTableSettings;
    tessel::OkeyTableSettings okeyTableSettings;
};

}  // namespace tessel
