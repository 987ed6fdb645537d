/*
 * Lets the player type a code, decides by its prefix whether it is an invite or a promo code, and
 * redeems it. Each edit goes through InputChanged to UpdateUIState, which rebuilds the checklist;
 * an invite code first needs the server's eligibility answer. A press sends the code unless it is
 * empty, has just failed or has unmet requirements. The answer opens the claim screen, shows a
 * toast, or shows an error and locks the button for a wait that grows with the failures as
 * configured.
 */
#include "rewards/codes/CashoutTab.h"

#include <QLocale>

#include "app/GameManager.h"
#include "app/localization/Localization.h"
#include "app/toasts/InGameNotification.h"
#include "net/SFSObserver.h"
#include "platform/system/Preferences.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/settings/FeatureSettings.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "rewards/reward_claim/RewardClaimMenu.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::rewards {
namespace {

constexpr float lineCloseSeconds = 0.1f;
constexpr float lineOpenSeconds = 0.05f;
constexpr int inviteSuccessToastMs = 5000;

const InviteCodeConfigViewModel& InviteConfig() {
    return GameManager::OnlineGameSettings()->InviteCode();
}

// A result without a name falls back to its number, so an unnamed code 42 ends in ".42".
QString ResultKey(const char* prefix, int code, const QString& name) {
    return QString(prefix) + (name.isEmpty() ? QString::number(code) : name);
}

}  // namespace

void CashoutInfo::SetInfo(const QString& key, const TextParams& parameters, std::optional<bool> check) {
    infoText->SetKeyAndParams(key, parameters);
    checkIcon = check;
    SetHasCheck(check.has_value());
    if (check) iconImage->SetSprite(*check ? checkedSprite : notCheckedSprite);
}

// Ignores case through the default locale. With the prefix "TES", the text "tes12" is an invite
// code, while "te" is too short and counts as a promo code. An empty prefix makes every text a
// promo code.
REDEEM_CODE_TYPE CashoutTab::CodeTypeOf(const QString& code, const QString& prefix) {
    if (prefix.isEmpty() || code.size() < prefix.size()) return REDEEM_CODE_TYPE::PROMO_CODE;
    const QLocale culture;
    const bool isInvite = culture.toUpper(code.left(prefix.size())) == culture.toUpper(prefix);
    return isInvite ? REDEEM_CODE_TYPE::INVITE_CODE : REDEEM_CODE_TYPE::PROMO_CODE;
}

// Keeps the index on the last wait once the failures outnumber the waits: with 3 waits, counts 0,
// 1, 2 and 3 give 0, 1, 2 and 2. With no waits it still gives 0, so the caller must rule out an
// empty list.
int CashoutTab::WaitIndex(int failedCount, int waitCount) {
    return std::clamp(failedCount, 0, std::max(0, waitCount - 1));
}

void CashoutTab::OnCreated() {
    infoPool.emplace(infoTemplate, infoParent, 3, 5, false);
    cashoutFailedBtnTimer.SetOnElapsed(Guarded(this, [this](Timer&) { WriteButtonText(); }));
    cashoutFailedBtnTimer.SetOnTimeOver(Guarded(this, [this](Timer&) {
        cashBtnText->SetText(cashoutBtnTextStr);
        UpdateUIState();
    }));
    inputField->OnValueChanged.AddListener(this, &CashoutTab::OnInputTextChanged);
    cashoutBtn->OnClick.AddListener(this, &CashoutTab::OnCashoutBtnClicked);
    clearBtn->OnClick.AddListener(this, &CashoutTab::OnClearBtnClicked);
}

void CashoutTab::WriteButtonText() {
    const int seconds = int(cashoutFailedBtnTimer.CurrentTimeBySecond());
    cashBtnText->SetText(seconds > 0 ? QString("%1 (%2)").arg(cashoutBtnTextStr).arg(seconds) : cashoutBtnTextStr);
}

void CashoutTab::OnShow() {
    SFSObserver& hub = SFSObserver::Instance();
    hub.OnGetInviteCodeConfg.AddListener(this, &CashoutTab::OnEligibility);
    hub.OnGenericRedeemCode.AddListener(this, &CashoutTab::OnRedeemAnswer);
    // The eligibility answer belongs to one account, so it is dropped when another has signed in.
    if (inviteCodeDeviceResponse && inviteCodeDeviceResponse->dbId != GameManager::Account()->DbId()) {
        inviteCodeDeviceResponse.reset();
    }
    cashoutBtnTextStr = Localization::GetText("CASH_OUT.BTN");
    infoPool->ResetObjects();
    activeInfoList.clear();
    // Resumes the wait that OnHide saved, so reopening the tab does not lift the lock.
    if (cashoutFailedCountdown.IsBiggerThenZero()) {
        cashoutFailedBtnTimer.Start(double(cashoutFailedCountdown.RemainingTime()));
    } else {
        cashBtnText->SetText(cashoutBtnTextStr);
    }
    // A code supplied for this showing wins over the remembered one. It is set without notifying
    // because the forced InputChanged below does the work.
    inputField->SetTextWithoutNotify(autoFillCode.isEmpty() ? Preferences::GetString(lastEnteredCodeKey)
                                                            : autoFillCode);
    InputChanged(inputField->Text(), true);
}

void CashoutTab::OnHide() {
    if (!GameManager::IsApplicationQuit()) {
        SFSObserver& hub = SFSObserver::Instance();
        hub.OnGetInviteCodeConfg.RemoveListener(this, &CashoutTab::OnEligibility);
        hub.OnGenericRedeemCode.RemoveListener(this, &CashoutTab::OnRedeemAnswer);
    }
    if (cashoutFailedBtnTimer.IsRunning()) {
        // Has to be read before the timer is stopped.
        cashoutFailedCountdown.SetRemainingTime(qint64(cashoutFailedBtnTimer.CurrentTime()));
        cashoutFailedBtnTimer.Stop();
    }
    autoFillCode.clear();
    lastFailedCode.clear();
    // A code that failed and was not edited since is not remembered for the next showing.
    Preferences::SetString(lastEnteredCodeKey, clearInputFieldOnHide ? QString() : inputField->Text());
}

// Eligibility is requested just when the type turns to invite code or when forced, not on each
// letter. currentCodeType must be set before UpdateUIState, which builds the checklist from it.
void CashoutTab::InputChanged(const QString& text, bool force) {
    clearInputFieldOnHide = false;
    const REDEEM_CODE_TYPE type = CodeTypeOf(text, InviteConfig().Prefix());
    if (force) {
        outputLocalizationKey = "-";
        SetOutputLocalizationKey({});
    } else if (type == currentCodeType) {
        UpdateUIState();
        Scene::SetActive(clearBtn, !text.isEmpty());
        return;
    }
    currentCodeType = type;
    if (type == REDEEM_CODE_TYPE::INVITE_CODE) RequestEligibility();
    UpdateUIState();
    Scene::SetActive(clearBtn, !text.isEmpty());
}

void CashoutTab::RequestEligibility() {
    // One request at a time, and none once an answer is held.
    if (isRequestInProgress || inviteCodeDeviceResponse || !InviteConfig().IsActive()) return;
    isRequestInProgress = true;
    GetInviteCodeDeviceConfigRequest().Send();
}

void CashoutTab::OnEligibility(const std::shared_ptr<GetInviteCodeDeviceConfigResponse>& answer) {
    inviteCodeDeviceResponse = answer;
    isRequestInProgress = false;
    UpdateUIState();
}

void CashoutTab::UpdateUIState() {
    cashoutBtn->SetInteractable(!cashoutFailedBtnTimer.IsRunning());
    std::vector<InfoArgs> lines;
    if (currentCodeType == REDEEM_CODE_TYPE::INVITE_CODE) {
        SetOutputLocalizationKey({});
        // Until the answer arrives the checklist stays empty; OnEligibility then runs this method
        // again.
        if (const auto& device = inviteCodeDeviceResponse) {
            const InviteCodeConfigViewModel& config = InviteConfig();
            lines.push_back({device->isNewDevice, "CASH_OUT.INVITE_REQUIREMENT_4", {}});
            if (config.NewUserCheckActive()) lines.push_back({device->isNewUser, "CASH_OUT.INVITE_REQUIREMENT_3", {}});
            if (config.TimeRestrictionActive()) {
                lines.push_back(
                    {device->redeemRemainingTime.IsBiggerThenZero(),
                     Localization::CountKey("CASH_OUT.INVITE_REQUIREMENT_2", config.DeviceRedeemExpireDay()),
                     {config.DeviceRedeemExpireDay()}});
            }
            if (config.CompleteGameCount() > 0) {
                // Reaching the count is enough: with 5 required, 5 finished games pass. A
                // requirement of 0 adds no line.
                const bool played = GameManager::Account()->GamesFinishedCount() >= config.CompleteGameCount();
                lines.push_back({played,
                                 Localization::CountKey("CASH_OUT.INVITE_REQUIREMENT_1", config.CompleteGameCount()),
                                 {config.CompleteGameCount()}});
            }
        }
    } else {
        SetOutputLocalizationKey({});
    }
    // Stops the earlier run first, or two coroutines would fill the same pool and list. The lines
    // are moved in by value because the coroutine goes on after this method has returned.
    showingInfos.Stop();
    showingInfos = StartCoroutine(ShowInfos(std::move(lines)));
}

void CashoutTab::SetOutputLocalizationKey(const QString& key) {
    // An unchanged key does not restart the animation. Callers that need it to run anyway first
    // set outputLocalizationKey to "-", which differs from the key they pass.
    if (key == outputLocalizationKey) return;
    outputLocalizationKey = key;
    SetShowsOutput(!key.isEmpty());
    footerAnimator->SetTrigger(key.isEmpty() ? "WITHOUT_TEXT" : "WITH_TEXT");
    if (!key.isEmpty()) outputText->SetKeyAndParams(key, {});
}

Routine CashoutTab::ShowInfos(std::vector<InfoArgs> lines) {
    for (qsizetype i = activeInfoList.size() - 1; i >= 1; --i) activeInfoList[i]->Close();
    co_await WaitSeconds(lineCloseSeconds);
    infoPool->ResetObjects();
    activeInfoList.clear();
    for (const InfoArgs& line : lines) {
        auto* info = infoPool->GetObject<CashoutInfo>();
        activeInfoList.append(info);
        info->SetInfo(line.LocalizationKey, line.Parameters, line.CheckIcon);
        co_await WaitSeconds(lineOpenSeconds);
    }
}

void CashoutTab::OnCashoutBtnClicked() {
    const QString code = inputField->Text().trimmed();
    if (code.isEmpty()) return inputAnimator->SetTrigger("FieldRequired");
    // The same code is not sent again during this showing; the stored error is shown instead.
    // OnHide forgets the code, so it may be tried again later.
    if (code == lastFailedCode) {
        outputLocalizationKey = "-";
        SetOutputLocalizationKey(lastFailedCodeLocalizationText);
        inputAnimator->SetTrigger("FieldRequired");
        return;
    }
    bool unmet = false;
    for (CashoutInfo* line : activeInfoList) {
        // A line without a check has no value, which is not equal to false, so it does not block
        // the code.
        if (line->CheckIcon() == false) {
            line->Shake();
            unmet = true;
        }
    }
    if (unmet) return;
    cashoutBtn->SetInteractable(false);
    // Recorded before the request, so that the claim screen can start from the balance without the
    // reward.
    startChip = GameManager::Account()->Chip();
    GenericRedeemCodeRequest(code).Send();
}

void CashoutTab::OnRedeemAnswer(const GenericRedeemCodeResponse& answer) {
    // Ends the lock set when the code was sent; a failure may lock the button again in
    // IncreaseFailedCount.
    cashoutBtn->SetInteractable(true);
    QString key;
    if (answer.codeType != REDEEM_CODE_TYPE::INVITE_CODE) {
        if (answer.resultCode == int(REDEEM_PROMO_CODE_RESULTS::SUCCESS)) {
            MenuManager::NavigateTo(Menus::RewardClaim,
                                    RewardClaimMenu::Args(answer.items.value_or(std::vector<ProductItem>{}), startChip,
                                                          std::nullopt, COLLECT_UI_TYPES::NONE));
        } else {
            key = ResultKey("REDEEM_PROMO_CODE_RESULTS.", answer.resultCode,
                            EnumName(REDEEM_PROMO_CODE_RESULTS(answer.resultCode)));
        }
    } else {
        const auto result = REDEEM_INVITE_CODE_RESULTS(answer.resultCode);
        if (result == REDEEM_INVITE_CODE_RESULTS::SUCCESS) {
            InGameNotification::AddWithLocalizationUnique("REDEEM_INVITE_CODE.SUCCESS", inviteSuccessToastMs);
        } else {
            key = ResultKey("REDEEM_INVITE_CODE_RESULTS.", answer.resultCode, EnumName(result));
        }
        // The held answer is corrected here because RequestEligibility will not ask again while it
        // exists. The next checklist then shows both requirements as unmet.
        const bool used =
            result == REDEEM_INVITE_CODE_RESULTS::SUCCESS || result == REDEEM_INVITE_CODE_RESULTS::ALREADY_REDEEM;
        if (used && inviteCodeDeviceResponse) {
            inviteCodeDeviceResponse->isNewUser = false;
            inviteCodeDeviceResponse->isNewDevice = false;
        }
    }
    // An empty key means success in both branches, so the field is cleared and no wait begins.
    if (key.isEmpty()) {
        inputField->SetText({});
        return;
    }
    IncreaseFailedCount();
    // Results without a text of their own share one general message.
    const QString shown = Localization::IsKeyExist(key) ? key : "CASH_OUT.UNKNOWN_ERROR_CODE";
    SetOutputLocalizationKey(shown);
    clearInputFieldOnHide = true;
    lastFailedCode = inputField->Text().trimmed();
    lastFailedCodeLocalizationText = shown;
}

// The wait is chosen before the count is raised, so the first failure uses the first entry. The
// count stops at the number of waits, and an empty list means no wait at all.
void CashoutTab::IncreaseFailedCount() {
    if (failedWaitTimes.isEmpty()) return;
    const int index = WaitIndex(failedCount, int(failedWaitTimes.size()));
    if (failedCount < failedWaitTimes.size()) ++failedCount;
    cashoutBtn->SetInteractable(false);
    cashoutFailedBtnTimer.Start(double(failedWaitTimes[index]));
}

}  // namespace tessel::rewards
