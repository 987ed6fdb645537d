#pragma once

#include "games/okey/rules/GroupItems.h"
#include "protocol/table/TableRequests.h"

namespace tessel::okey {

/// Draws from the middle stack.
class TakeCardFromDeckRequest : public BaseRequestByGameStatus {
public:
    QString CMD() const override { return ServerGameCmds::TAKE_CARD_FROM_DECK; }
};

/// Takes the left neighbour's discard.
class TakeCardFromPlayerRequest : public BaseRequestByGameStatus {
public:
    QString CMD() const override { return ServerGameCmds::TAKE_CARD_FROM_PLAYER; }
};

/// Gives that tile back.
class GiveBackCardRequest : public BaseRequestByGameStatus {
public:
    QString CMD() const override { return ServerGameCmds::GIVE_BACK_CARD; }
};

/// Declares going for pairs. It is no move of a turn, so its sender stamps no movement index.
class GoPairRequest : public BaseRequestByGameStatus {
public:
    QString CMD() const override { return ServerGameCmds::GO_PAIR; }
};

/// Shows the twin of the indicator.
class ShowIndicatorRequest : public BaseRequestByGameStatus {
public:
    explicit ShowIndicatorRequest(int cardId) : cardId(cardId) {}
    QString CMD() const override { return ServerGameCmds::SHOW_INDICATOR; }
    SFSObject Params() const override { return BaseRequestByGameStatus::Params().Put("cardId", cardId); }

    int cardId;
};

/// Ends the hand with one tile, the rest lying in groups.
class TryToFinishRequest : public BaseRequestByGameStatus {
public:
    TryToFinishRequest(int finishedCardId, std::vector<std::vector<int>> cardGroups)
        : finishedCardId(finishedCardId), cardGroups(std::move(cardGroups)) {}
    QString CMD() const override { return ServerGameCmds::TRY_FINISH_GAME; }
    SFSObject Params() const override;

    int finishedCardId;
    std::vector<std::vector<int>> cardGroups;
};

/// Lays groups open.
class OpenHandRequest : public BaseRequestByGameStatus {
public:
    explicit OpenHandRequest(std::vector<std::vector<int>> cardGroups) : cardGroups(std::move(cardGroups)) {}
    QString CMD() const override { return ServerGameCmds::OPEN_HAND_OKEY; }
    SFSObject Params() const override;

    std::vector<std::vector<int>> cardGroups;
};

/// Adds tiles to opened groups, or swaps tiles for the okeys in them.
class AddCardRequest : public BaseRequestByGameStatus {
public:
    AddCardRequest(std::vector<AddCardItem> addCardItems, std::vector<ReplaceCardItem> replaceCardItems)
        : addCardItems(std::move(addCardItems)), replaceCardItems(std::move(replaceCardItems)) {}
    QString CMD() const override { return ServerGameCmds::ADD_CARD; }
    SFSObject Params() const override;

    std::vector<AddCardItem> addCardItems;
    std::vector<ReplaceCardItem> replaceCardItems;
};

/// Takes back the groups opened this turn.
class CollectOpenedCardRequest : public BaseRequestByGameStatus {
public:
    explicit CollectOpenedCardRequest(std::vector<int> groupIndexes = {})
        : collectGroupIndexes(std::move(groupIndexes)) {}
    QString CMD() const override { return ServerGameCmds::COLLECT_OPENED_CARDS; }
    SFSObject Params() const override;

    std::vector<int> collectGroupIndexes;
};

}  // namespace tessel::okey
