/*
 * Declares a member row, the order in which rows are sorted, and the toggle that picks that order.
 * The row keeps a copy of its person and weak pointers to the popover it shares with other rows.
 * The order toggle reaches the rows through the page.
 */
#pragma once

#include "app/localization/LocalizationText.h"
#include "platform/scene/widgets/Label.h"
#include "platform/scene/widgets/Toggle.h"
#include "protocol/teams/TeamPeople.h"
#include "teams/team_view/MemberEditionCondition.h"
#include "ui/pictures/AdaptiveIcon.h"
#include "ui/pictures/Photo.h"
#include "ui/states/UIImageGroup.h"
#include "ui/states/UIUpdaterByState.h"

namespace tessel::teams {

class MemberOptionsPopover;

/// One member on a team's page.
class TeamMemberItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Photo, photo);
    SCENE_REF(AdaptiveIcon, teamCupIcon);
    /// The leader's mark.
    SCENE_REF(QQuickItem, roleImage);
    SCENE_REF(Label, nameText);
    SCENE_REF(LocalizationText, roleText);
    SCENE_REF(Label, chipAidText);
    SCENE_REF(Label, levelText);
    SCENE_REF(Label, collectedCupText);
    SCENE_REF(LocalizationText, offlineText);
    /// Opens the member options.
    SCENE_REF(Toggle, editButton);
    /// The member options point at it.
    SCENE_REF(QQuickItem, editButtonRect);
    SCENE_REF(QQuickItem, onlineStatesObject);
    /// 0 online, 1 offline.
    SCENE_REF(UIUpdaterByState, onlineStates);
    /// By ItemBgState.
    SCENE_STATE(bool, isMyself, SetIsMyself, false);
    // Applied with the viewer's type and this member's role, so the edit controls depend on both.
    SCENE_LIST(tessel::teams::MemberEditionCondition, editButtonShowConditions);
    SCENE_REF(QQuickItem, rolePanel);

public:
    NESTED_ENUM(ItemBgState, MYSELF = 0, OTHER = 1);

    void SetPerson(const TeamPerson& member);
    const TeamPerson& Person() const { return person; }
    void SetArgs(TeamViewType viewer, QQuickItem* parent, MemberOptionsPopover* options);
    // Switches the edit toggle off and closes the popover if it is showing this row's member.
    void HideMemberOptions();

protected:
    void OnCreated() override;

private:
    void OnEditToggle(bool isOn);

    // A copy, used later for the popover's id, name and role, so it stays valid when the page's
    // list is replaced.
    TeamPerson person;
    TeamViewType viewType = TeamViewType::NOT_MEMBER;
    QPointer<QQuickItem> popoverParent;
    // Null until SetArgs, and again once the popover is destroyed; the edit toggle does nothing
    // then.
    QPointer<MemberOptionsPopover> memberOptionsPopover;
};

/// How the members are ordered.
struct TeamMemberOrderArgs {
    // MEMBER_INFO has no key of its own in the sort and takes the default one: role, then last
    // online, then name.
    NESTED_ENUM(OrderType, MEMBER_INFO = 0, ACTIVENESS = 1, CHIP_AID = 2, LEVEL = 3, EVENT_EARNING = 4);
    NESTED_ENUM(OrderBy, ASC = 0, DESC = 1);

    // A default-built value puts the most collected cups first. The page uses it whenever no order
    // is given, as after each successful fetch.
    OrderType orderType = OrderType::EVENT_EARNING;
    OrderBy orderBy = OrderBy::DESC;
};

/// Sorts a copy of the members by that order.
std::vector<TeamPerson> SortedMembers(std::vector<TeamPerson> members, const TeamMemberOrderArgs& order);

class TeamViewMenu;

/// One sort toggle over the members: on sorts up, off sorts down.
class TeamMemberOrderItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("teams/team_view/TeamViewMenu.h")
    SCENE_REF(tessel::teams::TeamViewMenu, teamViewMenu);
    // Set per toggle in the scene; the toggle itself supplies just the direction.
    SCENE_ENUM(TeamMemberOrderArgs::OrderType, orderType, TeamMemberOrderArgs::OrderType::MEMBER_INFO);
    SCENE_REF(Toggle, toggle);

protected:
    void OnActivated() override;
    void OnDeactivated() override { listening.Clear(); }

private:
    void OnToggle(bool isOn);

    // Filled on activation and cleared on deactivation, so an inactive toggle does not sort the
    // list.
    Subscriptions listening;
};

}  // namespace tessel::teams
