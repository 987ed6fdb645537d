#include "protocol/horse_race/HorseRaceMessages.h"

#include "net/CommandRegistry.h"
#include "net/SFSUtils.h"
#include "protocol/common/SignedIn.h"

namespace tessel {
namespace {

const CommandFamily horseRace([](CommandRegistry& commands, SFSObserver& hub) {
    commands.AddResponse(ServerZoneCmds::HORSE_RACE_STARTING, hub.OnHorseRaceStarting);
    commands.AddResponse(ServerZoneCmds::HORSE_RACE_BETS_OPENED, hub.OnHorseRaceBetsOpened);
    commands.AddResponse(ServerZoneCmds::HORSE_RACE_MAKE_BET, hub.OnHorseRaceMakeBet);
    commands.AddResponse(ServerZoneCmds::HORSE_RACE_SYNC, hub.OnHorseRaceSync);
});

}  // namespace

void HorseRaceConfigViewModel::Parse(const SFSObject& data) {
    betAmounts = ReadOr<std::vector<qint64>>(data, "betAmounts");
    raceTime = ReadOr(data, "raceTime", raceTime);
    betTime = ReadOr(data, "betCountdown", betTime);
    lastWinnerHorseSize = ReadOr(data, "lastWinnerHorseSize", lastWinnerHorseSize);
    betPercentage = ReadOr(data, "betPercentage", betPercentage);
}

void HorseRaceBetsOpenedViewModel::Parse(const SFSObject& data) {
    countdown = ReadOr(data, "countdown", 0);
    horseOdds = ReadOr<std::vector<float>>(data, "horseOdds");
    sendTime = ReadOr(data, "sendTime", SignedIn::ServerTime());
}

void HorseRaceMakeBetViewModel::Parse(const SFSObject& data) {
    userID = ReadOr<QString>(data, "playerDbId");
    betAmount = ReadOr<qint64>(data, "betAmount");
    horseID = ReadOr(data, "horseId", 0);
    resultCode = HORSERACE_RESULTCODE(ReadOr(data, "resultCode", 0));
}

UserReward UserReward::From(const SFSObject& data) {
    return {.dbId = ReadOr<QString>(data, "dbId"), .reward = ReadOr<qint64>(data, "reward")};
}

void HorseRaceStartingViewModel::Parse(const SFSObject& data) {
    winnerHorseID = ReadOr(data, "winnerHorseId", 0);
    userRewards = SFSUtils::GetArray(ReadOr<SFSArray>(data, "playersReward"), UserReward::From);
    for (const sfs::SFSValue& path : ReadOr<SFSArray>(data, "runPath"))
        runPaths.push_back(path.As<std::vector<float>>());
    sendTime = ReadOr(data, "sendTime", SignedIn::ServerTime());
}

HorseRaceSyncViewModel::PlayedHorseByUser HorseRaceSyncViewModel::PlayedHorseByUser::From(const SFSObject& data) {
    return {.dbId = ReadOr<QString>(data, "dbId"), .horseIds = ReadOr<std::vector<int>>(data, "horseIds")};
}

void HorseRaceSyncViewModel::Parse(const SFSObject& data) {
    isBetsOpen = ReadOr(data, "isBetsOpen", false);
    remainingTime = ReadOr<qint64>(data, "remainingTime");
    horseOdds = ReadOr<std::vector<float>>(data, "horseOdds");
    latestWinners = ReadOr<std::vector<int>>(data, "latestWinners");
    allBets = ReadOr<std::vector<qint64>>(data, "allBets");
    myBets = ReadOr<std::vector<qint64>>(data, "myBets");
    race.Load(data);
    playedHorseByUsers = SFSUtils::GetArray(ReadOr<SFSArray>(data, "userPlayedHorses"), PlayedHorseByUser::From);
    std::ranges::reverse(latestWinners);
}

}  // namespace tessel
