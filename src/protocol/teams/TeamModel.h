#pragma once

#include "platform/sfs/SFSObject.h"

namespace tessel {

/// A lower number is a higher role.
NAMED_ENUM(TEAM_ROLE, NOT_MEMBER = -1, LEADER = 0, CO_LEADER = 1, MEMBER = 2);
/// Anyone may join a public team; a private one takes requests.
NAMED_ENUM(TEAM_TYPE, PUBLIC = 0, PRIVATE = 1);
/// How a team's screens are shown to the player.
NAMED_ENUM(TeamViewType, LEADER = 0, COLEADER = 1, MEMBER = 2, NOT_MEMBER = 3);

/// One team, as lists, boards and invitations show it.
struct TeamModel {
    TeamModel() = default;
    TeamModel(QString name, QString description, TEAM_TYPE type, int requiredLevel, int logoId);
    explicit TeamModel(const SFSObject& data);

    bool IsInvitation() const { return inviteId > 0 && !inviterName.isEmpty(); }
    /// The payload of creating and editing. Here "l" is the logo's id, while the server sends its address.
    SFSObject toSFSObject() const;

    int id = 0;
    QString logoUrl;
    QString name;
    QString description;
    int requiredLevel = 0;
    TEAM_TYPE type = TEAM_TYPE::PUBLIC;
    int memberCount = 0;
    bool isJoinRequestAlreadySent = false;
    int inviteId = 0;
    QString inviterName;
    QString badgeUrl;
    /// The logo picked on this device.
    int logoId = 0;
};

}  // namespace tessel
