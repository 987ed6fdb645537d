/*
 * Keeps a short list of buddies and an invitation button in step with the server. The events that
 * matter lead to UpdateState, which shows a loading look until the data is there, then sorts the
 * buddies, fills the rows and picks the invitation's look. The rows are created once and reused.
 * When the Facebook permission isn't known yet, it is fetched, and the answer sets the button's
 * look later.
 */
#include "lobby/strips/MainLobbyBuddiesComponent.h"

#include "app/GameManager.h"
#include "app/localization/Localization.h"
#include "app/vocabulary/Menus.h"
#include "app/vocabulary/VariableNames.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "net/facebook/FacebookAuthenticator.h"
#include "platform/scene/Templates.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/buddies/TesselBuddy.h"
#include "protocol/invitations/InvitationMessages.h"
#include "protocol/notifications/SetNotificationsViewModel.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::lobby {

namespace {

using INVITATION = MainLobbyBuddiesComponent::INVITATION;

constexpr char friendsPermission[] = "user_friends";

// Judges from what is known without asking Facebook. With no session, an account linked to
// Facebook needs permission, while one linked only to another platform counts as NO_FACEBOOK.
INVITATION KnownInvitation() {
    const auto account = GameManager::Account();
    if (!account->IsLinkedAnySocialPlatform()) return INVITATION::NO_FACEBOOK;
    if (!FacebookAuthenticator::IsLoggedIn())
        return account->IsLinkedFacebook() ? INVITATION::NEEDS_PERMISSION : INVITATION::NO_FACEBOOK;
    const std::optional<bool> isGranted = FacebookAuthenticator::FriendsPermissionGranted();
    // An empty value means not known yet, which is different from a known refusal.
    if (!isGranted) return INVITATION::FETCHING_PERMISSION;
    return *isGranted ? INVITATION::PERMITTED : INVITATION::NEEDS_PERMISSION;
}

// Tuples compare from the left and false ranks below true, so {true, true, 5} beats {false, true,
// 9} in spite of the earlier time.
auto Prominence(const TesselBuddyPtr& buddy) {
    return std::tuple(buddy->IsInGame(), buddy->IsOnline(), buddy->LastSeenUtc().toMSecsSinceEpoch());
}

}  // namespace

void MainLobbyBuddiesComponent::OnCreated() {
    for (int row = 0; row < maxBuddyCount; ++row) {
        buddyItems.append(Instantiate<MainLobbyBuddiesItem>(buddyGO, itemsParent, false));
        // UpdateBuddiesList fills the rows by index, so their order on screen has to match their
        // order in the list.
        Scene::SetSiblingIndex(buddyItems.last(), row);
    }
    permissionBtn->OnClick.AddListener(this, &MainLobbyBuddiesComponent::OnPermissionBtnClicked);
    inviteBtn->OnClick.AddListener(this, &MainLobbyBuddiesComponent::OnInviteBtnClicked);
}

void MainLobbyBuddiesComponent::OnActivated() {
    using Self = MainLobbyBuddiesComponent;
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(hub.OnBuddyVariablesUpdate, this, &Self::OnBuddyVariablesUpdate);
    listening.Add(hub.OnBuddyOnlineStateChanged, this, &Self::OnBuddyOnlineStateChanged);
    listening.Add(hub.OnBuddyAdd, this, &Self::UpdateState);
    listening.Add(hub.OnBuddyRemove, this, &Self::UpdateState);
    listening.Add(hub.OnBuddyListInit, this, &Self::UpdateState);
    listening.Add(hub.OnSetNotifications, this, &Self::UpdateState);
    listening.Add(hub.OnUserVariablesUpdate, this, &Self::OnUserVariablesUpdate);
    // Events raised while the strip was inactive were missed, so it catches up here.
    UpdateState();
}

void MainLobbyBuddiesComponent::UpdateState() {
    const auto notifications = GameManager::Notifications();
    // The rows read unread messages from the notifications, so they must not be filled before
    // these exist and are loaded.
    const bool isReady =
        AccountViewModel::IsBuddiesInitialized() && notifications && notifications->IsNotificationsLoaded();
    uiUpdater->SetState(isReady ? BASE_UI_STATES::READY : BASE_UI_STATES::LOADING);
    if (!isReady) return;
    UpdateBuddiesList();
    UpdateInvitation();
}

bool MainLobbyBuddiesComponent::GetBuddySorter(const TesselBuddyPtr& first, const TesselBuddyPtr& second) {
    // The comparison is strict, as sorting requires: two equal buddies must not each come before
    // the other.
    return Prominence(first) > Prominence(second);
}

void MainLobbyBuddiesComponent::UpdateBuddiesList() {
    std::vector<TesselBuddyPtr>& buddies = GameManager::Account()->Buddies();
    // The sort works on the vector that Buddies() refers to, not on a copy. Being stable, it
    // leaves equal buddies in their former order, so rows don't swap without cause.
    std::ranges::stable_sort(buddies, &MainLobbyBuddiesComponent::GetBuddySorter);
    // With a maximum of 3, five buddies fill three rows, and two buddies fill two and leave the
    // third inactive.
    SetShownCount(std::min(int(buddies.size()), maxBuddyCount));
    for (int row = 0; row < buddyItems.size(); ++row) {
        buddyItems[row]->SetActive(row < shownCount);
        if (row < shownCount) buddyItems[row]->SetBuddyData(buddies[row]);
    }
}

void MainLobbyBuddiesComponent::OnBuddyVariablesUpdate(const BuddyVariablesUpdateViewModel& update) {
    // Other variables don't call for a new sort and refill. The player's own updates are skipped
    // too.
    if (!update.IsItMe() && update.IsInGameTableUpdated()) UpdateState();
}

void MainLobbyBuddiesComponent::OnBuddyOnlineStateChanged(const BuddyEventViewModel& change) {
    if (!change.IsItMe()) UpdateState();
}

void MainLobbyBuddiesComponent::OnUserVariablesUpdate(const UserVariableUpdateViewModel& update) {
    // Linking or unlinking an account can change what KnownInvitation returns.
    if (update.IsMyChangeOf(UserVariableNames::LINKED_ACCOUNTS)) UpdateState();
}

void MainLobbyBuddiesComponent::UpdateInvitation() {
    const INVITATION invitation = KnownInvitation();
    btnStateUpdater->SetState(invitation);
    if (invitation != INVITATION::FETCHING_PERMISSION) return;
    FacebookAuthenticator::FetchUserPermissions(Guarded(this, [this](const FBPermissionsResponseView& answer) {
        // A failed answer counts as not granted, so the button doesn't stay on its fetching look.
        const bool isGranted = answer.IsSuccess() && answer.IsGranted(friendsPermission);
        btnStateUpdater->SetState(isGranted ? INVITATION::PERMITTED : INVITATION::NEEDS_PERMISSION);
    }));
}

void MainLobbyBuddiesComponent::OnPermissionBtnClicked() {
    // A grant refreshes the whole strip and sends the access token to the server. Of the failures,
    // only a mismatch of users is shown to the player; the others leave the strip as it was.
    const auto onAnswer = [this](const FBPermissionsResponseView& answer) {
        if (answer.IsSuccess() && answer.IsAllPermissionGranted({friendsPermission})) {
            UpdateState();
            FBFriendPermissionGrantedRequest(FacebookAuthenticator::AccessTokenAsString()).Send();
        } else if (answer.Error() == "USER_NOT_SAME_WITH_EXPECTED") {
            MenuManager::ShowInfoBox(
                InfoBoxArgs::FromKeys("ACCOUNTS_LINKED_ALREADY_MESSAGE_TITLE", "ACCOUNTS_LINKED_ALREADY_MESSAGE"));
        }
    };
    FacebookAuthenticator::GetNewPermissions(GameManager::Account()->LinkedFacebookId(), {friendsPermission},
                                             Guarded(this, onAnswer));
}

void MainLobbyBuddiesComponent::OnInviteBtnClicked() {
    const QString appName = Localization::GetText("APP_NAME");
    // The two keys are named crosswise in the texts that the server also serves.
    FacebookAuthenticator::AppRequest(
        {.message = Localization::GetText("FACEBOOK_APP_REQUEST.TITLE", {appName.toUpper()}),
         .title = Localization::GetText("FACEBOOK_APP_REQUEST.MESSAGE", {appName.toLower()})});
}

}  // namespace tessel::lobby
