#pragma once

#include "platform/scene/widgets/RecyclingList.h"
#include "protocol/missions/BaseMission.h"
#include "ui/states/UIUpdaterByState.h"

namespace tessel {
class BaseOfRewardResponse;
class ClaimRewardResultResponse;
class UserVariableUpdateViewModel;
}  // namespace tessel

namespace tessel::rewards {

/// The list of one tab of missions, kept in step with the server while it shows.
class MissionListTab : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(RecyclingList, infinityScrollView);
    /// Ready, Loading, MissionNotExist.
    SCENE_REF(UIUpdaterByState, uiUpdater);

public:
    NESTED_ENUM(UIStates, Ready = 0, Loading = 1, MissionNotExist = 2);

    void Enable();
    void Disable();
    void UpdateMissionList(int tab, bool restartScroll);
    void UpdateItems(bool restartScroll);
    /// The missions of a tab in the order shown: unclaimed rewards, then unfinished, then by priority.
    static std::vector<MissionPtr> SortedMissions(const std::vector<MissionPtr>& missions, MissionCategory category);

protected:
    void OnCreated() override;

private:
    void ClosePrizePopovers();
    void OnUserVariablesUpdate(const UserVariableUpdateViewModel& update);
    void OnAddNewReward(const std::shared_ptr<BaseOfRewardResponse>& reward);
    void OnClaimRewardResult();

    std::vector<MissionPtr> sortedMissions;
    int currentTab = 0;
    bool isListening = false;
};

}  // namespace tessel::rewards
