/*
 * Asks Facebook for the e-mail permission, passes the new access token to the server and closes
 * once the server reports that all is granted. The loading overlay spans both waits: it goes up at
 * the tap and comes down on a refusal, a failure or the server's answer.
 */
#include "social/discovery/DiscoveryPermission.h"

#include "app/GameManager.h"
#include "app/toasts/InGameNotification.h"
#include "net/SFSObserver.h"
#include "net/facebook/FBBridgeResponses.h"
#include "net/facebook/FacebookAuthenticator.h"
#include "platform/system/Error.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/invitations/InvitationMessages.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::social {

namespace {

constexpr char emailPermission[] = "email";
constexpr int failToastSeconds = 4;

}  // namespace

void DiscoveryPermission::OnCreated() {
    givePermissionBtn->OnClick.AddListener(this, &DiscoveryPermission::OnGivePermissionBtnClicked);
}

void DiscoveryPermission::OnAfterShow(Callback onComplete, const std::any& param) {
    listening.Add(SFSObserver::Instance().OnPermissionGranted, this, &DiscoveryPermission::OnPermissionGranted);
    BaseOfMenu::OnAfterShow(std::move(onComplete), param);
    UpdateRows();
}

void DiscoveryPermission::OnAfterHide(Callback onComplete) {
    listening.Clear();
    BaseOfMenu::OnAfterHide(std::move(onComplete));
}

void DiscoveryPermission::UpdateRows() {
    const bool hasEmail = GameManager::Account()->Permissions().Email();
    // The screen is meant for a missing e-mail permission; with it granted there is no row left to
    // ask for.
    if (hasEmail) throw Error("All permissions are granted");
    Scene::SetActive(email, true);
    for (QQuickItem* row : {birthday, location, gender}) Scene::SetActive(row, false);
}

void DiscoveryPermission::OnGivePermissionBtnClicked() {
    MenuManager::Loading(true);
    const QStringList scopes{emailPermission};
    FacebookAuthenticator::GetNewPermissions(
        GameManager::Account()->LinkedFacebookId(), scopes, Guarded(this, [](const FBPermissionsResponseView& answer) {
            // Needs a successful answer with at least one permission granted; an empty list counts
            // as none.
            const bool isAnyGranted =
                answer.IsSuccess() &&
                std::ranges::any_of(answer.Permissions(), [](const auto& permission) { return permission.Status; });
            if (isAnyGranted) {
                // The overlay stays until the server confirms.
                SetFacebookPermissionRequest(FacebookAuthenticator::AccessTokenAsString()).Send();
                return;
            }
            // No request went to the server on this path, so OnPermissionGranted would not come to
            // lift the overlay.
            MenuManager::Loading(false);
            // A player who declines gets no message: that answer succeeds with nothing granted,
            // and only a failed one shows the toast.
            if (!answer.IsSuccess())
                InGameNotification::AddWithLocalizationUnique("DISCOVERY.PERMISSION.FAIL", failToastSeconds);
        }));
}

void DiscoveryPermission::OnPermissionGranted(const PermissionGrantedViewModel& answer) {
    MenuManager::Loading(false);
    if (answer.IsAllGranted()) return ReturnPreviousMenu();
    UpdateRows();
}

}  // namespace tessel::social
