#pragma once

#include "app/localization/LocalizationText.h"
#include "platform/scene/widgets/Label.h"
#include "platform/scene/widgets/Picture.h"
#include "protocol/teams/TeamModel.h"
#include "teams/events/TeamEventType.h"
#include "ui/features/LevelBarrierItem.h"
#include "ui/features/TimedEventItem.h"
#include "ui/navigation/BaseOfMenu.h"
#include "ui/pictures/AdaptiveIcon.h"
#include "ui/pictures/TeamPhoto.h"
#include "ui/popovers/BaseOfPopover.h"
#include "ui/tabs/UITabManager.h"

namespace tessel {
class GetTeamsViewModel;
class UserVariableUpdateViewModel;
}  // namespace tessel

namespace tessel::teams {

/// What an events info pop-up shows of the configuration: the cup, the chests, and texts that name the cup.
class TeamEventInfoScreen : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(AdaptiveIcon, adaptiveIcons);
    SCENE_LIST(Picture, chestIcons);
    SCENE_LIST(LocalizationText, itemIncludedTexts);

protected:
    void OnActivated() override;
    void OnDeactivated() override { listening.Clear(); }

private:
    void UpdateItems();

    Subscriptions listening;
};

/// The team events: the battle board and the chest ladder, each on its tab, with the player's team above them.
class TeamEventsMenu : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, myTeamObject);
    SCENE_REF(TeamPhoto, myTeamPhoto);
    SCENE_REF(Label, myTeamNameText);
    SCENE_REF(Label, myTeamDescriptionText);
    SCENE_REF(UITabManager, tabs);
    SCENE_LIST(TimedEventItem, timedEventItems);
    SCENE_LIST(LevelBarrierItem, levelBarrierItems);
    SCENE_REF(BaseOfPopover, infoPanelBattle);
    SCENE_REF(BaseOfPopover, infoPanelChest);
    SCENE_REF(Button, infoButton);
    SCENE_REF(Button, teamsButton);

public:
    void OnInfoBtnClicked();
    void OnTeamsBtnClicked();

protected:
    void OnCreated() override;
    void OnAfterShow(Callback onComplete, const std::any& param) override;
    void OnAfterHide(Callback onComplete) override;

private:
    void UpdateMyTeam(bool isAnswer);
    void OnGetTeams(const GetTeamsViewModel& answer);
    void OnUserVariablesUpdate(const UserVariableUpdateViewModel& update);

    std::optional<TeamModel> myTeam;
    Subscriptions listening;
};

}  // namespace tessel::teams
