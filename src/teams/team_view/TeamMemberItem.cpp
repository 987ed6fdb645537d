/*
 * Fills one member row, links its edit toggle to the shared options popover, and holds the sorting
 * behind the page's order toggles. SetPerson loads the member's data and must come before SetArgs,
 * which picks the edit controls by the stored role. Several rows can share one popover, so a row
 * checks the member id before closing it on its own account. An order toggle passes its order to
 * the page, which sorts and rebuilds the rows.
 */
#include "teams/team_view/TeamMemberItem.h"

#include "app/GameManager.h"
#include "app/utils/DateUtils.h"
#include "app/utils/StringUtils.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/common/SignedIn.h"
#include "protocol/teams/TeamConfigViewModel.h"
#include "teams/team_view/MemberOptionsPopover.h"
#include "teams/team_view/TeamViewMenu.h"

namespace tessel::teams {

namespace {

constexpr double leaderRoleOffset = 30;

using OrderType = TeamMemberOrderArgs::OrderType;

/// The keys of each order, as a tuple that compares ascending.
auto KeyOf(OrderType order, const TeamPerson& member) {
    const qint64 online = member.LastOnline();
    const int role = int(member.role);
    switch (order) {
        // The online time is negated, so ascending order starts with the member seen last. Every
        // case returns the same tuple type, with zeros in the unused places.
        case OrderType::ACTIVENESS: return std::tuple(-online, qint64(0), 0);
        case OrderType::CHIP_AID: return std::tuple(member.chipAid, online, 0);
        case OrderType::LEVEL: return std::tuple(qint64(member.level), online, 0);
        case OrderType::EVENT_EARNING: return std::tuple(qint64(member.collectedCupCount), online, role);
        // MEMBER_INFO lands here: by role number, then the latest online first, with the name
        // settling what is left.
        default: return std::tuple(qint64(role), -online, 0);
    }
}

}  // namespace

std::vector<TeamPerson> SortedMembers(std::vector<TeamPerson> members, const TeamMemberOrderArgs& order) {
    std::ranges::stable_sort(members, [&order](const TeamPerson& one, const TeamPerson& other) {
        const auto oneKey = KeyOf(order.orderType, one);
        const auto otherKey = KeyOf(order.orderType, other);
        // Names are compared only when the whole key ties, and only for the orders not named
        // below.
        if (oneKey != otherKey) return oneKey < otherKey;
        const bool isByName = order.orderType != OrderType::ACTIVENESS && order.orderType != OrderType::CHIP_AID &&
                              order.orderType != OrderType::LEVEL && order.orderType != OrderType::EVENT_EARNING;
        return isByName && QString::localeAwareCompare(one.name, other.name) < 0;
    });
    // Reversing flips the tie-breaks too. Cups 5, 9 and 5 with online times 100, 50 and 200 sort
    // up as 5/100, 5/200, 9/50, and so come out as 9/50, 5/200, 5/100.
    if (order.orderBy == TeamMemberOrderArgs::OrderBy::DESC) std::ranges::reverse(members);
    return members;
}

void TeamMemberItem::OnCreated() {
    editButton->OnValueChanged.AddListener(this, &TeamMemberItem::OnEditToggle);
}

void TeamMemberItem::SetPerson(const TeamPerson& member) {
    const TeamConfigViewModel& config = GameManager::Account()->TeamConfig();
    photo->SetArgs(member.photoUrl, member.dbId, member.badge, "Badge");
    teamCupIcon->SetIcon(config.cupAsset, "Icon");
    nameText->SetText(member.name);
    roleText->SetProperties("TEAM.ROLE." + EnumName(member.role));
    chipAidText->SetText(StringUtils::ToPlainNumber(member.chipAid));
    levelText->SetText(QString::number(member.level));
    collectedCupText->SetText(QString::number(member.collectedCupCount));

    // A member without a known online state shows no presence at all, neither online nor offline.
    onlineStatesObject->setVisible(member.isOnline.has_value());
    if (member.isOnline) {
        onlineStates->SetState(*member.isOnline ? 0 : 1);
        if (!*member.isOnline)
            offlineText->SetParams({DateUtils::ToStringTime(SignedIn::ServerTime() - member.LastOnline())});
    }
    const bool isLeader = member.role == TEAM_ROLE::LEADER;
    roleImage->setVisible(isLeader);
    rolePanel->setX(isLeader ? leaderRoleOffset : 0);
    SetIsMyself(member.dbId == SignedIn::DbId());
    person = member;
    // Needs the new person stored first, since it compares that id with the one in the popover:
    // options open on this member close when the row is loaded again.
    HideMemberOptions();
}

void TeamMemberItem::SetArgs(TeamViewType viewer, QQuickItem* parent, MemberOptionsPopover* options) {
    viewType = viewer;
    ApplyConditions(editButtonShowConditions, viewType, person.role);
    popoverParent = parent;
    memberOptionsPopover = options;
}

void TeamMemberItem::HideMemberOptions() {
    // Switched off without notifying, because OnEditToggle(false) hides the popover whichever
    // member it is showing.
    editButton->SetIsOnWithoutNotify(false);
    if (memberOptionsPopover && memberOptionsPopover->Current().DbId == person.dbId) memberOptionsPopover->Hide();
}

void TeamMemberItem::OnEditToggle(bool isOn) {
    if (!memberOptionsPopover) return;
    if (!isOn) return memberOptionsPopover->Hide();
    // The parent must be set before SetPopover, whose placing is worked out in the parent's
    // coordinates.
    if (popoverParent) memberOptionsPopover->setParentItem(popoverParent);
    memberOptionsPopover->Show();
    memberOptionsPopover->SetPopover(this, {person.dbId, person.name, viewType, person.role, editButtonRect});
}

void TeamMemberOrderItem::OnActivated() {
    listening.Add(toggle->OnValueChanged, this, &TeamMemberOrderItem::OnToggle);
}

void TeamMemberOrderItem::OnToggle(bool isOn) {
    using OrderBy = TeamMemberOrderArgs::OrderBy;
    teamViewMenu->SortMembers(TeamMemberOrderArgs{orderType, isOn ? OrderBy::ASC : OrderBy::DESC});
}

}  // namespace tessel::teams
