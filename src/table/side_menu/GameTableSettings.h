#pragma once

#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/ScrollView.h"
#include "ui/tabs/UITabItem.h"

namespace tessel {

namespace lobby {
class SettingsMenuHelper;
}

/// The side menu's first tab: the switches that matter during a game, and the ways on from the table.
class GameTableSettings : public UITabItem {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("lobby/settings/SettingsMenuHelper.h")
    SCENE_REF(ScrollView, scrollRect);
    SCENE_REF(tessel::lobby::SettingsMenuHelper, settingsHelper);
    SCENE_REF(Button, rewardsBtn);
    SCENE_REF(Button, playOnlineBtn);
    SCENE_REF(Button, newGameBtn);
    SCENE_REF(Button, leaveGameBtn);
    SCENE_REF(Button, socialBtn);
    SCENE_REF(Button, scoreboardBtn);

public:
    void OnRewardsBtnClicked();
    void OnPlayOnlineBtnClicked();
    void OnNewGameBtnClicked();
    void OnLeaveGameBtnClicked();
    void OnSocialButtonClick();
    void OnScoreboardButtonClick();

protected:
    void OnCreated() override;
    void OnShow() override;
    void OnHide() override;
};

}  // namespace tessel
