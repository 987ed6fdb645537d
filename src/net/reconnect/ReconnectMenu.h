#pragma once

#include "app/timers/Timer.h"
#include "ui/navigation/BaseOfMenu.h"

namespace tessel {

struct InfoBoxArgs;
struct LoginFlowCompleteView;

/// Follows a dropped line: signs in again by itself a few times, then asks, and at last returns to the login screen.
class ReconnectMenu : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(int, maxReconnectAttempt, 8);
    /// The attempts that are made without asking.
    SCENE_VALUE(int, maxAutoReconnectAttempt, 4);
    SCENE_VALUE(int, maxReconnectWaitTimeMs, 120'000);
    SCENE_STATE(int, reconnectAttemptCount, SetReconnectAttemptCount, 0);

public:
    void ReturnPreviousMenu() override {}

protected:
    void OnAfterShow(Callback onComplete, const std::any& param) override;
    void OnBeforeHide(Answer onComplete) override;
    void OnFrame() override;

private:
    void Reconnect();
    Routine ReconnectNextFrame();
    static void ReconnectFailed();
    bool CheckWaitTime() const;
    void OnLoginFlowFinish(const LoginFlowCompleteView& result);
    void AskToTryAgain(InfoBoxArgs box);

    qint64 disconnectTimeMillisecond = 0;
    Timer timer;
};

}  // namespace tessel
