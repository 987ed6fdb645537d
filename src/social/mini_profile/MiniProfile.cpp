/*
 * Drives the mini profile pop-up from its arguments to its pages. Before showing, it stores the
 * arguments and gives the pages a pointer to the screen; after showing, it subscribes, switches
 * tabs on or off and selects the requested one. The current profile comes from the arguments or
 * from a hub answer and is dropped on hiding.
 */
#include "social/mini_profile/MiniProfile.h"

#include "app/toasts/InGameNotification.h"
#include "app/utils/EngineUtils.h"
#include "net/SFSObserver.h"
#include "protocol/buddies/BuddyRequests.h"
#include "protocol/common/SignedIn.h"
#include "protocol/profiles/ProfileMessages.h"
#include "social/mini_profile/BaseOfMiniProfileTab.h"
#include "ui/navigation/MenuManager.h"
#include "ui/utils/UserUtils.h"

namespace tessel::social {

namespace {

bool IsTabOffered(MiniProfile::TABS tab, bool isOwnProfile) {
    using enum MiniProfile::TABS;
    // For example, AVATAR is offered for one's own profile and REPORT for somebody else's, while
    // INFO passes both tests and is there for everyone.
    if (tab == AVATAR || tab == PREMIUM_FEATURES) return isOwnProfile;
    if (tab == MESSAGE || tab == REPORT) return !isOwnProfile;
    return true;
}

}  // namespace

int BaseOfMiniProfileTab::DbId() const {
    return miniProfile->DbId();
}

void MiniProfile::Open(int dbId, TABS tab) {
    auto* screen = MenuManager::GetMenu<MiniProfile>(Menus::MiniProfile);
    if (screen && screen->IsMenuOnScreen() && screen->DbId() == dbId) screen->ChangeTab(tab);
    MenuManager::NavigateTo(Menus::MiniProfile, Args(dbId, tab));
}

void MiniProfile::CopyTesselId(int dbId, const QString& key) {
    EngineUtils::CopyToClipboard(QString::number(UserUtils::TesselId(dbId)));
    if (!key.isEmpty()) InGameNotification::AddWithLocalizationUnique(key);
}

void MiniProfile::OnBeforeShow(Answer onComplete, const std::any& param) {
    currentArgs = RequireParam<Args>(param);
    currentProfile = currentArgs.ProfileViewModel;
    for (const UITabArg* tab : tabManager->Tabs()) {
        // Pages reach the player through this pointer, as in DbId(), so it must be set before they
        // show. The cast gives null for a tab item of another type, which is skipped.
        if (auto* page = qobject_cast<BaseOfMiniProfileTab*>(tab->TabItem())) page->SetMiniProfile(this);
    }
    onComplete(true);
}

void MiniProfile::OnAfterShow(Callback onComplete, const std::any&) {
    SFSObserver& hub = SFSObserver::Instance();
    listening.AddToFirst(hub.OnSetUserProfile, this, &MiniProfile::OnSetUserProfile);
    listening.Add(hub.OnBlockUnblockUser, this, &MiniProfile::OnBlockUnblockUser);
    UpdateTabs();
    ChangeTab(currentArgs.Tab);
    onComplete();
}

void MiniProfile::OnBeforeHide(Answer onComplete) {
    listening.Clear();
    currentProfile.reset();
    onComplete(true);
}

bool MiniProfile::IsAnswerForShownPlayer(const SetUserProfileViewModel& profile) const {
    return profile.status != USER_PROFILE_RESPONSE_STATUS::SUCCESS || profile.dbId == DbId();
}

void MiniProfile::OnSetUserProfile(const std::shared_ptr<SetUserProfileViewModel>& profile) {
    if (IsAnswerForShownPlayer(*profile)) currentProfile = profile;
}

void MiniProfile::OnBlockUnblockUser(const BlockUnblockUserRequest& request) {
    if (request.dbId == DbId()) UpdateTabs();
}

void MiniProfile::UpdateTabs() {
    const bool isOwnProfile = DbId() == SignedIn::DbId();
    const QList<UITabArg*>& tabs = tabManager->Tabs();
    // The tab's position is read as its TABS value: index 3 is REPORT, so that tab is switched off
    // on one's own profile. Reordering the tabs or the enum alone would switch the wrong pages.
    for (int index = 0; index < tabs.size(); ++index) tabs[index]->SetActive(IsTabOffered(TABS(index), isOwnProfile));
}

}  // namespace tessel::social
