/*
 * Offers kick, promote and demote for the one member whose row opened the popover. SetPopover
 * takes that member's data, picks the controls that suit the viewer and the member's role, and
 * places the popover beside the row's button. A press closes the options and raises a yes/no box,
 * and the request goes out from that box's yes action.
 */
#include "teams/team_view/MemberOptionsPopover.h"

#include <QQuickWindow>

#include "app/localization/Localization.h"
#include "protocol/teams/TeamRequests.h"
#include "teams/team_view/TeamMemberItem.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::teams {

namespace {

/// Rows in the lowest part of the screen open their options above the button.
constexpr double lowRowShare = 0.15;

/// LEADER, CO_LEADER, MEMBER, then NOT_MEMBER, as the server counts them unsigned.
constexpr std::array roleSteps{TEAM_ROLE::LEADER, TEAM_ROLE::CO_LEADER, TEAM_ROLE::MEMBER, TEAM_ROLE::NOT_MEMBER};

// Gives 0 for LEADER up to 3 for NOT_MEMBER. A role that is not in the array gives 4, which
// ClampTeamRole brings back to 3.
int StepOf(TEAM_ROLE role) {
    return int(std::ranges::find(roleSteps, role) - roleSteps.begin());
}

TEAM_ROLE ClampTeamRole(int step) {
    return roleSteps[std::clamp(step, 0, int(roleSteps.size()) - 1)];
}

}  // namespace

// A lower step is a higher rank: MEMBER is step 2 and becomes step 1, CO_LEADER. LEADER would be
// -1 and is clamped back to LEADER.
TEAM_ROLE MemberOptionsPopover::Promoted(TEAM_ROLE role) {
    return ClampTeamRole(StepOf(role) - 1);
}

TEAM_ROLE MemberOptionsPopover::Demoted(TEAM_ROLE role) {
    return ClampTeamRole(StepOf(role) + 1);
}

QString MemberOptionsPopover::GetTeamRoleAsLocal(TEAM_ROLE role) {
    return Localization::GetText("TEAM.ROLE." + EnumName(role));
}

void MemberOptionsPopover::SetPopover(TeamMemberItem* member, Args shown) {
    parentMember = member;
    // Must be stored before Place, which reads the button to point at from args.
    args = std::move(shown);
    buttonsByViewType->SetState(args.ViewType);
    ApplyConditions(optionConfigs, args.ViewType, args.ViewedRole);
    Place();
}

void MemberOptionsPopover::Place() {
    QQuickItem* button = args.PositionReference;
    // Without a button, a parent or a window there is nothing to measure against, and the popover
    // keeps its last position.
    if (!button || !parentItem() || !window()) return;
    const QPointF corner = button->mapToItem(parentItem(), QPointF(button->width() / 2, 0));
    // The low-row test uses the button's lower edge in scene coordinates, while the placing uses
    // the parent's. In a window 1000 high, an edge below 850 opens above.
    const double screenY = button->mapToScene(QPointF(0, button->height())).y();
    const double below = corner.y() + button->height() + pointer->height() / 2 + height();
    // Options that would run off the bottom open above the button too.
    const bool opensAbove = screenY > window()->height() * (1 - lowRowShare) || below > parentItem()->height();
    // Keeps the popover inside its parent. With the button's centre at 500, a width of 300 and a
    // parent 520 wide, 248 is cut to 220. The inner max keeps the upper bound from falling below 0
    // when the parent is narrower than the popover.
    setX(std::clamp(corner.x() - width() + 48, 0.0, std::max(parentItem()->width() - width(), 0.0)));
    setY(opensAbove ? corner.y() - height() - pointer->height() / 2
                    : corner.y() + button->height() + pointer->height() / 2);
    pointer->setRotation(opensAbove ? 180 : 0);
    // Measured from the x just set, so the arrow still meets the button's centre after clamping:
    // 500 - 220 = 280 in that example, less half the arrow's width.
    pointer->setX(corner.x() - x() - pointer->width() / 2);
    pointer->setY(opensAbove ? height() - 2 : -pointer->height() + 2);
}

void MemberOptionsPopover::OnShow() {
    listening.Add(kickButton->OnClick, this, &MemberOptionsPopover::OnKickButtonClicked);
    listening.Add(promoteButton->OnClick, this, &MemberOptionsPopover::OnPromoteButtonClicked);
    listening.Add(degradeButton->OnClick, this, &MemberOptionsPopover::OnDegradeButtonClicked);
}

void MemberOptionsPopover::OnHide() {
    listening.Clear();
}

void MemberOptionsPopover::CloseOptions() {
    if (parentMember) parentMember->HideMemberOptions();
    Hide();
}

void MemberOptionsPopover::OnKickButtonClicked() {
    CloseOptions();
    // The action keeps its own copy of the id, because args may describe another member by the
    // time the player answers.
    ShowInfoBox(MemberOptionType::KICK, {TextParam::Written(args.Name)},
                [dbId = args.DbId] { KickFromTeamRequest(dbId).Send(); });
}

void MemberOptionsPopover::OnPromoteButtonClicked() {
    CloseOptions();
    const TEAM_ROLE target = Promoted(args.ViewedRole);
    ShowInfoBox(MemberOptionType::PROMOTE, {TextParam::Written(args.Name), GetTeamRoleAsLocal(target)},
                [dbId = args.DbId, target] { SetTeamRoleRequest(dbId, target).Send(); });
}

void MemberOptionsPopover::OnDegradeButtonClicked() {
    CloseOptions();
    const TEAM_ROLE target = Demoted(args.ViewedRole);
    ShowInfoBox(MemberOptionType::DEMOTE, {TextParam::Written(args.Name), GetTeamRoleAsLocal(target)},
                [dbId = args.DbId, target] { SetTeamRoleRequest(dbId, target).Send(); });
}

void MemberOptionsPopover::ShowInfoBox(MemberOptionType type, const TextParams& parameters, Callback onOk) {
    const int index = int(type);
    InfoBoxArgs box;
    box.Title = Localization::GetText("TEAM.TEAM_VIEW.INFO_BOX.GENERAL_TITLE");
    // An index past the end of either list yields an empty string here instead of failing.
    box.Message = Localization::GetText(infoBoxLocalizationKeys.value(index), parameters);
    box.Image = Sprite(infoBoxImages.value(index));
    box.IsCancelBtnEnable = true;
    box.CancelBtnText = Localization::GetText("PLAIN_TEXT.NO");
    box.OkBtnText = Localization::GetText("PLAIN_TEXT.YES");
    box.OkBtnClickAction = std::move(onOk);
    MenuManager::ShowInfoBox(box);
}

}  // namespace tessel::teams
