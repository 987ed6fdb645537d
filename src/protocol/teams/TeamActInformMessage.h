#pragma once

#include "protocol/teams/TeamModel.h"

namespace tessel {

NAMED_ENUM(TeamInformType, ADD = 0, KICK = 1, PROMOTE = 2, DEMOTE = 3, AUTO_SYSTEM_UPDATE = 4, LEAVE = 5,
           ROLE_UPDATE = 6);

/// The acts that system lines of team chat report.
namespace TeamInformConsts {
inline constexpr char TeamInformLocalizationKeyPrefix[] = "TEAM.TEAM_INFORM.";
inline constexpr char RoleChangeServerActName[] = "role";
inline constexpr char PromoteActKey[] = "promote";
inline constexpr char DemoteActKey[] = "demote";
inline constexpr char LeaveActKey[] = "leave";
inline constexpr char AddActKey[] = "added";
inline constexpr char KickActKey[] = "kicked";
inline constexpr char AutoSystemRole[] = "auto_role";

/// Nothing for an unknown act.
std::optional<TeamInformType> InformTypesByAct(const QString& act);
}  // namespace TeamInformConsts

/// What a system line of team chat says.
struct TeamActInformMessage {
    /// Nothing when the text is not a JSON object.
    static std::optional<TeamActInformMessage> FromJson(const QString& json);

    /// The kind of line to draw, ADD to AUTO_SYSTEM_UPDATE; nothing for an act that is not shown.
    std::optional<TeamInformType> ShownType() const;
    /// The localized sentence, as markup with the names escaped; empty when the act is not shown.
    QString Text() const;

    QString act;
    /// The member concerned.
    QString who;
    /// The member who acted; empty for leaving and for automatic changes.
    QString by;
    TEAM_ROLE old_role = TEAM_ROLE::LEADER;
    TEAM_ROLE new_role = TEAM_ROLE::LEADER;
};

}  // namespace tessel
