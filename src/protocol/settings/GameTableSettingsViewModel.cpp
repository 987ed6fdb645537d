/*
 * Fills the table rules from one server object, with a fallback for most keys that may be missing.
 * GameTableSettingsViewModel reads its own fields, then passes the nested "batak", "pisti" and
 * "okey" objects to the timing classes, which share the base class's reading of the two common
 * times.
 */
#include "protocol/settings/GameTableSettingsViewModel.h"

#include "net/SFSUtils.h"

namespace tessel {

void BaseTableSettingsByGame::Parse(const SFSObject& data) {
    turnTimeInterval = ReadOr(data, "turnTimeInterval", 10'000);
    startRoundDelayTime = ReadOr(data, "startRoundDelayTime", 5'000);
}

// The base call is needed because this override replaces the inherited one; without it both common
// times would stay at 0.
void BatakTableSettings::Parse(const SFSObject& data) {
    BaseTableSettingsByGame::Parse(data);
    digInCountdown = ReadOr(data, "digInCountdown", 10'000);
    digInDelayTime = ReadOr(data, "digInDelayTime", 2'000);
    swapCardDelayTime = ReadOr(data, "swapCardDelayTime", 10'000);
}

// Game types count from 1 and the list from 0: with three scores, type 3 reads index 2, while
// types 0 and 4 give 0.
int GameTableSettingsViewModel::GetPotScore(int gameType) const {
    return gameType >= 1 && gameType <= std::ssize(potScores) ? potScores[gameType - 1] : 0;
}

void GameTableSettingsViewModel::Parse(const SFSObject& data) {
    onlyGameWinnerWinsPot = data.Get<bool>("onlyGameWinnerWinsPot");
    potScores = data.Get<std::vector<int>>("potScores");
    isChangeRoomActive = ReadOr(data, "changeRoomActive", true);
    nonGamerMoveConstraint = ReadOr(data, "nonGamerMoveConstraint", 4);
    maxSlackAllowed = ReadOr(data, "maxSlackAllowed", 3);
    excludeFriend = ReadOr(data, "excludeFriend", false);
    isCustomLeaveRoomActive = ReadOr(data, "isCustomLeaveRoomActive", false);
    isLeaveRoomButtonActive = ReadOr(data, "isLeaveRoomButtonActive", false);
    guestUsePublicChat = ReadOr(data, "guestUsePublicChat", true);
    kickFromSlack = ReadOr(data, "kickFromSlack", false);
    slackPunishmentActive = ReadOr(data, "slackPunishmentActive", false);
    slackPunishmentAfterFinishActive = ReadOr(data, "slackPunishmentAfterFinishActive", false);
    batakTableSettings.Load(data.Get<SFSObject>("batak"));
    pistiTableSettings.Load(data.Get<SFSObject>("pisti"));
    okeyTableSettings.Load(data.Get<SFSObject>("okey"));
}

}  // namespace tessel
