#pragma once

#include <map>

#include "devserver/games/Pacer.h"
#include "devserver/games/ScoreSheet.h"

namespace tessel {
class Random;
}

namespace tessel::devserver {

class Room;
class TablesFeature;

/// A move that a game waits for.
struct Turn {
    int seat = 0;
    /// The game's own keys of "availablemoves".
    SFSObject moves;
    /// Who answers, when that is not `seat`.
    std::optional<int> answeredBy;
    /// Time beyond the family's, for a move that takes more thought. A test's own turn time leaves it out.
    int extraMs = 0;

    int Mover() const { return answeredBy.value_or(seat); }
};

/// Hosts any game in one room: seats, countdown, rounds, turns and their time, absence, stakes and rewards.
class Table : public Tracked {
public:
    Table(DevServer& server, TablesFeature& tables, const GameKind& kind, TableSetup setup);
    ~Table();

    Room& TheRoom() const { return room; }
    const GameKind& Kind() const { return kind; }
    const TableSetup& Setup() const { return setup; }
    bool IsPlaying() const { return game != nullptr; }
    /// Whether a newcomer would get a seat.
    bool HasSeatToOffer() const;
    /// The turn that may be answered now.
    const Turn* OpenTurn() const { return turn && turnOpenedMs ? &*turn : nullptr; }
    /// The game's own keys of "syncgamestate" as that seat would read them now, and of that seat's row; empty between
    /// games.
    SFSObject GameStateFor(int seat) const;
    SFSObject SeatStateOf(int seat) const;
    /// What a game that ended so pays to that seat.
    qint64 PrizeOf(const Standing& standing) const;

    // For the game. What it sends travels in order, behind the pauses it asked for.

    Random& Dice() const;
    int NextSeat(int seat) const { return seat % kind.seats + 1; }
    /// Shuffles the ids below `packSize`, or takes the next seeded deal.
    Deal DealCards(int packSize, int handSize, int groundSize);
    void Broadcast(const QString& cmd, const SFSObject& params = {});
    void Send(int seat, const QString& cmd, const SFSObject& params);
    /// `own` to that seat and `others` to everybody else, spectators included.
    void Send(int seat, const QString& cmd, const SFSObject& own, const SFSObject& others);
    void Pause(double seconds);
    void Offer(Turn next);
    /// Breaks the pot when `count` reaches this game's entry in "potScores".
    void NotePotProgress(int seat, int count);
    void FinishRound(RoundResult result);
    /// This family's section of "gameTableSettings".
    SFSObject FamilySettings() const;

    // For the lobby.

    /// To the seat that is kept for the account, else to a free one before the game, else to watch.
    void Admit(Account& account);
    bool KeepsSeatFor(const Account& account) const;
    void OnSignedOut(Account& account);
    void OnLeft(Account& account, int seat);
    void OnStartRequest(Account& sender);
    void OnKick(Account& sender, int dbId);
    void OnMove(Account& sender, const QString& cmd, const SFSObject& params);
    void OnSitBack(Account& sender);

private:
    /// A seat during a game.
    struct Seat {
        /// Who paid for it; null once it is given up.
        Account* owner = nullptr;
        /// The line is lost and the seat is kept.
        bool isAway = false;
        bool isStoodUp = false;
        int slacks = 0;
        /// Put out for slacking: that costs the penalty only where the settings say slacks do.
        bool isTimedOut = false;
    };

    SFSObject Variables() const;
    int RoomReward() const;
    int PotScore() const;
    int Punishment() const { return setup.betAmount / 2; }
    /// What giving up this seat costs on top of the stake, as the app's question to a leaving player says.
    int PenaltyFor(int seat) const;
    bool IsDeserted() const;
    void CloseIfDeserted();

    void Prepare();
    void Gather();
    void CountDown();
    void StartGame();
    void StartRound();
    int Starter() const;
    void FinishGame();
    void Pay(const std::vector<Standing>& standings);

    void Post(const QString& cmd, std::function<const SFSObject*(int seat)> paramsFor);
    int TurnMs() const;
    int RemainingMs() const;
    void OpenOfferedTurn();
    void SendTurnTo(Account& member);
    void PlayAfter(double seconds, bool isTimeOut);
    void PlayIfUnattended();
    void AddSlack(int seat);
    void SendSnapshot(Account& viewer);

    DevServer& server;
    TablesFeature& tables;
    const GameKind& kind;
    const TableSetup setup;
    Room& room;
    Pacer pacer;

    /// Rises whenever the players change before a game, which calls off what was planned for the earlier ones.
    int gathering = 0;
    bool isGathering = true;

    std::unique_ptr<Game> game;
    std::optional<ScoreSheet> sheet;
    std::map<int, Seat> seats;
    int round = 0;
    std::optional<Turn> turn;
    std::optional<qint64> turnOpenedMs;
    int movementIndex = 0;

    /// A snapshot already holds what was posted before it, so its reader skips those messages.
    int postCount = 0;
    std::map<const Account*, int> postCountAtSnapshot;
};

}  // namespace tessel::devserver
