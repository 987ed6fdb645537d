/*
 * Fills in name, level and photo on each activation, then keeps them current from two events: the
 * player's variable updates for level and photo, a language change for the name. Deactivation
 * drops both subscriptions, so the three calls that end OnActivated also catch up on what changed
 * while the bar was inactive.
 */
#include "ui/header/MineProfileBar.h"

#include "app/GameManager.h"
#include "app/localization/Localization.h"
#include "app/utils/EngineUtils.h"
#include "app/vocabulary/VariableNames.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"

namespace tessel {

void MineProfileBar::OnActivated() {
    listening.Add(SFSObserver::Instance().OnUserVariablesUpdate, this, &MineProfileBar::OnUserVariablesUpdate);
    // The capitals follow the language: a Turkish "i" rises to "İ", an English one to "I".
    listening.Add(Localization::OnLanguageCodeChangeEvent(), this, &MineProfileBar::ShowName);
    ShowLevel();
    ShowName();
    photo->SetMyPhoto();
}

void MineProfileBar::ShowName() {
    if (const auto account = GameManager::Account()) userNameText->SetText(EngineUtils::ToUpper(account->Name()));
}

void MineProfileBar::OnUserVariablesUpdate(const UserVariableUpdateViewModel& update) {
    using namespace UserVariableNames;
    if (!update.IsMine()) return;
    const QStringList& changed = update.changedVars;
    if (update.IsMembershipFeatureUpdated() || changed.contains(PROFILE_PHOTO) || changed.contains(DISPLAY_BADGE_ID)) {
        photo->SetMyPhoto();
    }
    // The update only tells that the level changed; the figure itself is read from the account.
    // Without an account the old text stays.
    if (changed.contains(LEVEL)) ShowLevel();
}

void MineProfileBar::ShowLevel() {
    if (const auto account = GameManager::Account()) level->SetText(QString::number(account->Level()));
}

}  // namespace tessel
