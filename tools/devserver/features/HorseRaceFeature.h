#pragma once

#include <optional>

#include "devserver/Feature.h"

namespace tessel::devserver {

/// One horse-race room whose cycle runs while anyone is in it: bets open, the race runs, a pause for the photo finish.
class HorseRaceFeature : public Feature {
public:
    explicit HorseRaceFeature(DevServer& server);

    struct Script {
        /// The next winners, from 1; random without one.
        std::optional<int> winner;
        double betSeconds = 10;
        double raceSeconds = 8;
        double photoFinishSeconds = 3;
        /// How many of the latest winners the room's configuration asks the players to show.
        int latestWinnersShown = 5;
    } script;

    /// Null until someone has joined.
    Room* RaceRoom() const { return room; }
    bool IsBetting() const { return isBetting; }

    void OnLeftRoom(Account& account, Room& left, int playerId) override;

private:
    struct Stakes {
        std::vector<qint64> byHorse;
    };

    void Join(Account& sender, const SFSObject& params);
    void MakeBet(Account& sender, const SFSObject& params);
    void OpenBets(int cycle);
    void StartRace(int cycle);
    SFSObject RacePart() const;
    SFSObject Sync(const Account& account) const;
    std::vector<qint64> AllBets() const;

    Room* room = nullptr;
    int cycle = 0;
    bool isBetting = false;
    qint64 phaseEndsAt = 0;
    qint64 phaseStartedAt = 0;
    std::vector<float> odds;
    std::map<int, Stakes> stakes;
    std::vector<int> latestWinners;
    int winner = 0;
    SFSArray runPaths;
    SFSArray rewards;
};

}  // namespace tessel::devserver
