/*
 * Holds what the battle and chest tabs share, and the prize pop-ups of their rows. A tab locks its
 * controls during a request and reloads when the player's team changes. A row picks its cells in
 * ShowReward. Its toggle lifts a pop-up out of the row and may move it clear of the text, and
 * ClosePrizePopovers puts it back. That return relies on homes, which OnCreated fills in the same
 * order as prizePopovers.
 */
#include "teams/events/TeamEventsTab.h"

#include "app/GameManager.h"
#include "app/vocabulary/VariableNames.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"
#include "teams/team_menu/TeamMenu.h"

#include <array>

namespace tessel::teams {

const TeamConfigViewModel& BaseTeamEventsTabItem::TeamConfig() {
    return GameManager::Account()->TeamConfig();
}

// A feature without parameters is open to everyone, and a level equal to the required one is
// enough.
bool BaseTeamEventsTabItem::IsQualified(FeatureName feature) {
    const std::optional<FeatureParameters> qualification = FeatureParameters::GetParameters({feature});
    return !qualification || GameManager::Account()->Level() >= qualification->RequiredLevel();
}

void BaseTeamEventsTabItem::OnCreated() {
    if (joinTeamButton) joinTeamButton->OnClick.AddListener(this, &BaseTeamEventsTabItem::OnJoinTeamButtonClick);
    if (retryButton) retryButton->OnClick.AddListener(this, &BaseTeamEventsTabItem::UpdateList);
    // The controls locked while a board is on its way open again when none comes.
    uiUpdater->OnUnanswered.AddListener(this, &BaseTeamEventsTabItem::OnUnanswered);
}

void BaseTeamEventsTabItem::SetRequestInProgress(bool value) {
    requestInProgress = value;
    for (SceneNode* control : closeableItems) control->SetInteractable(!value);
}

void BaseTeamEventsTabItem::OnShow() {
    // Kept apart from the subscriptions of the derived tabs, which clear their own. Their OnShow
    // and OnHide must call these versions, or changes of team go unheard.
    baseListening.Add(SFSObserver::Instance().OnUserVariablesUpdate, this,
                      &BaseTeamEventsTabItem::OnUserVariablesUpdate);
}

void BaseTeamEventsTabItem::OnHide() {
    baseListening.Clear();
    // A tab hidden during a request would otherwise leave its controls locked.
    SetRequestInProgress(false);
}

void BaseTeamEventsTabItem::OnUserVariablesUpdate(const UserVariableUpdateViewModel& update) {
    if (!update.changedVars.contains(UserVariableNames::TEAM_OBJECT)) return;
    // Must come before UpdateList, which sends a request only when no response is held.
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
    // Records where each pop-up belongs while it still sits in its row.
    for (QQuickItem* popover : prizePopovers) homes.append(popover->parentItem());
    if (prizeToggle) prizeToggle->OnValueChanged.AddListener(this, &BaseTeamEventListItem::OnToggle);
}

void BaseTeamEventListItem::OnToggle(bool active) {
    const bool isMultiple = rewardUpdater == int(RewardMultiplicity::Multiple);
    // Pop-up 0 lists several products, so a row with one or none has nothing to open there. Other
    // pop-ups open whatever the layout.
    if (selectedPrizePopoverIndex == 0 && !isMultiple) return;
    // value() gives null for an index outside the list, where operator[] would be undefined.
    QQuickItem* popover = prizePopovers.value(selectedPrizePopoverIndex);
    if (!popover) return;
    if (!active) return ClosePrizePopovers();
    // Out of the row, so that the list's edge does not cut it; it stays where it was on screen.
    if (prizePopoverParent) {
        // Positions are relative to the parent, so the place is worked out before the parent
        // changes and applied after it.
        const QPointF place = popover->parentItem()->mapToItem(prizePopoverParent, popover->position());
        popover->setParentItem(prizePopoverParent);
        popover->setPosition(place);
        popover->setZ(30);
    }
    popover->setVisible(true);
    // The icons of the cells are set only now, when the pop-up that holds them opens.
    if (selectedPrizePopoverIndex == 0 && isMultiple) {
        for (EventReward* cell : adaptiveIconContainedRewards) cell->TrySetIcon();
    }
    if (opensClearOfTheBoard) PlaceClearOfTheRows(popover);
}

void BaseTeamEventListItem::PlaceClearOfTheRows(QQuickItem* popover) const {
    QQuickItem* holder = popover->parentItem();
    if (!prizeToggle || !holder) return;
    // The size is read just below and must already reflect the pop-up's present content.
    Scene::ForceLayout(popover);
    // The gift, the letters and the places are all in the holder's coordinates, so they can be
    // compared directly.
    const QRectF gift = prizeToggle->mapRectToItem(holder, prizeToggle->boundingRect());
    const double w = popover->width(), h = popover->height();
    constexpr double gap = 4;
    // Under the gift, as the template puts it, then beside it level with its top or its foot, and above it.
    const std::array<QPointF, 6> places{{
        {gift.center().x() - w / 2, gift.bottom()},
        {gift.right() + gap, gift.top()},
        {gift.left() - gap - w, gift.top()},
        {gift.right() + gap, gift.bottom() - h},
        {gift.left() - gap - w, gift.bottom() - h},
        {gift.center().x() - w / 2, gift.top() - gap - h},
    }};
    // The letters that show on the board, but for the pop-up's own.
    QList<QRectF> letters;
    for (QQuickItem* item : Scene::Subtree(holder)) {
        const auto* label = qobject_cast<const Label*>(item);
        if (!label || !label->isVisible() || label->Text().isEmpty() || popover->isAncestorOf(item)) continue;
        for (const QQuickItem* text : label->childItems()) {
            if (text->inherits("QQuickText")) letters.append(text->mapRectToItem(holder, text->boundingRect()));
        }
    }
    const QRectF room = holder->boundingRect();
    // Gives the area of text that the pop-up would hide, or -1 when it would stick out of the
    // holder. A text of 40 by 10 wholly beneath it adds 400, and one that it misses adds 0.
    const auto covered = [&](QPointF place) {
        const QRectF area(place, QSizeF(w, h));
        if (!room.contains(area)) return -1.0;
        double sum = 0;
        for (const QRectF& text : letters) {
            const QRectF overlap = text & area;
            sum += overlap.width() * overlap.height();
        }
        return sum;
    };
    // The first that covers none, or else the one that covers least.
    QPointF chosen = places[0];
    // -1 means that no place has been accepted yet. If all six stick out, the one under the gift
    // stays chosen.
    double least = -1;
    for (const QPointF place : places) {
        const double cover = covered(place);
        // With covers of -1, 120 and 0, the first place is skipped, the second is taken, and the
        // third replaces it and ends the search. On a tie the earlier place stays.
        if (cover < 0 || (least >= 0 && cover >= least)) continue;
        chosen = place;
        least = cover;
        if (cover == 0) break;
    }
    popover->setPosition(chosen);
}

void BaseTeamEventListItem::ClosePrizePopovers() {
    for (int index = 0; index < prizePopovers.size(); ++index) {
        QQuickItem* popover = prizePopovers[index];
        if (!popover) continue;
        popover->setVisible(false);
        // Only a pop-up that was lifted out needs the way back. Again the place is mapped before
        // the parent changes.
        if (QQuickItem* home = homes.value(index); home && popover->parentItem() != home) {
            const QPointF place = popover->parentItem()->mapToItem(home, popover->position());
            popover->setParentItem(home);
            popover->setPosition(place);
        }
    }
    // Set silently, as a notification would run OnToggle, which calls this method again.
    if (prizeToggle) prizeToggle->SetIsOnWithoutNotify(false);
}

void BaseTeamEventListItem::ShowReward(const std::vector<ProductItem>& products, const QString& iconUrl) {
    // An empty list counts as Single.
    const auto layout = products.size() > 1 ? RewardMultiplicity::Multiple : RewardMultiplicity::Single;
    SetRewardUpdater(int(layout));
    FillRewards(rewards, products, layout, iconUrl);
    for (EventReward* cell : rewards) {
        // A row can be filled more than once, and the last test keeps a cell from being listed
        // twice.
        if (cell->IsShown() && cell->IsAdaptiveIcon() && !adaptiveIconContainedRewards.contains(cell)) {
            adaptiveIconContainedRewards.append(cell);
        }
    }
}

}  // namespace tessel::teams
