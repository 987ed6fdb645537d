#pragma once

#include "protocol/mini_games/FootballMatch.h"
#include "protocol/mini_games/MiniGameBases.h"

namespace tessel {

/// Asks for the matches.
class FootballBetsConfigRequest : public AbstractSFSZoneRequest {
public:
    QString CMD() const override { return ServerZoneCmds::GET_FOOTBALL_BETS_CONFIG; }
};

/// The matches, with the player's stakes on them.
class FootballBetsConfigViewModel : public BaseOfMiniGameBetableConfigViewModel {
public:
    /// Books an accepted bet here, which saves asking for all matches again.
    void PlayBet(FootballBetDataModel& match, FOOTBALL_BET_TYPE type, qint64 amount);

    /// Shared, so that every list that shows a match sees its new totals.
    std::vector<std::shared_ptr<FootballBetDataModel>> footballBets;
    std::vector<UserFootballBetDataModel> userFootballBets;
    qint64 yesterdayTotalReward = 0;
    /// Milliseconds until the screen should ask again.
    qint64 footballBetConfigUpdate = 0;
    int topMatchesMatchCount = 0;
    int topBetsMatchCount = 0;

private:
    void Parse(const SFSObject& data) override;
};

/// One bet.
class FootballBetsPlayRequest : public BaseOfMiniGamePlayRequest {
public:
    FootballBetsPlayRequest(int configIndex, int matchID, int betAmountIndex, FOOTBALL_BET_TYPE betType)
        : BaseOfMiniGamePlayRequest(configIndex), matchID(matchID), betAmountIndex(betAmountIndex), betType(betType) {}
    QString CMD() const override { return ServerZoneCmds::MAKE_FOOTBALL_BET; }
    SFSObject Params() const override;

    int matchID;
    int betAmountIndex;
    FOOTBALL_BET_TYPE betType;
};

/// Whether a bet was taken.
class FootballBetsResponseViewModel : public BaseOfMiniGameResponseViewModel {};

}  // namespace tessel
