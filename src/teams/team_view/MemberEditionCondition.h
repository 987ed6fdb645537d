#pragma once

#include "protocol/teams/TeamModel.h"
#include "ui/states/StateBy.h"

namespace tessel::teams {

/// For one way of seeing a team, which controls each role of a member brings out.
class MemberEditionCondition : public QObject {
    Q_OBJECT
    QML_ELEMENT
    SCENE_ENUM(TeamViewType, viewType, TeamViewType::NOT_MEMBER);
    /// By TEAM_ROLE.
    SCENE_REF(StateBy, conditions);

public:
    TeamViewType ViewType() const { return viewType; }
    StateBy& Conditions() const { return *conditions; }
    void Set(bool active) const {
        for (const ItemsBy* group : conditions->States()) group->Set(active);
    }
};

/// Hides every group, then shows those for that member where the viewer type matches.
inline void ApplyConditions(const QList<MemberEditionCondition*>& conditions, TeamViewType viewer, TEAM_ROLE role) {
    for (const MemberEditionCondition* condition : conditions) condition->Set(false);
    for (MemberEditionCondition* condition : conditions) {
        if (condition->ViewType() == viewer) condition->Conditions().SetState(role);
    }
}

}  // namespace tessel::teams
