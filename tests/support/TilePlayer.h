#pragma once

#include "games/okey/rules/Card.h"
#include "support/CardPlayer.h"

namespace tessel {

class BoardSlotController;

namespace okey {
class OkeyGame;
}

/// Plays both Okeys by touches, whoever runs the table. Each gesture returns once the tiles have come to rest.
class TilePlayer : private CardPlayer {
public:
    using CardPlayer::Card;
    using CardPlayer::CardPlayer;
    using CardPlayer::Hand;
    using CardPlayer::HasMove;
    using CardPlayer::Seat;
    using CardPlayer::WaitUntil;

    okey::OkeyGame& Game() const;
    BoardSlotController& Rack() const;
    /// The runs of neighbouring tiles on the rack.
    okey::TileGroups Groups() const;
    /// Oldest first.
    okey::Tiles Discards(int playerId) const;
    QVector2D PlaceOf(int tile) const;
    QVector2D Cell(int row, int column) const;
    /// A rack cell without neighbours.
    QVector2D FreeCell() const;

    /// Also waits for an opening's banner to go.
    void WaitForMove();
    void Settle();

    /// Picks the tile up and moves it a little, leaving the finger down.
    void Lift(int tile);
    void DropAt(QVector2D point);
    void Move(int tile, QVector2D to);
    /// Holds the tile until its whole group lifts. `to` is for the group's middle.
    void MoveGroup(int tile, QVector2D to);

    // Each waits for my turn. The first two give the new tile.
    int Draw();
    /// Drops the drawn tile at that place of the rack.
    int DrawTo(QVector2D to);
    int TakeFromLeft();
    void Discard(int tile);
    void DiscardByDoubleTap(int tile);
    /// Drops the tile on the middle stack.
    void Finish(int tile);
    /// Draws, and discards what it drew, until the condition holds.
    void PassUntil(const Driver::Condition& condition, const QString& what);

private:
    QVector2D PlaceOf(const QString& path) const;
    int TakeFrom(const QString& path, std::optional<QVector2D> to = {});
};

}  // namespace tessel
