#pragma once

#include "app/localization/LocalizationText.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Picture.h"
#include "platform/scene/widgets/Slider.h"
#include "platform/scene/widgets/Toggle.h"
#include "protocol/missions/BaseMission.h"
#include "teams/events/EventReward.h"
#include "ui/pictures/AdaptiveIcon.h"
#include "ui/sprites/SpriteTables.h"

namespace tessel::rewards {

NAMED_ENUM(MissionCompletion, Completed = 0, NotCompleted = 1, RewardCollected = 2);
using teams::RewardMultiplicity;

/// One row of the missions list: picture, description, progress, prizes and one button.
class MissionListItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Picture, missionIcon);
    SCENE_REF(LocalizationText, descriptionText);
    SCENE_REF(Slider, completeRatioSlider);
    /// Shows while the mission is not completed.
    SCENE_REF(QQuickItem, progressContainer);
    /// Shows once there is some progress.
    SCENE_REF(QQuickItem, sliderFillArea);
    SCENE_REF(Label, completeRatioText);
    /// Shows when the mission has prizes.
    SCENE_REF(QQuickItem, rewardContainer);
    SCENE_REF(Picture, primaryRewardIcon);
    /// The first prize's picture when it is a badge, loaded from the badge's address.
    SCENE_REF(AdaptiveIcon, primaryRewardAdaptiveIcon);
    SCENE_REF(Label, primaryRewardText);
    SCENE_REF(QQuickItem, secondaryRewardContainer);
    SCENE_REF(Label, secondaryRewardText);
    /// The pop-up of the layout for more than two prizes, its cells, and the gift that opens it.
    SCENE_REF(QQuickItem, prizePopover);
    SCENE_LIST(tessel::teams::EventReward, multipleRewards);
    SCENE_REF(Toggle, prizeToggle);
    SCENE_REF(Button, goButton);
    SCENE_REF(Button, collectButton);
    SCENE_LIST(tessel::SpriteByMissionType, missionSprites);
    SCENE_LIST(tessel::SpriteByProduct, productSprites);
    SCENE_STATE(int, completion, SetCompletion, 1);
    /// -1 hides the prizes.
    SCENE_STATE(int, rewardLayout, SetRewardLayout, -1);
    SCENE_STATE(bool, hasMissionIcon, SetHasMissionIcon, true);
    SCENE_STATE(bool, hasBadgePrize, SetHasBadgePrize, false);

public:
    /// The pop-up of the prizes opens over `prizePopoverParent`, so that the list's edge does not cut it.
    void Load(MissionPtr shown, QQuickItem* popoverParent);
    void UpdateItem();
    /// Lifts the prizes' pop-up out of the row, beside its gift, and loads the pictures of its badges.
    void SetPrizePopoverParent();
    /// Closes the pop-up and puts it back into the row.
    void ClosePrizePopover();
    const MissionPtr& Mission() const { return mission; }
    MissionCompletion Completion() const { return MissionCompletion(completion); }

protected:
    void OnCreated() override;
    void OnDeactivated() override { ClosePrizePopover(); }

private:
    void ShowPicture();
    void ShowProgress();
    void ShowRewards();
    void OnGoButtonClick();
    void OnCollectButtonClick();
    void OnPrizeToggle(bool isOn);

    MissionPtr mission;
    QPointer<QQuickItem> prizePopoverParent;
    QPointer<QQuickItem> popoverHome;
    /// The cells whose picture loads from an address, which waits until the pop-up opens.
    QList<teams::EventReward*> adaptiveIconCells;
};

}  // namespace tessel::rewards
