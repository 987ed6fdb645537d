#include "ui/header/MineProfileBar.h"

#include "app/GameManager.h"
#include "app/utils/EngineUtils.h"
#include "app/vocabulary/VariableNames.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"

namespace tessel {

void MineProfileBar::OnActivated() {
    listening.Add(SFSObserver::Instance().OnUserVariablesUpdate, this, &MineProfileBar::OnUserVariablesUpdate);
    ShowLevel();
    if (const auto account = GameManager::Account()) userNameText->SetText(EngineUtils::ToUpper(account->Name()));
    photo->SetMyPhoto();
}

void MineProfileBar::OnUserVariablesUpdate(const UserVariableUpdateViewModel& update) {
    using namespace UserVariableNames;
    if (!update.IsMine()) return;
    const QStringList& changed = update.changedVars;
    if (update.IsMembershipFeatureUpdated() || changed.contains(PROFILE_PHOTO) || changed.contains(DISPLAY_BADGE_ID)) {
        photo->SetMyPhoto();
    }
    if (changed.contains(LEVEL)) ShowLevel();
}

void MineProfileBar::ShowLevel() {
    if (const auto account = GameManager::Account()) level->SetText(QString::number(account->Level()));
}

}  // namespace tessel
