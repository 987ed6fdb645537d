#pragma once

#include "devserver/games/Table.h"
#include "games/okey/rules/Tile.h"

namespace tessel::okey {
class BaseOfSorting;
}

namespace tessel::devserver {

/// What both Okeys share: the deal, then turns of one draw and one discard. A seeded deal's ground is the indicator.
class OkeyBase : public Game {
public:
    OkeyBase(Table& table, int handSize) : Game(table), handSize(handSize) {}

    void StartRound(int starter) override;
    void OnMove(const QString& cmd, const SFSObject& params) override;
    bool OnDeclaration(const QString& cmd) override;
    SFSObject Snapshot(int viewer) const override;
    SFSObject SeatSnapshot(int seat) const override;

protected:
    using Tiles = okey::Tiles;
    using TileGroups = okey::TileGroups;

    struct Player {
        Tiles hand;
        Tiles discards;
        bool isGoingPair = false;
        bool hasDiscarded = false;
    };

    /// The mover's groups, and the tiles that fit none.
    struct Arrangement {
        TileGroups groups;
        Tiles leftovers;
    };

    /// The keys of "availablemoves" for the mover.
    virtual SFSObject Moves() const;
    /// Whether the mover, having laid `lastTile` aside, has finished with these groups.
    virtual bool IsFinish(const TileGroups& groups, int lastTile) const = 0;
    /// By seat. `winner` is 0 when the stack ran out.
    virtual int Score(int seat, int winner, int lastTile) const = 0;
    /// The mover has to draw and there is nothing left.
    virtual void OnStackEmpty() = 0;
    virtual void TakeFromLeft();
    virtual void Discard(int tile, int penalty = 0);

    Player& Mover() { return players.at(mover); }
    const Player& Mover() const { return players.at(mover); }
    int LeftSeat() const { return mover == 1 ? table.Kind().seats : mover - 1; }
    bool IsOkey(int tile) const { return okey::Tile::IsOkey(tile, okeyId); }
    /// Throws unless the hand holds all of them.
    static Tiles Without(Tiles hand, const Tiles& tiles);
    static Tiles Flatten(const TileGroups& groups);
    static TileGroups ReadGroups(const SFSObject& params);
    static SFSArray Write(const TileGroups& groups);
    Arrangement Arrange(const okey::BaseOfSorting& sorting, const Tiles& hand, bool asPairs) const;
    /// A leftover if there is one, and an okey only when there is nothing else.
    int LeastUseful(const Arrangement& arrangement) const;

    void Offer();
    void Draw();
    /// The winner's rack is shown as `groups`.
    void Finish(int winner, const TileGroups& groups, int lastTile);

    std::map<int, Player> players;
    /// The next tile is the first.
    Tiles stack;
    int okeyId = okey::Tile::None;
    int mover = 1;
    bool hasDrawn = false;

private:
    SFSObject Middle() const;
    void TryToFinish(int lastTile, const TileGroups& groups);

    const int handSize;
    int indicator = okey::Tile::None;
};

}  // namespace tessel::devserver
