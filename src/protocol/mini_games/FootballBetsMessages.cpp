#include "protocol/mini_games/FootballBetsMessages.h"

#include "net/CommandRegistry.h"
#include "net/SFSUtils.h"

namespace tessel {
namespace {

const CommandFamily football([](CommandRegistry& commands, SFSObserver& hub) {
    commands.AddResponse(ServerZoneCmds::GET_FOOTBALL_BETS_CONFIG, hub.OnFootballBetsConfig);
    commands.AddResponse(ServerZoneCmds::MAKE_FOOTBALL_BET, hub.OnRunFootballBet);
});

std::shared_ptr<FootballBetDataModel> ReadMatch(const SFSObject& data) {
    return std::make_shared<FootballBetDataModel>(FootballBetDataModel::From(data));
}

}  // namespace

void FootballBetsConfigViewModel::PlayBet(FootballBetDataModel& match, FOOTBALL_BET_TYPE type, qint64 amount) {
    match.PlayBet(type, amount);
    auto stakes = std::ranges::find(userFootballBets, match.id, &UserFootballBetDataModel::footballBetId);
    if (stakes == userFootballBets.end()) stakes = userFootballBets.insert(stakes, {.footballBetId = match.id});
    stakes->PlayBet(type, amount);
}

void FootballBetsConfigViewModel::Parse(const SFSObject& data) {
    BaseOfMiniGameBetableConfigViewModel::Parse(data);
    footballBetConfigUpdate = ReadOr<qint64>(data, "footballBetsConfigUpdate", 60'000);
    yesterdayTotalReward = ReadOr<qint64>(data, "yesterdayTotalRewards");
    footballBets = SFSUtils::GetArray(ReadOr<SFSArray>(data, "footballBets"), ReadMatch);
    userFootballBets = SFSUtils::GetArray(data.Require<SFSArray>("userFootballBets"), UserFootballBetDataModel::From);
    topMatchesMatchCount = ReadOr(data, "topTicketsMatchCount", 0);
    topBetsMatchCount = ReadOr(data, "topBetsMatchCount", 0);
}

SFSObject FootballBetsPlayRequest::Params() const {
    SFSObject params = BaseOfMiniGamePlayRequest::Params();
    params.Put("matchId", matchID);
    params.Put("betAmountIndex", betAmountIndex);
    params.Put("betType", int(betType));
    return params;
}

}  // namespace tessel
