#include "teams/events/TeamEventsTab.h"

#include "app/GameManager.h"
#include "app/vocabulary/VariableNames.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"
#include "teams/team_menu/TeamMenu.h"

namespace tessel::teams {

const TeamConfigViewModel& BaseTeamEventsTabItem::TeamConfig() {
    return GameManager::Account()->TeamConfig();
}

bool BaseTeamEventsTabItem::IsQualified(FeatureName feature) {
    const std::optional<FeatureParameters> qualification = FeatureParameters::GetParameters({feature});
    return !qualification || GameManager::Account()->Level() >= qualification->RequiredLevel();
}

void BaseTeamEventsTabItem::OnCreated() {
    if (joinTeamButton) joinTeamButton->OnClick.AddListener(this, &BaseTeamEventsTabItem::OnJoinTeamButtonClick);
}

void BaseTeamEventsTabItem::SetRequestInProgress(bool value) {
    requestInProgress = value;
    for (SceneNode* control : closeableItems) control->SetInteractable(!value);
}

void BaseTeamEventsTabItem::OnShow() {
    baseListening.Add(SFSObserver::Instance().OnUserVariablesUpdate, this,
                      &BaseTeamEventsTabItem::OnUserVariablesUpdate);
}

void BaseTeamEventsTabItem::OnHide() {
    baseListening.Clear();
    SetRequestInProgress(false);
}

void BaseTeamEventsTabItem::OnUserVariablesUpdate(const UserVariableUpdateViewModel& update) {
    if (!update.changedVars.contains(UserVariableNames::TEAM_OBJECT)) return;
    DropResponse();
    UpdateList();
}

void BaseTeamEventsTabItem::OnJoinTeamButtonClick() {
    // The one door decides: teams may be switched off, and then the list must not open.
    TeamMenu::OpenTeamMenu();
}

}  // namespace tessel::teams

namespace tessel::teams {

void BaseTeamEventListItem::OnCreated() {
    for (QQuickItem* popover : prizePopovers) homes.append(popover->parentItem());
    if (prizeToggle) prizeToggle->OnValueChanged.AddListener(this, &BaseTeamEventListItem::OnToggle);
}

void BaseTeamEventListItem::OnToggle(bool active) {
    const bool isMultiple = rewardUpdater == int(RewardMultiplicity::Multiple);
    if (selectedPrizePopoverIndex == 0 && !isMultiple) return;
    QQuickItem* popover = prizePopovers.value(selectedPrizePopoverIndex);
    if (!popover) return;
    if (!active) return ClosePrizePopovers();
    // Out of the row, so that the list's edge does not cut it; it stays where it was on screen.
    if (prizePopoverParent) {
        const QPointF place = popover->parentItem()->mapToItem(prizePopoverParent, popover->position());
        popover->setParentItem(prizePopoverParent);
        popover->setPosition(place);
        popover->setZ(30);
    }
    popover->setVisible(true);
    if (selectedPrizePopoverIndex == 0 && isMultiple) {
        for (EventReward* cell : adaptiveIconContainedRewards) cell->TrySetIcon();
    }
}

void BaseTeamEventListItem::ClosePrizePopovers() {
    for (int index = 0; index < prizePopovers.size(); ++index) {
        QQuickItem* popover = prizePopovers[index];
        if (!popover) continue;
        popover->setVisible(false);
        if (QQuickItem* home = homes.value(index); home && popover->parentItem() != home) {
            const QPointF place = popover->parentItem()->mapToItem(home, popover->position());
            popover->setParentItem(home);
            popover->setPosition(place);
        }
    }
    if (prizeToggle) prizeToggle->SetIsOnWithoutNotify(false);
}

void BaseTeamEventListItem::ShowReward(const std::vector<ProductItem>& products, const QString& iconUrl) {
    const auto layout = products.size() > 1 ? RewardMultiplicity::Multiple : RewardMultiplicity::Single;
    SetRewardUpdater(int(layout));
    FillRewards(rewards, products, layout, iconUrl);
    for (EventReward* cell : rewards) {
        if (cell->IsShown() && cell->IsAdaptiveIcon() && !adaptiveIconContainedRewards.contains(cell)) {
            adaptiveIconContainedRewards.append(cell);
        }
    }
}

}  // namespace tessel::teams
