#pragma once

#include <deque>
#include <map>
#include <set>

#include "devserver/Feature.h"

namespace tessel::devserver {

/// The slot machine, scratch and win and football bets: the server draws every result and moves the chips first.
class MiniGamesFeature : public Feature {
public:
    /// What tests steer.
    struct Script {
        /// The next spins' stop positions, one per reel; random when empty.
        std::deque<std::vector<int>> slotStops;
        /// Answers the next plays with this code instead of playing them.
        std::optional<short> forcedResultCode;
        /// Plays are taken but never answered.
        bool withholdAnswers = false;
        /// The next scratch cards' prizes, as indexes into the card's items; -1 for none. Drawn when empty.
        std::deque<int> scratchRewards;
    };

    explicit MiniGamesFeature(DevServer& server);

    /// Ends a match: pays the account's winning stakes at their odds, or refunds them all for a cancelled match.
    void SettleMatch(Account& account, int matchId, int homeScore, int awayScore, bool isCanceled = false);
    /// Moves a match's kick-off so that its betting closes that many milliseconds from now.
    void CloseBettingIn(int matchId, qint64 ms);

    Script script;

private:
    SFSObject SlotConfig() const;
    void SendSlotConfig(Account& sender, const SFSObject& params);
    void RunSlotMachine(Account& sender, const SFSObject& params);
    int Coefficient(const std::vector<int>& symbols) const;
    void SendScratchConfig(Account& sender, const SFSObject& params);
    void RunScratchAndWin(Account& sender, const SFSObject& params);
    std::vector<int> ScratchSpots(int pins, int prizes, int toWin, int reward);
    SFSArray& Matches();
    void SendFootballMatches(Account& sender, const SFSObject& params);
    void MakeFootballBet(Account& sender, const SFSObject& params);
    void Subscribe(Account& sender, const SFSObject& params);
    void Unsubscribe(Account& sender, const SFSObject& params);
    void AnnounceBigWin(Account& winner, qint64 chips);
    /// A forced or withheld answer; true when the play goes no further.
    bool Scripted(Account& sender, const QString& cmd);

    std::set<int> slotListeners;
    /// The matches as they stand, with every player's bets counted in.
    std::optional<SFSArray> matches;
    /// Per account and match, the stake on each side: draw, home, away.
    std::map<std::pair<int, int>, std::array<qint64, 3>> stakes;
};

}  // namespace tessel::devserver
