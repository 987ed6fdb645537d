#pragma once

#include "app/localization/LocalizationText.h"
#include "app/timers/Timer.h"
#include "platform/scene/animation/ClipAnimator.h"
#include "social/bubbles/BaseOfBubbleMessaging.h"
#include "social/chat/BaseOfChatController.h"
#include "ui/badges/UIBadge.h"
#include "ui/states/UIUpdaterByState.h"
#include "ui/tabs/UITabItem.h"

namespace tessel {
class UserVariableUpdateViewModel;
}

namespace tessel::social {

class GlobalChatController;

/// The hall's public chat: the bubbles of channel 1, the banner of megaphone broadcasts, and a footer that offers
/// the input or says why there is none.
class GlobalChatTab : public UITabItem, public IBubbleMessaging {
    Q_OBJECT
    QML_ELEMENT
    /// By BASE_UI_STATES.
    SCENE_REF(UIUpdaterByState, uiUpdater);
    /// By CHAT_STATE.
    SCENE_REF(UIUpdaterByState, footerStateUpdater);
    SCENE_REF(tessel::social::BaseOfBubbleMessaging, bubbleMessaging);
    SCENE_REF(UIBadge, megaphoneBadge);
    SCENE_REF(Button, megaphoneButton);
    SCENE_REF(Button, linkButton);
    /// On the note that no answer came.
    SCENE_REF(Button, retryButton);
    SCENE_REF(ClipAnimator, animator);
    SCENE_REF(tessel::Photo, topPhoto);
    SCENE_REF(Label, topName);
    SCENE_REF(Label, myMutedText);
    SCENE_REF(Label, megaphoneMessage);
    SCENE_REF(LocalizationText, minLevelText);
    /// How broadcasts look among the bubbles.
    SCENE_VALUE(QColor, megaphoneBackground);
    SCENE_VALUE(QColor, megaphonePointer);

public:
    void SendMessage(const QString& message, int messageCount) override;
    void OnMegaphoneBtnClicked();
    void UpdateState();
    /// Asks the server for the hall's lines again, after it left the first ask unanswered.
    void Retry();
    bool IsMegaphoneMessageOpen() const { return isMegaphoneMessageOpen; }

protected:
    void OnCreated() override;
    void OnShow() override;
    void OnHide() override;

private:
    /// The banner's animations.
    static constexpr char ShowTrigger[] = "Show";
    static constexpr char HideTrigger[] = "Hide";

    static GlobalChatController& Controller();
    void OnInformerResponse(const BaseOfInformerResponse& response);
    void OnMessageReceived(const std::vector<BaseOfChatController::Message>& list);
    void SetMegaphoneMessage(const BaseOfChatController::Megaphone& message);
    void UpdateMute();
    void OnTimeElapsed(Timer& countdown);
    void OnTimeEnd(Timer&) { UpdateMute(); }
    void UpdateMegaphoneCount();
    void OnUserVariablesUpdate(const UserVariableUpdateViewModel& update);

    Timer timer;
    Subscriptions listening;
    QString muteText;
    bool isMegaphoneMessageOpen = false;
};

}  // namespace tessel::social
