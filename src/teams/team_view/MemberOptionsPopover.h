/*
 * Declares the popover that acts on one team member. A row hands itself and an Args value to
 * SetPopover, and the button handlers later read the name, id and role from that stored value.
 */
#pragma once

#include "app/localization/TextParam.h"
#include "platform/scene/widgets/Button.h"
#include "teams/team_view/MemberEditionCondition.h"
#include "ui/popovers/BaseOfPopover.h"

namespace tessel::teams {

class TeamMemberItem;

/// Kick, promote or demote a member, each after asking once.
class MemberOptionsPopover : public BaseOfPopover {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, kickButton);
    SCENE_REF(Button, promoteButton);
    SCENE_REF(Button, degradeButton);
    /// By MemberOptionType.
    SCENE_VALUE(QStringList, infoBoxImages);
    SCENE_VALUE(QStringList, infoBoxLocalizationKeys);
    /// By TeamViewType.
    SCENE_REF(StateBy, buttonsByViewType);
    SCENE_LIST(tessel::teams::MemberEditionCondition, optionConfigs);
    /// The arrow towards the member's edit button.
    SCENE_REF(QQuickItem, pointer);

public:
    // The numbers index infoBoxImages and infoBoxLocalizationKeys, so both lists must keep this
    // order: DEMOTE reads entry 2 of each.
    NESTED_ENUM(MemberOptionType, KICK = 0, PROMOTE = 1, DEMOTE = 2);
    NESTED_ENUM(PopoverDirection, TOP = 0, BOTTOM = 1);

    // A snapshot of the member taken when the options open. Later changes to the row's person do
    // not reach it.
    struct Args {
        int DbId = 0;
        QString Name;
        TeamViewType ViewType = TeamViewType::NOT_MEMBER;
        TEAM_ROLE ViewedRole = TEAM_ROLE::MEMBER;
        // Becomes null if the button is destroyed, and Place then does nothing.
        QPointer<QQuickItem> PositionReference;
    };

    void SetPopover(TeamMemberItem* parentMember, Args shown);
    QRectF Rect() const { return {position(), size()}; }
    const Args& Current() const { return args; }

    static TEAM_ROLE Promoted(TEAM_ROLE role);
    static TEAM_ROLE Demoted(TEAM_ROLE role);
    static QString GetTeamRoleAsLocal(TEAM_ROLE role);

    void OnKickButtonClicked();
    void OnPromoteButtonClicked();
    void OnDegradeButtonClicked();

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void Place();
    void CloseOptions();
    void ShowInfoBox(MemberOptionType type, const TextParams& parameters, Callback onOk);

    Args args;
    // The row whose edit toggle has to be switched off when an option is chosen; null once that
    // row is destroyed.
    QPointer<TeamMemberItem> parentMember;
    Subscriptions listening;
};

}  // namespace tessel::teams
