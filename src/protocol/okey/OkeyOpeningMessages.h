#pragma once

#include "games/okey/rules/GroupItems.h"
#include "protocol/table/TurnMessages.h"

// The opened groups of Okey 101.
namespace tessel::okey {

/// What it takes to open: points in runs and sets, or a number of pairs.
struct OpeningMinimums {
    int minOpenHandSerialScore = 101;
    int minOpenHandPairScore = 5;

    /// A missing key keeps the value above.
    void ParseMinimums(const SFSObject& data);
};

/// A new round starts.
class StartNewRoundViewModel : public tessel::StartNewRoundViewModel, public OpeningMinimums {
public:
    StartNewRoundViewModel() = default;
    StartNewRoundViewModel(int starterPlayerId, int extraRoundNumber, int minOpenHandSerialScore,
                           int minOpenHandPairScore)
        : tessel::StartNewRoundViewModel(starterPlayerId, extraRoundNumber),
          OpeningMinimums{minOpenHandSerialScore, minOpenHandPairScore} {}

private:
    void Parse(const SFSObject& data) override;
};

/// A seat opened groups, which may raise the minimums for the others.
class OpenHandViewModel : public ServerResponse, public OpeningMinimums {
public:
    OpenHandViewModel() = default;
    /// Throws when there are fewer groups than indexes.
    OpenHandViewModel(int currentPlayerId, std::vector<int> groupIndexes, int minOpenHandSerialScore,
                      int minOpenHandPairScore, std::vector<std::vector<int>> cardGroups);

    QString ToString() const;

    int currentPlayerId = 0;
    std::vector<int> groupIndexes;
    std::vector<std::vector<int>> cardGroups;
    std::vector<OpenHandItem> openHandItems;

private:
    void Parse(const SFSObject& data) override;
    void PairGroupsWithIndexes();
};

/// A seat added tiles to opened groups, or swapped tiles for the okeys in them.
class AddCardViewModel : public ServerResponse {
public:
    AddCardViewModel() = default;
    AddCardViewModel(int currentPlayerId, std::vector<AddCardItem> addCardItems,
                     std::vector<ReplaceCardItem> replaceCardItems = {});

    QString ToString() const;

    int currentPlayerId = 0;
    std::vector<AddCardItem> addCardItems;
    std::vector<ReplaceCardItem> replaceCardItems;

private:
    void Parse(const SFSObject& data) override;
};

/// A seat took back the groups it opened this turn.
class CollectOpenedCardViewModel : public ServerResponse, public OpeningMinimums {
public:
    std::vector<int> groupIndexes;
    int currentPlayerId = 0;
    bool isGoingPair = false;

private:
    void Parse(const SFSObject& data) override;
};

}  // namespace tessel::okey
