#pragma once

#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Picture.h"
#include "platform/scene/widgets/Slider.h"
#include "protocol/teams/TeamConfigViewModel.h"
#include "protocol/teams/TeamEventBoards.h"
#include "teams/events/TeamEventsTab.h"
#include "ui/pictures/Photo.h"

namespace tessel {
class TeamChestClaimResponse;
}

namespace tessel::teams {

NAMED_ENUM(TeamChestState, CLAIMABLE = 0, CLAIMED = 1, LOCKED = 2);

/// The art of a chest of the ladder, counted from 0.
QString ChestSprite(int index, bool isClosed);

/// The index before which the line between contributors and the others goes; nothing when no such line is drawn.
std::optional<int> ContributionDividerIndex(const std::vector<TeamPerson>& people);

/// Where the ladder's bar stands: whole chests reached, and the way to the next one.
double ChestSliderValue(const std::vector<TeamEventChestReward>& ladder, int teamCups);

/// One chest of the ladder, which each contributor may open once the team has reached it.
class TeamChestItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Picture, chestIcon);
    SCENE_REF(Label, neededEventItemsTxt);
    SCENE_REF(Button, claimBtn);
    SCENE_LIST(tessel::teams::EventReward, rewards);
    /// By TeamChestState; the template shows the check mark, the rays or the needed cups by it.
    SCENE_STATE(int, chestState, SetChestState, 2);

public:
    void SetChestItem(const TeamEventChestReward& chestReward, int currentEventItemCount, bool canClaim);
    void OnClaim();
    int ChestId() const { return chestId; }
    TeamChestState State() const { return TeamChestState(chestState); }

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override { listening.Clear(); }

private:
    void OnTeamChestClaim(const TeamChestClaimResponse& answer);

    int chestId = 0;
    bool canClaimChests = false;
    qint64 chipsBeforeClaim = 0;
    qint64 moneyBeforeClaim = 0;
    Subscriptions listening;
};

/// One member on the chest tab, with the prize that their place would win.
class TeamChestListItem : public BaseTeamEventListItem, public lobby::IInfinityBaseItem<TeamChestProgressResultModel> {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Photo, photo);
    SCENE_OPTIONAL(LocalizationText, contributionDetailText);
    /// Rewards wait until enough members have contributed.
    SCENE_STATE(bool, isLocked, SetIsLocked, false);
    /// The first member who brought no cup, after those who did.
    SCENE_STATE(bool, isBelowDivider, SetIsBelowDivider, false);

public:
    /// The parameters are the ranking rewards, the cup's address, the contributors, the contributors needed and the
    /// divider's place (-1 for none).
    void Load(const TeamChestProgressResultModel& response, int index, const lobby::AdditionalParams& params) override;
};

/// The chest ladder of the player's team, and its members by the cups that they brought.
class TeamChestTabItem : public BaseTeamEventsTabItem {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, chestListParent);
    SCENE_REF(Slider, chestSlider);
    SCENE_TEMPLATE(chestItemTemplate);
    SCENE_REF(Label, currentEventItemsTxt);
    SCENE_REF(AdaptiveIcon, sliderEventItemIcon);
    SCENE_REF(AdaptiveIcon, currentEventItemIcon);
    SCENE_LIST(tessel::teams::TeamChestListItem, podium);

public:
    const std::shared_ptr<TeamChestProgressResultModel>& Response() const { return response; }
    const QList<QPointer<TeamChestItem>>& ChestItems() const { return chestItems; }

protected:
    void OnShow() override;
    void OnHide() override;
    void UpdateList() override;
    void DropResponse() override { response.reset(); }

private:
    void OnSetTeamEventItems(const std::shared_ptr<TeamChestProgressResultModel>& answer);
    void OnTeamChestClaim(const TeamChestClaimResponse& answer);
    void DrawLadder();

    std::shared_ptr<TeamChestProgressResultModel> response;
    std::optional<lobby::LeaderboardLoader<TeamChestListItem, TeamChestProgressResultModel>> loader;
    QList<QPointer<TeamChestItem>> chestItems;
    Subscriptions listening;
};

}  // namespace tessel::teams
