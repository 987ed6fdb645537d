#pragma once

#include "app/vocabulary/Login.h"
#include "platform/scene/animation/ClipAnimator.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Label.h"
#include "ui/navigation/BaseOfMenu.h"

namespace tessel {

struct LoginFlowCompleteView;

/// The first screen: the ways to sign in, offline play, and help once signing in keeps failing.
class LoginMenu : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(SceneNode, btnCanvasGroup);
    SCENE_REF(Button, guestBtn);
    SCENE_REF(Button, facebookBtn);
    SCENE_REF(Button, googleBtn);
    SCENE_REF(Button, offlineBtn);
    SCENE_REF(Button, helpBtn);
    SCENE_REF(Button, privacyBtn);
    SCENE_REF(Button, termsBtn);
    SCENE_REF(Label, versionNumTextMesh);
    /// Its cues "SpadeOn" and "SpadeOff" drive the spade.
    SCENE_REF(ClipAnimator, loginAnimator);
    SCENE_REF(ClipAnimator, spadeAnimator);
    SCENE_VALUE(int, showHelpBtnAfterFailedCount, 2);

public:
    /// Opens a solo table against the bots.
    static void PlayOffline();

    void LoginGame(LOGIN_TYPES loginType);
    void ReturnPreviousMenu() override;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnAfterShow(Callback onComplete, const std::any& param) override;
    void OnAfterHide(Callback onComplete) override;

private:
    Routine LoginAutomatically();
    void OnLogiFlowStart();
    void OnLoginFlowFinish(const LoginFlowCompleteView& result);
    void OnAnimationCue(const QString& cue);
    void SetSpadeIconEnable() { spadeAnimator->SetTrigger("Play"); }
    void SetSpadeIconDisable() { spadeAnimator->SetTrigger("Stop"); }
    void OnPrivacyPolicyBtnClicked();
    void OnTermOfUseBtnClicked();
    void OnHelpBtnClicked();

    Subscriptions listening;
    RoutineHandle automaticLogin;
    int loginAttemptFailedCount = 0;
};

}  // namespace tessel
