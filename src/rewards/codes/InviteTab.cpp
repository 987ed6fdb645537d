/*
 * Fills the invite tab from the online settings and the account each time it is shown, and copies
 * the player's code on request. Both sources are dereferenced directly, so they must be loaded
 * before the tab opens.
 */
#include "rewards/codes/InviteTab.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "app/toasts/InGameNotification.h"
#include "app/utils/EngineUtils.h"
#include "app/utils/StringUtils.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/settings/FeatureSettings.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "ui/utils/ProductStringUtils.h"

namespace tessel::rewards {

void InviteTab::OnShow() {
    const InviteCodeConfigViewModel& config = GameManager::OnlineGameSettings()->InviteCode();
    redeemReward->SetParams({Markup{ProductStringUtils::ChipToString(config.RedeemReward().Value())}});
    inviteReward->SetParams({Markup{ProductStringUtils::ChipToString(config.InviteReward().Value())}});
    // The same invite reward as the line above, but written as a dotted number instead of in the
    // ChipToString form.
    getFreeChipText->SetParams({StringUtils::ToDotNumber(config.InviteReward().Value())});
    inviteCodeText->SetText(GameManager::Account()->InviteCode());
}

void InviteTab::OnCopyClipboardBtnClicked() {
    // Reads the code from the account again, so the copy does not depend on what the label holds.
    EngineUtils::CopyToClipboard(GameManager::Account()->InviteCode());
    InGameNotification::AddWithLocalizationUnique("INVITE_CODE.CASH_OUT.CODE_COPIED", SOUNDS::NOTIFICATION_BAR);
}

}  // namespace tessel::rewards
