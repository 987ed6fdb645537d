/*
 * Deals a round of Okey and carries it from turn to turn; the games derived from it decide
 * scoring, finishing and what an empty stack means. A turn has two halves told apart by hasDrawn:
 * Draw or TakeFromLeft sets it, and the mover is offered his turn again to discard. Discard moves
 * on to the next seat, or ends the round when the hand is empty. Moves, Discard and TakeFromLeft
 * are virtual, so a derived game can narrow or extend either half.
 */
#include "devserver/games/OkeyBase.h"

#include "games/okey/rules/sorting/BaseOfSorting.h"
#include "platform/system/Error.h"

namespace tessel::devserver {

namespace Card = okey::Card;
namespace Tile = okey::Tile;

constexpr int rackFirstMoveExtraMs = 15'000;

void OkeyBase::StartRound(int starter) {
    Deal deal = table.DealCards(Card::TileCount, handSize, 1);
    stack = deal.stock;
    indicator = deal.ground.front();
    // A fake okey cannot name the okey, so it trades places with the first tile of the stack that
    // can.
    if (Tile::IsFakeOkey(indicator)) std::swap(indicator, *std::ranges::find_if(stack, Card::CanBeOkey));
    const int face = Tile::GetNormalizedId(indicator);
    // The next number of the same color, wrapping at the end: with 13 numbers, a face of 25 gives
    // 25 - 12 + 0 = 13.
    okeyId = face - face % Card::NumberCount + (face + 1) % Card::NumberCount;

    // The starter begins with the tile of a first draw.
    if (Tiles& hand = deal.hands[starter - 1]; std::ssize(hand) == handSize) {
        // Taken from the back, while Draw takes from the front. A deal that already gave the
        // starter an extra tile skips this.
        hand.push_back(stack.back());
        stack.pop_back();
    }
    for (int seat = 1; seat <= table.Kind().seats; ++seat) {
        players[seat] = {.hand = deal.hands[seat - 1]};
        table.Send(seat, "dealcards", Middle().Put("cards", players[seat].hand));
    }
    table.Send(-1, "dealcards", Middle().Put("cards", Tiles()));
    mover = starter;
    // With his extra tile the starter is in the second half of a turn and must discard.
    hasDrawn = true;
    table.Pause(1);
    Offer();
}

// A rack's first move comes with sorting fourteen tiles, which a newcomer takes a while over.
void OkeyBase::Offer() {
    table.Offer({.seat = mover, .moves = Moves(), .extraMs = Mover().hasDiscarded ? 0 : rackFirstMoveExtraMs});
}

SFSObject OkeyBase::Middle() const {
    // Each face exists twice, PackSize apart, so the okey is named by both ids.
    return {{"middleCardId", indicator},
            {"deckSize", int(stack.size())},
            {"specialCardId", Tiles{okeyId, okeyId + Card::PackSize}}};
}

SFSObject OkeyBase::Snapshot(int viewer) const {
    SFSObject keys = Middle();
    if (players.contains(viewer)) keys.Put("ownCards", players.at(viewer).hand);
    return keys;
}

SFSObject OkeyBase::SeatSnapshot(int seat) const {
    return {{"stack", players.at(seat).discards}, {"isGoingPair", players.at(seat).isGoingPair}};
}

SFSObject OkeyBase::Moves() const {
    return {{"canPlayCard", hasDrawn},
            {"canTakeCard", !hasDrawn},
            {"canTakeCardFromPlayer", !hasDrawn && !players.at(LeftSeat()).discards.empty()}};
}

bool OkeyBase::OnDeclaration(const QString& cmd) {
    if (cmd != "gopair") return false;
    Mover().isGoingPair = true;
    table.Broadcast("gopair", {{"playerId", mover}});
    return true;
}

void OkeyBase::OnMove(const QString& cmd, const SFSObject& params) {
    const SFSObject moves = Moves();
    if (cmd == "takecardfromdeck" && moves.Get<bool>("canTakeCard")) {
        Draw();
        Offer();
    } else if (cmd == "takecardfromplayer" && moves.Get<bool>("canTakeCardFromPlayer")) {
        TakeFromLeft();
        Offer();
    } else if (cmd == "playcard" && hasDrawn) {
        Discard(params.Require<int>("cardId"));
    } else if (cmd == "tryfinishgame" && hasDrawn) {
        TryToFinish(params.Require<int>("finishedCardId"), ReadGroups(params));
    } else {
        throw Error("Another move is awaited");
    }
}

void OkeyBase::Draw() {
    // There is a tile to take because Discard calls OnStackEmpty before it would offer a turn on
    // an empty stack.
    const int tile = stack.front();
    stack.erase(stack.begin());
    Mover().hand.push_back(tile);
    hasDrawn = true;
    const SFSObject draw{{"currentPlayerId", mover}, {"deckSize", int(stack.size())}};
    // The mover is told the tile, the others get -1 in its place.
    table.Send(mover, "takecardfromdeck", SFSObject(draw).Put("takeCardId", tile),
               SFSObject(draw).Put("takeCardId", -1));
}

void OkeyBase::TakeFromLeft() {
    Tiles& pile = players.at(LeftSeat()).discards;
    Mover().hand.push_back(pile.back());
    pile.pop_back();
    hasDrawn = true;
    table.Broadcast("takecardfromplayer", {{"currentPlayerId", mover}, {"cardId", Mover().hand.back()}});
}

void OkeyBase::Discard(int tile, int penalty) {
    Mover().hand = Without(Mover().hand, {tile});
    Mover().discards.push_back(tile);
    Mover().hasDiscarded = true;
    const int next = table.NextSeat(mover);
    table.Broadcast("playcard",
                    {{"cardId", tile}, {"currentPlayerId", mover}, {"nextPlayerId", next}, {"penaltyPoint", penalty}});
    if (Mover().hand.empty()) return Finish(mover, {}, tile);
    // Set before the stack is looked at, as OnStackEmpty and Offer both work for the seat that
    // draws next.
    mover = next;
    hasDrawn = false;
    stack.empty() ? OnStackEmpty() : Offer();
}

void OkeyBase::TryToFinish(int lastTile, const TileGroups& groups) {
    // Every tile but the one laid aside must appear once in the groups, in any order, so a hand of
    // 15 needs groups of 14 in all.
    const bool isWholeHand = std::ranges::is_permutation(Without(Mover().hand, {lastTile}), Flatten(groups));
    if (isWholeHand && IsFinish(groups, lastTile)) return Finish(mover, groups, lastTile);
    // A wrong claim is no Error: the hand is untouched and the mover goes on with the same turn.
    table.Broadcast("tryfinishgamefailed", {{"playerId", mover}});
    Offer();
}

void OkeyBase::Finish(int winner, const TileGroups& groups, int lastTile) {
    if (winner != 0 && IsOkey(lastTile)) table.NotePotProgress(winner, 1);
    RoundResult result{.keys = {{"lc", lastTile}}};
    for (const auto& [seat, player] : players) {
        const TileGroups rack = seat == winner ? groups : TileGroups{Tile::OrderBySuitAscending(player.hand, okeyId)};
        result.sides.push_back({.score = Score(seat, winner, lastTile), .keys = {{"hand", Write(rack)}}});
    }
    table.FinishRound(std::move(result));
}

OkeyBase::Arrangement OkeyBase::Arrange(const okey::BaseOfSorting& sorting, const Tiles& hand, bool asPairs) const {
    TileGroups groups = sorting.getBestNode(hand, asPairs, okeyId).hand;
    // Groups that break the rules are dropped, and their tiles turn up among the leftovers.
    std::erase_if(groups, [&](const Tiles& group) {
        return asPairs ? !Tile::IsPairSet(group, okeyId)
                       : !Tile::IsRunSetGroup(group, okeyId, !sorting.isNormalOkey(), true);
    });
    return {groups, Without(hand, Flatten(groups))};
}

int OkeyBase::LeastUseful(const Arrangement& arrangement) const {
    const Tiles& choice = arrangement.leftovers.empty() ? Mover().hand : arrangement.leftovers;
    const auto prospects = [&](int tile) {
        const auto isNeighbour = [&](int other) {
            const int distance = std::abs(Tile::GetTileNumber(tile, okeyId) - Tile::GetTileNumber(other, okeyId));
            const bool isSameColor = Tile::GetTileColor(tile, okeyId) == Tile::GetTileColor(other, okeyId);
            // A tile does not count itself, being of its own color at distance 0.
            return isSameColor ? distance == 1 || distance == 2 : distance == 0;
        };
        // Ordered by okey first, then by neighbours: of red 5, red 7, blue 5 and black 12, the 12
        // has none and goes.
        return std::pair(IsOkey(tile), std::ranges::count_if(choice, isNeighbour));
    };
    return std::ranges::min(choice, {}, prospects);
}

okey::Tiles OkeyBase::Without(Tiles hand, const Tiles& tiles) {
    for (const int tile : tiles) {
        // Erasing removes the id outright, so naming a tile twice throws on the second time.
        if (std::erase(hand, tile) == 0) throw Error("That tile is not in the hand");
    }
    return hand;
}

okey::Tiles OkeyBase::Flatten(const TileGroups& groups) {
    Tiles tiles;
    for (const Tiles& group : groups) tiles.insert(tiles.end(), group.begin(), group.end());
    return tiles;
}

okey::TileGroups OkeyBase::ReadGroups(const SFSObject& params) {
    TileGroups groups;
    for (const sfs::SFSValue& group : params.Require<SFSArray>("cardGroups")) groups.push_back(group.As<Tiles>());
    return groups;
}

SFSArray OkeyBase::Write(const TileGroups& groups) {
    SFSArray array;
    for (const Tiles& group : groups) array.Add(group);
    return array;
}

}  // namespace tessel::devserver
