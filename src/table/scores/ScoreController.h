#pragma once

#include "app/vocabulary/Games.h"
#include "platform/scene/SceneNode.h"
#include "protocol/table/PlayerScore.h"

namespace tessel {

class BaseOfFinishRoundViewModel;
class BaseOfSyncGameStateViewModel;
class ITurnBasedGameConfig;

namespace pisti {
class CollectCardsViewModel;
}

/// Keeps the scores of the game at the open table. A round has a column for each seat, or for each pair.
class ScoreController : public SceneNode {
    Q_OBJECT
    QML_ELEMENT

public:
    using Round = std::vector<RoundScore>;
    using Rounds = std::vector<Round>;

    /// 0 while no table is open.
    static int ScoreCount();

    /// These throw while no table is open.
    static int FinishMax();
    static int FinishMin();
    static int RoundCount();
    static GAME_FINISH_TYPE GameFinishType();

    /// The number of the round being played, from 1.
    int RoundIndex() const { return int(finishedRounds.size()) + 1; }
    const Rounds& FinishedRounds() const { return finishedRounds; }
    Round CurrentRoundScore() const;
    /// The finished rounds, then the one being played if there is one. Never empty.
    Rounds RoundScores() const;
    Round TotalScores() const;

    void ResetCurrentScore() { currentRoundScore.clear(); }
    void FireOnScoreUpdated() { OnScoreUpdated.Execute(finishedRounds); }

    /// Raised with the finished rounds.
    Event<Rounds> OnScoreUpdated;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnFinishRound(const BaseOfFinishRoundViewModel& e);
    void OnStartNewGame();
    void OnStartNewRound();
    void OnSyncGameState(const BaseOfSyncGameStateViewModel& e);
    void OnCollectCards(const pisti::CollectCardsViewModel& e);

    Rounds finishedRounds;
    /// What the last finished round's lines count beyond their rounds, as the bags' penalty of Spades, which the
    /// totals hold too.
    Round beyondTheRounds;
    /// Missing columns count as zero.
    Round currentRoundScore;
    bool isRoundContinue = false;
    Subscriptions listening;
};

}  // namespace tessel
