/*
 * Builds the moves that a player sends from the table. Each request names its command in CMD, and
 * its Params starts from the base class's object and adds one field of its own, so whatever the
 * base supplies goes out with the move.
 */
#pragma once

#include "protocol/table/TableRequests.h"

namespace tessel::batak {

/// Bids or passes.
class SelectBidRequest : public BaseRequestByGameStatus {
public:
    explicit SelectBidRequest(int bid) : bid(bid) {}
    QString CMD() const override { return ServerGameCmds::SELECT_BID; }
    SFSObject Params() const override { return BaseRequestByGameStatus::Params().Put("bid", bid); }

    int bid;
};

/// Bids blind nil, or asks to see the cards.
class SelectBidBlindNilRequest : public BaseRequestByGameStatus {
public:
    explicit SelectBidBlindNilRequest(bool isBidBlindNil) : isBidBlindNilRequest(isBidBlindNil) {}
    QString CMD() const override { return ServerGameCmds::SELECT_BLIND_NIL; }
    SFSObject Params() const override {
        // A refusal is sent as well, as false, under the same key that the reply is read from.
        return BaseRequestByGameStatus::Params().Put("bidBlindNil", isBidBlindNilRequest);
    }

    bool isBidBlindNilRequest;
};

/// Names the trump.
class SelectTrumpSuitRequest : public BaseRequestByGameStatus {
public:
    explicit SelectTrumpSuitRequest(int suitId) : suitId(suitId) {}
    QString CMD() const override { return ServerGameCmds::SELECT_TRUMP_SUIT; }
    SFSObject Params() const override { return BaseRequestByGameStatus::Params().Put("suitId", suitId); }

    int suitId;
};

/// Buries cards in exchange for the spare ones.
class DigInCardsRequest : public BaseRequestByGameStatus {
public:
    // Taken by value and moved, so a caller that gives up its list pays for no copy.
    explicit DigInCardsRequest(std::vector<int> digInCards) : digInCards(std::move(digInCards)) {}
    QString CMD() const override { return ServerGameCmds::DIG_IN_CARDS; }
    SFSObject Params() const override { return BaseRequestByGameStatus::Params().Put("digInCards", digInCards); }

    std::vector<int> digInCards;
};

/// Gives cards to the seats that fell short in 3-5-8.
class SwapCardsRequest : public BaseRequestByGameStatus {
public:
    using CardsBySeat = std::vector<std::pair<int, std::vector<int>>>;

    explicit SwapCardsRequest(CardsBySeat swapCards) : swapCards(std::move(swapCards)) {}
    QString CMD() const override { return ServerGameCmds::SWAP_CARDS; }
    SFSObject Params() const override {
        SFSArray swaps;
        // Each pair becomes one object, in the order given: seat 2 with cards 5 and 9 gives
        // victimId 2 and givenCards 5, 9. Seats are not merged, so one named twice is sent twice,
        // and no pairs at all still sends an empty list.
        for (const auto& [seat, cards] : swapCards) swaps.Add(SFSObject{{"victimId", seat}, {"givenCards", cards}});
        return BaseRequestByGameStatus::Params().Put("swapCardList", swaps);
    }

    CardsBySeat swapCards;
};

}  // namespace tessel::batak
