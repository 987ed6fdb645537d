/*
 * Sends an app request without recipients, so that the player picks them in Facebook's dialog, and
 * passes the answer on to the game server.
 */
#include "social/invitations/FBInvitationButton.h"

#include "app/localization/Localization.h"
#include "app/toasts/InGameNotification.h"
#include "net/facebook/FacebookAuthenticator.h"
#include "protocol/invitations/InvitationMessages.h"

namespace tessel::social {

void FBInvitationButton::OnInviteButtonClicked() {
    const IFacebookSdk::Invitation invitation{.message = InviteMessage(), .title = Localization::GetText("APP_NAME")};
    FacebookAuthenticator::AppRequest(invitation, [](const FBBridgeAppRequestResponse& answer) {
        // A cancelled dialog or one without recipients ends silently, with neither a request nor a
        // notice.
        if (!answer.IsSuccess() || answer.Cancelled() || answer.To().isEmpty()) return;
        SetInvitationRequest(answer.To(), answer.RequestID().value_or(QString())).Send();
        InGameNotification::AddWithLocalizationUnique("FB_INVITE_SUCCESS");
    });
}

}  // namespace tessel::social
