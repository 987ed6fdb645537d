#pragma once

#include "app/localization/LocalizationText.h"
#include "lobby/leaderboard/LeaderboardLoader.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Label.h"
#include "platform/scene/widgets/Toggle.h"
#include "protocol/settings/FeatureParameters.h"
#include "teams/events/EventReward.h"
#include "ui/pictures/AdaptiveIcon.h"
#include "ui/states/UIUpdaterByState.h"
#include "ui/tabs/UITabItem.h"

namespace tessel {
class TeamConfigViewModel;
class UserVariableUpdateViewModel;
}  // namespace tessel

namespace tessel::teams {

NAMED_ENUM(EventTabState, LOADING = 0, NEED_LINK = 1, NO_MEMBER = 2, LIST_EMPTY = 3, READY = 4);

/// What the two event tabs share: a state to show, controls that wait for an answer, and the prize pop-ups' parent.
class BaseTeamEventsTabItem : public UITabItem {
    Q_OBJECT
    QML_ELEMENT

protected:
    SCENE_VALUE(int, pageSize, 50);
    SCENE_LIST(SceneNode, closeableItems);
    SCENE_REF(QQuickItem, popoverParent);
    /// By EventTabState.
    SCENE_REF(UIUpdaterByState, uiUpdater);
    SCENE_REF(RecyclingList, list);
    SCENE_OPTIONAL(Button, joinTeamButton);
    /// On the note that the board did not come.
    SCENE_OPTIONAL(Button, retryButton);

public:
    bool RequestInProgress() const { return requestInProgress; }
    void SetRequestInProgress(bool value);
    int CurrentIndex() const { return 0; }
    static const TeamConfigViewModel& TeamConfig();
    /// False while the player is below the level that the server asks for this event.
    static bool IsQualified(FeatureName feature);
    void OnJoinTeamButtonClick();

protected:
    void OnCreated() override;
    void OnShow() override;
    void OnHide() override;
    virtual void UpdateList() = 0;
    virtual void DropResponse() = 0;

private:
    void OnUserVariablesUpdate(const UserVariableUpdateViewModel& update);
    void OnUnanswered() { SetRequestInProgress(false); }

    bool requestInProgress = false;
    Subscriptions baseListening;
};

/// A row of an event board.
class BaseTeamEventListItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT

protected:
    SCENE_REF(Label, nameTxt);
    SCENE_REF(Label, rankText);
    SCENE_REF(Label, itemCollectedText);
    SCENE_REF(AdaptiveIcon, collectibleIcon);
    /// The medal of the first three, and a plain one after them.
    SCENE_VALUE(QStringList, rankMedals);
    SCENE_STATE(QString, rankMedalImage, SetRankMedalImage);
    SCENE_STATE(bool, isMine, SetIsMine, false);
    /// -1 hides the prizes; otherwise by RewardMultiplicity.
    SCENE_STATE(int, rewardUpdater, SetRewardUpdater, -1);
    SCENE_LIST(tessel::teams::EventReward, rewards);
    /// The row's prize pop-ups, chosen by SelectedPrizePopoverIndex.
    SCENE_LIST(QQuickItem, prizePopovers);
    SCENE_OPTIONAL(Toggle, prizeToggle);
    /// Whether the open pop-up moves beside its gift where it would cover the letters of the board.
    SCENE_VALUE(bool, opensClearOfTheBoard, false);
    /// Which reward box a row with several prizes shows, 0 to 3.
    SCENE_STATE(int, rewardIconUpdater, SetRewardIconUpdater, 0);

public:
    int SelectedPrizePopoverIndex() const { return selectedPrizePopoverIndex; }
    void SetPrizePopoverParent(QQuickItem* parent) { prizePopoverParent = parent; }
    /// Shows or hides the chosen prize pop-up; pop-up 0 only opens on a row with several prizes.
    void OnToggle(bool active);

protected:
    void OnCreated() override;
    void OnDeactivated() override { ClosePrizePopovers(); }

    QList<EventReward*> Cells() const { return rewards; }
    /// Puts the pop-ups back into the row, closed, before it shows another entry.
    void ClosePrizePopovers();
    /// Fills the cells of that layout; those with an icon to load wait for pop-up 0.
    void ShowReward(const std::vector<ProductItem>& products, const QString& iconUrl);

    int selectedPrizePopoverIndex = 0;
    QPointer<QQuickItem> prizePopoverParent;
    QList<EventReward*> adaptiveIconContainedRewards;

private:
    /// Moves the open pop-up beside its gift where it would cover the letters of a row, as a long name reaches under
    /// it on a narrow screen.
    void PlaceClearOfTheRows(QQuickItem* popover) const;

    QList<QPointer<QQuickItem>> homes;
};

}  // namespace tessel::teams
