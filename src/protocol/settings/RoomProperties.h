#pragma once

#include "app/vocabulary/Games.h"
#include "net/ServerResponse.h"

namespace tessel {

/// A group of tables: one game at one stake.
class BaseRoomPropertiesViewModel : public ServerResponse {
public:
    int BetAmount() const { return betAmount; }
    /// Sent back when the player picks this group.
    const QString& GameGroupId() const { return gameGroupId; }
    GAME_TYPES GameType() const { return gameType; }
    GAME_FINISH_TYPE GameFinishType() const { return gameFinishType; }
    int Jackpot() const { return jackpot; }
    bool VoiceChat() const { return voiceChat; }
    int TeamCup() const { return teamCup; }

protected:
    void Parse(const SFSObject& data) override;

private:
    int betAmount = 0;
    QString gameGroupId;
    GAME_TYPES gameType = GAME_TYPES::SOLO;
    GAME_FINISH_TYPE gameFinishType{};
    int jackpot = 0;
    bool voiceChat = false;
    int teamCup = 0;
};

/// A group for quick play.
class PublicRoomPropertiesViewModel : public BaseRoomPropertiesViewModel {
public:
    int MaxScore() const { return maxScore; }
    int MinScore() const { return minScore; }
    /// The chips a player needs to sit down.
    int EntranceCoin() const { return entranceCoin; }
    int RoundCount() const { return roundCount; }

private:
    void Parse(const SFSObject& data) override;

    int maxScore = 0;
    int minScore = 0;
    int entranceCoin = 0;
    int roundCount = 0;
};

/// A group whose tables the players open themselves, choosing a score or a number of rounds.
class PrivateRoomPropertiesViewModel : public BaseRoomPropertiesViewModel {
public:
    struct FinishScore {
        int minScore = 0;
        int maxScore = 0;
    };

    const std::vector<FinishScore>& FinishScores() const { return finishScores; }
    const std::vector<int>& RoundCounts() const { return roundCounts; }

private:
    void Parse(const SFSObject& data) override;

    std::vector<FinishScore> finishScores;
    std::vector<int> roundCounts;
};

/// One design of table.
class TableImageViewModel : public ServerResponse {
public:
    /// The built-in design, which has no addresses.
    static TableImageViewModel GetLocal();

    const QString& AssetUrl() const { return assetUrl; }
    const QString& HighlightUrl() const { return highlightUrl; }
    bool IsLocal() const { return isLocal; }

private:
    void Parse(const SFSObject& data) override;

    QString assetUrl;
    QString highlightUrl;
    bool isLocal = false;
};

}  // namespace tessel
