/*
 * Turns the JSON text of a system line into a localized sentence. FromJson reads the fields,
 * ShownType reduces the act to a kind that has a sentence, and Text builds the key and its
 * parameters from that kind.
 */
#include "protocol/teams/TeamActInformMessage.h"

#include "app/localization/Localization.h"
#include "platform/system/Json.h"

namespace tessel {

using namespace TeamInformConsts;

// The map is built on the first call and then shared. The match is exact, including case.
std::optional<TeamInformType> TeamInformConsts::InformTypesByAct(const QString& act) {
    static const std::map<QString, TeamInformType> types{
        {AddActKey, TeamInformType::ADD},
        {KickActKey, TeamInformType::KICK},
        {LeaveActKey, TeamInformType::LEAVE},
        {PromoteActKey, TeamInformType::PROMOTE},
        {DemoteActKey, TeamInformType::DEMOTE},
        {AutoSystemRole, TeamInformType::AUTO_SYSTEM_UPDATE},
        {RoleChangeServerActName, TeamInformType::ROLE_UPDATE},
    };
    const auto found = types.find(act);
    return found == types.end() ? std::nullopt : std::optional(found->second);
}

std::optional<TeamActInformMessage> TeamActInformMessage::FromJson(const QString& json) {
    const std::optional<QJsonObject> object = Json::TryParseObject(json);
    if (!object) return std::nullopt;
    // A key that is missing or of another type gives an empty string, or 0 for a role, which is
    // LEADER. An act without roles therefore still parses.
    return TeamActInformMessage{
        .act = object->value("act").toString(),
        .who = object->value("who").toString(),
        .by = object->value("by").toString(),
        .old_role = TEAM_ROLE(object->value("old_role").toInt()),
        .new_role = TEAM_ROLE(object->value("new_role").toInt()),
    };
}

std::optional<TeamInformType> TeamActInformMessage::ShownType() const {
    const std::optional<TeamInformType> type = InformTypesByAct(act);
    // Leaving shares the sentence of KICK; Text looks at the act again to choose the ending.
    if (type == TeamInformType::LEAVE) return TeamInformType::KICK;
    if (type != TeamInformType::ROLE_UPDATE) return type;
    if (by.isEmpty()) return TeamInformType::AUTO_SYSTEM_UPDATE;
    // Lower numbers are higher roles: from MEMBER (2) to CO_LEADER (1) is a promotion, since 1 <
    // 2.
    return new_role < old_role ? TeamInformType::PROMOTE : TeamInformType::DEMOTE;
}

QString TeamActInformMessage::Text() const {
    const std::optional<TeamInformType> type = ShownType();
    if (!type) return {};

    // The enumerator's name is part of the key, so KICK looks up "TEAM.TEAM_INFORM.KICK". Renaming
    // an enumerator means renaming its text as well.
    const QString key = TeamInformLocalizationKeyPrefix + EnumName(*type);
    if (type == TeamInformType::ADD) return Localization::GetText(key, {TextParam::Written(who)});
    if (type == TeamInformType::KICK) {
        // A kick that names nobody as its actor reads as leaving.
        const bool hasLeft = act == LeaveActKey || by.isEmpty();
        const QString postfix = hasLeft ? "TEAM.TEAM_INFORM.LEAVE_POSTFIX" : "TEAM.TEAM_INFORM.KICKED_BY_POSTFIX";
        return Localization::GetText(key, {TextParam::Written(who), Localization::GetText(postfix)});
    }
    // Promotion, demotion and the automatic change pass the same three parameters in the same
    // order. The actor is passed even when empty, which keeps the positions fixed.
    return Localization::GetText(
        key,
        {TextParam::Written(who), Localization::GetText("TEAM.ROLE." + EnumName(new_role)), TextParam::Written(by)});
}

}  // namespace tessel
