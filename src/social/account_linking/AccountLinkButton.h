#pragma once

#include "app/vocabulary/Login.h"
#include "platform/scene/animation/ClipAnimator.h"
#include "platform/scene/widgets/Button.h"
#include "ui/states/UIUpdaterByState.h"

namespace tessel {
class AccountLinkingResponse;
}

namespace tessel::social {

/// Signs in with one provider and asks the server to tie that sign-in to the account.
class AccountLinkButton : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, linkBtn);
    /// The loading look, then the idle one.
    SCENE_REF(UIUpdaterByState, uiUpdater);
    SCENE_OPTIONAL(ClipAnimator, anmtr);
    SCENE_ENUM(LOGIN_TYPES, linkType, LOGIN_TYPES::FACEBOOK);

public:
    LOGIN_TYPES LinkType() const { return linkType; }
    /// An Apple button never shows.
    void UpdateBtnStatus(bool status) { SetActive(status && linkType != LOGIN_TYPES::APPLE); }

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override { listening.Clear(); }

private:
    bool IsLinked() const;
    void SetIsLoading(bool isLoading);
    void SetBtnState(const QString& trigger);
    void OnLinkBtnClicked();
    void OnLinkResponse(const std::shared_ptr<AccountLinkingResponse>& response);
    /// A link that the server does not answer in time frees the button again, so that the player may try once more.
    Routine GiveUpWaiting();

    Subscriptions listening;
    RoutineHandle answerWait;
};

}  // namespace tessel::social
