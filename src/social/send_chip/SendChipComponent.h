#pragma once

#include "platform/scene/widgets/Button.h"
#include "protocol/rewards/RewardClaims.h"
#include "ui/states/UIUpdaterByState.h"
#include "ui/tooltip/UITooltip.h"

namespace tessel::social {

/// What the player may do about the daily chip gift to one buddy, as the server's "scu" says.
NAMED_ENUM(SEND_CHIP_STATES, NONE = -1, AVAILABLE = 0, WAIT_FRIEND = 1, TIME_INTERVAL = 2, OUT_OF_RANGE = 3);

/// Offers to send a buddy the daily gift, or to collect theirs, on three states of a host's switch; or says why not.
class SendChipComponent : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL(UITooltip, tooltip);
    SCENE_VALUE(float, showTooltipTime, 0.8f);

public:
    /// Once, by the host. The three indices are the host's states of a disabled send, a collect and a send.
    void SetComponent(UIUpdaterByState* buddyActionStates, int sendChipDisable, int collectChip, int sendChip);
    /// On every new binding, and whenever the player's "scu" changes.
    void UpdateGift(int dbId, const QString& buddyName, QQuickItem* tooltipParent = nullptr);
    void SetBuddyActions();

    bool IsCollectible() const { return giftReward != nullptr; }
    SEND_CHIP_STATES SendChipStates() const { return sendChipStates; }
    void SetSendChipStates(SEND_CHIP_STATES value) { sendChipStates = value; }

    void OnSendGiftBtnClicked();
    void OnCollectGiftBtnClicked();
    /// Whether a request went out.
    bool OnCollectAndSendBtnClicked();
    void ShowInfoTooltip();

private:
    static bool IsSendingActive();
    static bool HasPlayedEnough();
    static qint64 GiftAmount();
    /// Empty when nothing needs saying.
    std::optional<std::pair<QString, TextParams>> TooltipText() const;
    void ToastSentGift() const;

    QPointer<UIUpdaterByState> buddyActionStates;
    int sendChipDisable = 0;
    int collectChip = 0;
    int sendChip = 0;
    QPointer<Button> sendChipDisableBtn;
    QPointer<Button> collectChipBtn;
    QPointer<Button> sendChipBtn;
    QPointer<QQuickItem> tooltipParent;
    SEND_CHIP_STATES sendChipStates = SEND_CHIP_STATES::NONE;
    RewardPtr giftReward;
    int dbId = 0;
    QString buddyName;
};

}  // namespace tessel::social
