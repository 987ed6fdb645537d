#pragma once

#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Label.h"
#include "platform/scene/widgets/RecyclingList.h"
#include "protocol/teams/TeamPeople.h"
#include "protocol/teams/TeamResults.h"
#include "ui/pictures/Photo.h"
#include "ui/popovers/BaseOfPopover.h"
#include "ui/states/UIUpdaterByState.h"

namespace tessel {
class SetTeamRequestViewModel;
}

namespace tessel::teams {

/// One player who asks to join, with accept and decline.
class TeamJoinRequestItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Photo, photo);
    SCENE_REF(Label, nameText);
    SCENE_REF(Label, levelText);
    SCENE_REF(Label, chipText);
    SCENE_REF(Button, acceptButton);
    SCENE_REF(Button, rejectBtn);

public:
    void Load(const std::shared_ptr<TeamJoinRequestedPerson>& request, bool isAcceptable);
    void OnAcceptButtonClick();
    void OnRejectButtonClick();

protected:
    void OnCreated() override;

private:
    void SetResponse(TEAM_REQUEST_RESPONSE response);

    std::shared_ptr<TeamJoinRequestedPerson> joinRequest;
};

/// The requests to join the player's team. Answered ones stay, greyed, while it is open.
class TeamJoinRequestsPopover : public BaseOfPopover {
    Q_OBJECT
    QML_ELEMENT
    /// By UIStates.
    SCENE_REF(UIUpdaterByState, uiUpdater);
    SCENE_REF(RecyclingList, infinityScrollView);

public:
    NESTED_ENUM(UIStates, READY = 0, NO_DATA = 1);

    void OnCloseButtonClick() { Hide(); }
    const TeamJoinRequests& Shown() const { return joinRequests; }

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void UpdateItems(bool showAnswered);
    void OnSetTeamResponse(const SetTeamRequestViewModel& answer);
    void OnRequestsChanged() { UpdateItems(true); }

    /// Set by a TEAM_FULL answer; nothing clears it while the popup exists.
    bool isTeamFull = false;
    TeamJoinRequests joinRequests;
    Subscriptions listening;
};

}  // namespace tessel::teams
