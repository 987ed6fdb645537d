/*
 * Drives the gift buttons for one buddy, on a set of button states that belongs to the hosting
 * screen. SetComponent hands over those states and has to come first; UpdateGift then names the
 * buddy, reads the gift and sending state from the account and picks collect, send or disabled.
 * Both active buttons end in OnCollectAndSendBtnClicked, which sends the same request either way.
 * When the player cannot send, ShowInfoTooltip gives the reason.
 */
#include "social/send_chip/SendChipComponent.h"

#include "app/GameManager.h"
#include "app/toasts/InGameNotification.h"
#include "app/utils/DateUtils.h"
#include "app/utils/StringUtils.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/buddies/BuddyRequests.h"
#include "protocol/settings/FeatureSettings.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "rewards/reward_claim/RewardClaimMenu.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::social {

namespace {

constexpr char SENT_GIFT[] = "SOCIALIZING.SENT_GIFT";

Button* ButtonOf(UIUpdaterByState* states, int index) {
    // A missing set or an index outside it gives null, which the callers check for before using a
    // button.
    if (!states || index < 0 || index >= states->States().size()) return nullptr;
    QQuickItem* holder = states->States()[index];
    // The state's item may be the button itself; otherwise the first button found below it is
    // taken.
    if (auto* button = qobject_cast<Button*>(holder)) return button;
    for (QQuickItem* item : holder ? Scene::Subtree(holder) : QList<QQuickItem*>{}) {
        if (auto* button = qobject_cast<Button*>(item)) return button;
    }
    return nullptr;
}

const SendChipSettingsViewModel& Settings() {
    return GameManager::OnlineGameSettings()->SendChipSettings();
}

}  // namespace

bool SendChipComponent::IsSendingActive() {
    // Settings dereferences the game settings, so the null test has to stand in front of it.
    return GameManager::OnlineGameSettings() && Settings().SendChipActive();
}

bool SendChipComponent::HasPlayedEnough() {
    return GameManager::Account() && GameManager::Account()->SendChipMinGame();
}

qint64 SendChipComponent::GiftAmount() {
    return Settings().ProductItem().Value();
}

void SendChipComponent::SetComponent(UIUpdaterByState* states, int disableIndex, int collectIndex, int sendIndex) {
    buddyActionStates = states;
    sendChipDisable = disableIndex;
    collectChip = collectIndex;
    sendChip = sendIndex;
    sendChipDisableBtn = ButtonOf(states, disableIndex);
    collectChipBtn = ButtonOf(states, collectIndex);
    sendChipBtn = ButtonOf(states, sendIndex);
    if (tooltip) {
        // The other half of ShowInfoTooltip, which disables this button while the tooltip is up.
        tooltip->OnHide.AddListener(this, [this] {
            if (sendChipDisableBtn) sendChipDisableBtn->SetInteractable(true);
        });
    }
    if (!IsSendingActive()) {
        for (Button* button : {sendChipDisableBtn.get(), collectChipBtn.get(), sendChipBtn.get()}) {
            if (button) button->SetActive(false);
        }
    }
}

void SendChipComponent::UpdateGift(int buddyDbId, const QString& name, QQuickItem* parent) {
    dbId = buddyDbId;
    buddyName = name;
    tooltipParent = parent;
    const auto account = GameManager::Account();
    // Without an account the state is NONE, which leads to the disabled button.
    sendChipStates = account ? SEND_CHIP_STATES(account->GetSendChipUserState(dbId)) : SEND_CHIP_STATES::NONE;
    RewardPtr gift = account ? account->GetGiftReward(dbId) : nullptr;
    // A gift already taken waits for the server's new rewards only.
    giftReward = gift && !gift->IsClaimed() ? gift : nullptr;
    SetBuddyActions();
}

void SendChipComponent::SetBuddyActions() {
    if (!buddyActionStates) return;
    const bool canAct = IsSendingActive() && HasPlayedEnough();
    // A waiting gift goes before sending: if both are possible the collect button shows.
    if (canAct && giftReward) {
        // A successful press leaves the button disabled, so it is enabled again whenever its state
        // is chosen.
        if (collectChipBtn) collectChipBtn->SetInteractable(true);
        buddyActionStates->SetState(collectChip);
    } else if (canAct && sendChipStates == SEND_CHIP_STATES::AVAILABLE) {
        if (sendChipBtn) sendChipBtn->SetInteractable(true);
        buddyActionStates->SetState(sendChip);
    } else {
        buddyActionStates->SetState(sendChipDisable);
    }
}

void SendChipComponent::OnSendGiftBtnClicked() {
    // False means that only the tooltip was shown, so the button stays usable.
    if (OnCollectAndSendBtnClicked() && sendChipBtn) sendChipBtn->SetInteractable(false);
}

void SendChipComponent::OnCollectGiftBtnClicked() {
    if (OnCollectAndSendBtnClicked() && collectChipBtn) collectChipBtn->SetInteractable(false);
}

bool SendChipComponent::OnCollectAndSendBtnClicked() {
    if (!IsSendingActive()) {
        ShowInfoTooltip();
        return false;
    }
    if (giftReward) {
        rewards::RewardClaimMenu::Args args(giftReward, rewards::COLLECT_UI_TYPES::NONE);
        // The toast waits for the claim, and appears only if sending to this buddy is available at
        // that moment.
        args.OnClaim = Guarded(this, [this] {
            if (sendChipStates == SEND_CHIP_STATES::AVAILABLE) ToastSentGift();
        });
        // Cleared only after args has taken the reward, so a later press does not open the claim
        // menu for the same gift.
        giftReward = nullptr;
        MenuManager::NavigateTo(Menus::RewardClaim, args);
    } else {
        ToastSentGift();
    }
    // Goes out at once, without waiting for the claim menu to be finished.
    SendChipRequest(dbId).Send();
    return true;
}

void SendChipComponent::ToastSentGift() const {
    InGameNotification::AddWithLocalizationUnique(SENT_GIFT, InGameNotification::defaultSound,
                                                  {StringUtils::ToDotNumber(GiftAmount()), TextParam::Name(buddyName)});
}

std::optional<std::pair<QString, TextParams>> SendChipComponent::TooltipText() const {
    using enum SEND_CHIP_STATES;
    const QString prefix = "SOCIALIZING.BUDDY_LIST_NOT_AVAILABLE_SEND_GIFT_";
    // Reasons that hold for all buddies come before those of this one, so a switched-off feature
    // hides the rest.
    if (!IsSendingActive()) return std::pair(prefix + "DEACTIVATED", TextParams{});
    if (!HasPlayedEnough()) {
        // With 10 games required and 7 completed today, the text names 3.
        const int left = Settings().MinGameCountForSendChip() - GameManager::Account()->GamesCompletedToday();
        return std::pair(prefix + "GAME_INFO", TextParams{left});
    }
    switch (sendChipStates) {
        case WAIT_FRIEND:
            // While a gift waits to be collected there is nothing to explain, so no tooltip
            // appears.
            if (giftReward) return std::nullopt;
            return std::pair(prefix + "WAIT_GIFT_INFO", TextParams{});
        case TIME_INTERVAL:
            return std::pair(prefix + "TIME_INFO",
                             TextParams{DateUtils::ToStringTime(Settings().SendChipTimeInterval())});
        case OUT_OF_RANGE: return std::pair(prefix + "OUT_OF_RANGE_INFO", TextParams{});
        case NONE: return std::pair(prefix + "NONE_INFO", TextParams{});
        default: return std::nullopt;
    }
}

void SendChipComponent::ShowInfoTooltip() {
    if (!tooltip) return;
    const auto text = TooltipText();
    if (!text) return;
    // Done only once a text is certain. The button is enabled again when the tooltip hides, so
    // disabling it before the returns above could leave it dead.
    if (sendChipDisableBtn) sendChipDisableBtn->SetInteractable(false);
    // Moves the tooltip to the place given in UpdateGift; without one it stays where it is.
    if (tooltipParent) Scene::SetParent(tooltip, tooltipParent, true);
    tooltip->LocalizationTextSetKeyAndParams(text->first, text->second);
    tooltip->Show(showTooltipTime, true);
}

}  // namespace tessel::social
