#pragma once

#include "social/bubbles/BaseOfBubbleMessaging.h"
#include "social/mini_profile/BaseOfMiniProfileTab.h"
#include "social/mini_profile/ProfileBuddyHelper.h"
#include "social/send_chip/SendChipComponent.h"

namespace tessel {
class BuddyOnlineStateChangeViewModel;
class SetMessagesViewModel;
class UserEnterExitRoomViewModel;
}  // namespace tessel

namespace tessel::social {

/// The private conversation with a buddy. For anyone else it says what stands in the way.
class BuddyMessagingTab : public BaseOfMiniProfileTab, public IBubbleMessaging {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(tessel::social::ProfileBuddyHelper, profileBuddyHelper);
    SCENE_REF(Label, nameText);
    /// By UI_STATES.
    SCENE_REF(UIUpdaterByState, uiUpdater);
    /// By FOOTER_STATE.
    SCENE_REF(UIUpdaterByState, footerState);
    SCENE_REF(tessel::social::BaseOfBubbleMessaging, bubbleMessaging);
    SCENE_REF(Button, settingButton);
    SCENE_REF(Button, unmuteButton);
    SCENE_REF(QQuickItem, messageGiftGO);
    SCENE_REF(LocalizationText, collectInfoText);
    SCENE_REF(LocalizationText, collectBtnText);
    SCENE_REF(LocalizationText, collectTitleText);
    SCENE_REF(Button, collectButton);
    /// By CHIP_COLLECT_STATE.
    SCENE_REF(UIUpdaterByState, chipCollectBtnUpdater);
    SCENE_REF(tessel::social::SendChipComponent, sendChipComponent);
    SCENE_REF(QQuickItem, sendChipTooltipParent);
    SCENE_REF(Button, sendChipButton);
    SCENE_REF(Button, cannotSendButton);
    /// On the note that the history or the profile did not come.
    SCENE_REF(Button, retryButton);
    SCENE_STATE(bool, isBuddy, SetIsBuddy, false);
    SCENE_STATE(bool, isBuddyOnline, SetIsBuddyOnline, false);

public:
    NESTED_ENUM(UI_STATES, NEED_PERMISSION = 0, MUTED = 1, LOADING = 2, READY = 3);
    NESTED_ENUM(FOOTER_STATE, READY = 0, SAME_ROOM = 1);
    NESTED_ENUM(CHIP_COLLECT_STATE, DISABLE = 0, COLLECT_CHIP = 1, SEND_CHIP = 2);

    void SendMessage(const QString& message, int messageCount) override;
    void OnOpenMessagingSettingBtnClicked();
    void OnUnmuteBtnClicked();
    void OnSendAndCollectBtnClicked();

protected:
    void OnCreated() override;
    void OnShow() override;
    void OnHide() override;

private:
    using Message = std::shared_ptr<BuddyMessageViewModel>;

    void Listen();
    /// Null for a stranger.
    std::shared_ptr<TesselBuddy> Buddy() const;
    void BindBuddyButton();
    void OnBuddyButtonState();
    void UpdateUI();
    void AskAgain();
    void ShowStranger();
    void ShowConversation();
    /// Newest first.
    void SetMessages(const std::vector<Message>& messages);
    void AddBubble(const BuddyMessageViewModel& message);
    bool SharesTable() const;
    /// Despite its name: the shown player has sent messages not yet marked read.
    bool IsMessageRead() const;
    void UpdateFooterState();
    void UpdateGift();

    void OnReceiveMessage(const Message& message);
    void OnSetMessage(const SetMessagesViewModel& page);
    void OnUserEnterExitRoom(const UserEnterExitRoomViewModel& change);
    void OnSetUserProfile(const std::shared_ptr<SetUserProfileViewModel>& profile);
    void OnBuddyRemoved(const BuddyAddRemoveViewModel& change);
    void OnBuddyOnlineStateChanged(const BuddyOnlineStateChangeViewModel& change);

    bool isHistoryRequested = false;
    bool isProfileRequested = false;
    /// What arrived while the history was on its way.
    std::vector<Message> earlyMessages;
};

}  // namespace tessel::social
