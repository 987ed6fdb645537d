#pragma once

#include "rewards/missions/MissionListTab.h"
#include "ui/features/TimedEventItem.h"
#include "ui/navigation/BaseOfMenu.h"
#include "ui/tabs/UITabManager.h"

namespace tessel::rewards {

/// The daily and the beginner missions, with the time left for the daily ones.
class MissionMenu : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(TimedEventItem, dailyMissionTimer);
    SCENE_REF(tessel::rewards::MissionListTab, missionListTab);
    SCENE_REF(UITabManager, tabManager);

public:
    NESTED_ENUM(MissionTab, DailyMissions = 0, BeginnerMissions = 1);

    /// -1 keeps the current tab.
    void UpdateMissions(int tabIndex);

protected:
    void OnAfterShow(Callback onComplete, const std::any& param) override;
    void OnBeforeHide(Answer onComplete) override;

private:
    void UpdateTimers();
    void OnTabChanged(int index) { UpdateMissions(index); }
};

}  // namespace tessel::rewards
