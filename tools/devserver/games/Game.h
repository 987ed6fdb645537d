#pragma once

#include <memory>

#include "devserver/games/TableSetup.h"

namespace tessel::devserver {

/// The rules of one game at a table, from its first deal to its last round. After each call that changes anything it
/// has either offered the next turn or finished the round.
class Game {
public:
    explicit Game(Table& table) : table(table) {}
    virtual ~Game() = default;

    /// The game's own keys of "startingnewround".
    virtual SFSObject RoundKeys() const { return {}; }
    /// Deals. "startingnewround" has been sent.
    virtual void StartRound(int starter) = 0;
    /// The answer to the offered turn; seat and movement index are checked. Throws Error, having changed nothing, for
    /// a move that is not allowed.
    virtual void OnMove(const QString& cmd, const SFSObject& params) = 0;
    /// Takes what the mover says beside the turn, without a movement index. False for an ordinary move.
    virtual bool OnDeclaration(const QString& cmd) { return false; }
    /// Makes any legal move for the offered turn.
    virtual void PlayForSeat() = 0;
    /// Makes the offered turn's move for a player who let its time run out or is not at the table: one that binds
    /// him to nothing he did not choose, where the game has one.
    virtual void PlayForAbsentPlayer() { PlayForSeat(); }

    /// The game's own keys of "syncgamestate" as `viewer` may see them (-1 for a spectator), and of one seat's row.
    virtual SFSObject Snapshot(int viewer) const = 0;
    virtual SFSObject SeatSnapshot(int seat) const = 0;

protected:
    Table& table;
};

/// What the host must know of a game type.
struct GameKind {
    GAME_TYPES type;
    int seats = 4;
    /// Seats 1 and 3 score together, as do 2 and 4.
    bool isPaired = false;
    bool lowestTotalWins = false;
    /// Whether players read a result screen between rounds, which takes "startRoundDelayTime".
    bool showsRoundResult = false;
    /// Its section of "gameTableSettings".
    QString family;
    QStringList moveCommands;
    std::unique_ptr<Game> (*create)(Table&) = nullptr;

    int Sides() const { return isPaired ? 2 : seats; }
    int SideOf(int seat) const { return (seat - 1) % Sides() + 1; }
};

/// Filled before `main` and constant afterwards.
std::vector<GameKind>& GameKinds();

/// One constant of this type in a game's .cpp opens its tables on every server.
template <class T>
struct RegisterGame {
    RegisterGame(const QString& family, const QStringList& moveCommands, std::initializer_list<GameKind> kinds) {
        for (GameKind kind : kinds) {
            kind.family = family;
            kind.moveCommands = moveCommands;
            kind.create = [](Table& table) -> std::unique_ptr<Game> { return std::make_unique<T>(table); };
            GameKinds().push_back(kind);
        }
    }
};

}  // namespace tessel::devserver
