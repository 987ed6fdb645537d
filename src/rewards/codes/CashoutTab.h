/*
 * Declares the state and handlers for entering a code, receiving the answers about it and
 * reporting the result. Typed text enters through OnInputTextChanged and goes on to InputChanged,
 * while the eligibility answer and the redeem answer come back through two separate handlers. The
 * code type, failure count, last failed code and request flag are members, so they outlast a
 * single handler call and live as long as the tab object. Feedback has two forms: one output text
 * chosen by localization key, and a list of info lines run as a routine.
 */
#pragma once

#include "app/localization/LocalizationText.h"
#include "app/pools/ObjectPool.h"
#include "app/timers/CountdownTimer.h"
#include "app/timers/Timer.h"
#include "platform/scene/animation/ClipAnimator.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/InputField.h"
#include "platform/scene/widgets/Picture.h"
#include "protocol/zone/RedeemMessages.h"
#include "rewards/codes/CashoutInfo.h"
#include "ui/tabs/UITabItem.h"

namespace tessel::rewards {

/// Where the player types a promo code or another player's invite code.
class CashoutTab : public UITabItem {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(InputField, inputField);
    SCENE_REF(ClipAnimator, inputAnimator);
    SCENE_REF(Button, cashoutBtn);
    SCENE_REF(Label, cashBtnText);
    SCENE_REF(Button, clearBtn);
    SCENE_REF(LocalizationText, outputText);
    SCENE_REF(ClipAnimator, footerAnimator);
    SCENE_REF(QQuickItem, infoParent);
    SCENE_TEMPLATE(infoTemplate);
    /// The lock after each failed code, the last one repeating.
    SCENE_VALUE(QList<int>, failedWaitTimes);
    SCENE_STATE(bool, showsOutput, SetShowsOutput, false);

public:
    struct InfoArgs {
        // Three cases, not two: true, false, or unset for a line that states neither.
        std::optional<bool> CheckIcon;
        QString LocalizationKey;
        TextParams Parameters;
    };

    static constexpr char lastEnteredCodeKey[] = "cash_out.last_entered_code";

    // Only stores the code; the input field is not touched by this call.
    void SetAutoFillCode(const QString& code) { autoFillCode = code; }
    /// A code that starts with the settings' prefix, in any case, is another player's invite code.
    static REDEEM_CODE_TYPE CodeTypeOf(const QString& code, const QString& prefix);
    /// The lock for the failure after `failedCount` earlier ones.
    static int WaitIndex(int failedCount, int waitCount);

    void OnCashoutBtnClicked();
    void OnClearBtnClicked() { inputField->SetText({}); }

protected:
    void OnCreated() override;
    void OnShow() override;
    void OnHide() override;

private:
    // Edits in the field pass force as false; a caller that wants it set must call InputChanged
    // directly.
    void OnInputTextChanged(const QString& text) { InputChanged(text, false); }
    void InputChanged(const QString& text, bool force);
    void RequestEligibility();
    void OnEligibility(const std::shared_ptr<GetInviteCodeDeviceConfigResponse>& answer);
    void OnRedeemAnswer(const GenericRedeemCodeResponse& answer);
    void UpdateUIState();
    void SetOutputLocalizationKey(const QString& key);
    // Takes the lines by value, so the routine does not depend on the caller's vector staying
    // alive.
    Routine ShowInfos(std::vector<InfoArgs> lines);
    void IncreaseFailedCount();
    void WriteButtonText();

    Timer cashoutFailedBtnTimer;
    CountdownTimer cashoutFailedCountdown;
    int failedCount = 0;
    QString cashoutBtnTextStr;
    qint64 startChip = 0;
    std::shared_ptr<GetInviteCodeDeviceConfigResponse> inviteCodeDeviceResponse;
    bool isRequestInProgress = false;
    bool clearInputFieldOnHide = false;
    REDEEM_CODE_TYPE currentCodeType = REDEEM_CODE_TYPE::PROMO_CODE;
    // Empty until a pool is put in, so it must hold a value before it is used.
    std::optional<ObjectPool> infoPool;
    QList<CashoutInfo*> activeInfoList;
    RoutineHandle showingInfos;
    QString outputLocalizationKey;
    QString autoFillCode;
    QString lastFailedCode;
    QString lastFailedCodeLocalizationText;
};

}  // namespace tessel::rewards
