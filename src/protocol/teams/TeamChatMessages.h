#pragma once

#include "net/ServerResponse.h"
#include "protocol/teams/TeamActInformMessage.h"

namespace tessel {

/// An entry of team chat, where lines and aid requests are shown in one order.
class ITeamChatData {
public:
    virtual ~ITeamChatData() = default;
    virtual qint64 MessageDateMs() const = 0;
};

/// A line of team chat, from a member or from the system.
class TeamChatViewModel : public ServerResponse, public ITeamChatData {
public:
    bool IsSystemMessage() const { return userId <= 0; }
    qint64 MessageDateMs() const override { return messageDateMs; }

    int userId = 0;
    QString message;
    qint64 messageDateMs = 0;
    int messageId = 0;
    int affectedUserID = 0;
    bool isChatItem = false;
    /// System lines only, and only when their text can be read.
    std::optional<TeamActInformMessage> teamActInformation;
    QString name;
    QString photoUrl;
    QString badgeUrl;

private:
    void Parse(const SFSObject& data) override;
};

/// A member's request for chips, or an update of how many have helped.
class TeamAidViewModel : public ServerResponse, public ITeamChatData {
public:
    /// When the request was made; 0 for an update.
    qint64 MessageDateMs() const override;
    bool IsItMe() const;
    /// Takes the update's count, and gives the update what it came without.
    void Sync(TeamAidViewModel& update);

    int userId = 0;
    int collectedCount = 0;
    QString name;
    QString photoUrl;
    /// Sent, like the name and the photo, with a fresh request only.
    std::optional<qint64> finishDateMs;
    bool availableToSend = false;

private:
    void Parse(const SFSObject& data) override;
};

/// The team's chat so far.
class SetTeamChatViewModel : public ServerResponse {
public:
    std::vector<std::shared_ptr<TeamChatViewModel>> messages;
    std::vector<std::shared_ptr<TeamAidViewModel>> aids;
    bool isFetched = false;

private:
    void Parse(const SFSObject& data) override;
};

}  // namespace tessel
