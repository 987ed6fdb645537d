#pragma once

#include "app/localization/LocalizationText.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Label.h"
#include "protocol/teams/TeamModel.h"
#include "ui/pictures/TeamPhoto.h"
#include "ui/states/StateBy.h"

namespace tessel::teams {

/// One row of the team list: a team to look at, or an invitation to answer.
class TeamInfoItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(TeamPhoto, teamLogo);
    SCENE_REF(Label, teamNameTxt);
    SCENE_REF(Label, teamDescTxt);
    SCENE_REF(Label, memberCountTxt);
    SCENE_REF(Label, requiredLevelTxt);
    SCENE_REF(LocalizationText, teamTypeText);
    /// Its parameter is the inviter's name.
    SCENE_REF(LocalizationText, inviterText);
    /// By InfoState.
    SCENE_REF(StateBy, itemState);
    SCENE_REF(Button, viewTeamButton);
    SCENE_REF(Button, acceptButton);
    SCENE_REF(Button, declineButton);

public:
    NESTED_ENUM(InfoState, Regular = 0, Invitation = 1);

    void SetData(const TeamModel& shown);
    const TeamModel& Team() const { return team; }

    void OnViewTeamBtnClicked();
    void OnInvitationRespond(bool isAccepted);

protected:
    void OnCreated() override;

private:
    TeamModel team;
};

}  // namespace tessel::teams
