#pragma once

#include <functional>

#include "devserver/Feature.h"

namespace tessel::devserver {

/// What the lobby asks about the hall: who is in it, who leads it, and who a player is. It also raises levels.
class LobbyFeature : public Feature {
public:
    explicit LobbyFeature(DevServer& server);

    /// The people who fill the leaderboards, richest first. They come into being when first asked for.
    const std::vector<Account*>& Regulars();
    /// The answer to "getuserprofile".
    SFSObject Profile(Account& viewer, Account& subject);
    /// Raises the level and adds its reward to those that wait.
    void LevelUp(Account& account);

    /// What other areas add to a profile as the viewer sees it, last.
    std::vector<std::function<void(const Account& viewer, const Account& subject, SFSObject& profile)>> onProfile;

    void OnStarted() override;

private:
    void SendOnlineCount(Account& sender, const SFSObject& params);
    void SendLeaderboard(Account& sender, const SFSObject& params);
    void SendProfile(Account& sender, const SFSObject& params);
    /// Best first.
    std::vector<Account*> Ranking(Account& viewer, int type);
    qint64 Score(const Account& account, int type) const;
    SFSObject Row(const Account& account, int type, int rank) const;
    SFSObject Fixture() const;

    std::vector<Account*> regulars;
    std::map<int, int> finishedGames;
};

}  // namespace tessel::devserver
