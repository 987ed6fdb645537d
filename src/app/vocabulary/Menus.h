#pragma once

#include "platform/system/NamedEnum.h"

namespace tessel {

/// The screens. Each name is also that of the screen's template under "Prefabs/Menu/".
NAMED_ENUM(Menus, Login = 0, MainLobby = 1, FortuneWheel = 2, ChallengeSend = 3, GameTable = 5, RoomSelection = 6,
           DiscoveryOutOfFree = 7, Settings = 10, Loading = 13, MiniProfile = 14, Socilazing = 15, Leaderboard = 20,
           GameRules = 21, LevelUp = 22, InfoBox = 24, GiftStore = 25, Discovery = 26, DiscoveryPermission = 27,
           Rateus = 32, Welcome = 34, ItsMatch = 37, GameTableMenu = 38, PublicChat = 39, OfflineGameSelection = 40,
           Scoreboard = 42, GameFinishOffline = 43, Reconnect = 44, TimePunishment = 46, ReportInfo = 48,
           Statistics = 49, DiscoveryMessaging = 50, FBLike = 51, ChipPunishment = 52, SitBack = 53, KnockOutMap = 54,
           KnockOutMatching = 55, KnockOutRules = 56, KnockoutGameResults = 57, LoyaltyBonus = 59, GroupedReward = 60,
           RewardClaim = 61, Store = 62, AgeGate = 63, GameResult = 64, MiniGames = 65, SlotMachine = 66,
           ScratchAndWin = 67, FootballBets = 68, AreYouSureBox = 69, HorseRace = 70, KnockoutStore = 71, Support = 72,
           NewsFeed = 73, ReportUser = 74, MiniGamesLeaderboard = 75, IdfaPermission = 76, AccountLinking = 77,
           AlreadyLinked = 78, TutorialOnboarding = 79, TutorialFinish = 80, GlobalChat = 81, MegaphoneMessage = 82,
           DeleteUser = 83, TeamMenu = 84, TeamView = 85, TeamEvents = 86, VideoSeries = 87, LuckyChest = 88,
           Missions = 89);

/// The lobby's game tabs.
NAMED_ENUM(MainLobbyTabType, MINI = 0, PISTI = 1, MOST_POPULAR = 2, OKEY = 3, BATAK = 4);

/// The states of a view that loads its content.
NAMED_ENUM(BASE_UI_STATES, LOADING = 0, READY = 1);

/// Where a tracked button sits; analytics gets the name.
NAMED_ENUM(ButtonPlaces, main_lobby = 0, game_table = 1, mini_profile = 2);

/// The drawing layers, from the back.
NAMED_ENUM(SortingLayers, DEFAULT = 0, TUTORIAL = 1);

namespace SortingLayerName {

inline QString GetName(SortingLayers layer) {
    return layer == SortingLayers::TUTORIAL ? "Tutorial" : "Default";
}

}  // namespace SortingLayerName

}  // namespace tessel
