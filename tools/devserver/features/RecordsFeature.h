#pragma once

#include <deque>
#include <map>
#include <optional>

#include "devserver/Feature.h"
#include "devserver/games/TableSetup.h"

namespace tessel::devserver {

class Table;

/// What each player has played at the tables: the counts on his account, the figures of his profile, and the missions
/// that count games. Bots keep the figures they were made with.
class RecordsFeature : public Feature {
public:
    explicit RecordsFeature(DevServer& server) : Feature(server) {}

    /// How many results the profile's last games hold, newest first.
    static constexpr int lastGamesKept = 5;

    /// Adds what the subject played here to the figures of his profile.
    void AddToProfile(const Account& subject, SFSObject& profile) const;
    /// What the tables paid the player today, by the server's clock.
    qint64 ChipsToday(const Account& account) const;

    void OnStarted() override;
    void OnAccountCreated(Account& account) override;
    void OnLeftRoom(Account& account, Room& room, int playerId) override;

private:
    struct Record {
        int played = 0;
        int won = 0;
        int completed = 0;
        std::deque<bool> lastGames;
        /// Games played, by game type.
        std::map<int, int> byGame;
        /// The day, in days since the epoch, of the last game completed.
        std::optional<qint64> day;
        /// What the tables paid on that day.
        qint64 chipsOfTheDay = 0;
    };
    /// A player as the game began, with the stake that missions measure.
    struct Entrant {
        Account* account = nullptr;
        qint64 stake = 0;
    };
    struct Game {
        TableSetup setup;
        /// Those still at the table.
        std::vector<Entrant> entrants;
    };

    void OnGameStarted(const Table& table, const std::vector<Standing>& seats);
    void OnGameFinished(const Table& table, const std::vector<Standing>& standings);
    /// `standing` is null for one who gave up his seat; `prize` is what the table paid him.
    void Note(const Entrant& entrant, const TableSetup& setup, const Standing* standing, qint64 prize = 0);
    void CountMissions(const Entrant& entrant, const TableSetup& setup, bool hasWon);
    qint64 KnockoutFee(const Account& account) const;

    /// By database id, for players only.
    std::map<int, Record> records;
    /// The running games, by the id of their room.
    std::map<int, Game> games;
};

}  // namespace tessel::devserver
