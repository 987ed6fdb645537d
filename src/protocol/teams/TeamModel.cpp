/*
 * Builds a team from the player's input or from server data, and writes the payload for creating
 * and editing.
 */
#include "protocol/teams/TeamModel.h"

#include "net/SFSUtils.h"
#include "protocol/common/SignedIn.h"

namespace tessel {

TeamModel::TeamModel(QString name, QString description, TEAM_TYPE type, int requiredLevel, int logoId)
    : name(std::move(name)),
      description(std::move(description)),
      requiredLevel(requiredLevel),
      type(type),
      logoId(logoId) {}

// The server sends the logo's address, so logoId stays 0 here. Before such a team is sent back,
// logoId must be set, for which GetIdFromUrl can look up the address.
TeamModel::TeamModel(const SFSObject& data)
    : id(data.Get<int>("i")),
      logoUrl(data.Get<QString>("l")),
      name(data.Get<QString>("n")),
      description(data.Get<QString>("d")),
      requiredLevel(data.Get<int>("r")),
      type(TEAM_TYPE(data.Get<int>("t"))),
      memberCount(data.Get<int>("m")),
      isJoinRequestAlreadySent(data.Get<bool>("rq")),
      inviteId(ReadOr(data, "iid", 0)),
      inviterName(ReadOr<QString>(data, "ibn")),
      badgeUrl(SignedIn::ProfileBadgeUrl(ReadOr(data, "bi", -1))) {}

SFSObject TeamModel::toSFSObject() const {
    // The team's own id is not part of the payload.
    return {{"n", name}, {"d", description}, {"r", requiredLevel}, {"t", int(type)}, {"l", logoId}};
}

}  // namespace tessel
