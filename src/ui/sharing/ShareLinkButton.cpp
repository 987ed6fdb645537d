/*
 * Shares an invitation link, asking the server for one only when none is stored for the current
 * account. A click either opens the share sheet at once or sends a request, which shows a toast,
 * disables the button and starts a timer. Whichever comes first, the answer or the time-out,
 * clears isWaitingForLink, and that flag makes the other do nothing. An answer is stored before
 * sharing, because OpenShare reads the link back through InviteLink.
 */
#include "ui/sharing/ShareLinkButton.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "app/GameManager.h"
#include "app/bridge/NativeUtilsFactory.h"
#include "app/toasts/InGameNotification.h"
#include "net/SFSObserver.h"
#include "platform/system/Preferences.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/zone/ZoneMessages.h"

namespace tessel {

namespace {

// Used for both the toast and the wait, so that the two end together.
constexpr int generatingToastSeconds = 10;

int AccountId() {
    const auto account = GameManager::Account();
    return account ? account->DbId() : 0;
}

}  // namespace

// Buttons of the same share type use the same key: JOIN_ROOM gives "join_room".
QString ShareLinkButton::StorageKey() const {
    return EnumName(shareType).toLower();
}

std::optional<QString> ShareLinkButton::InviteLink() {
    const QString key = StorageKey();
    if (!inviteInfo) {
        // Links stored before the marker existed were made the old way: drop them once.
        const QString resetKey = key + "_reset";
        // The marker is written along with the deletion, so links saved later survive this check.
        if (!Preferences::HasKey(resetKey)) {
            Preferences::SetInt(resetKey, 1);
            Preferences::DeleteKey(key);
        }
        const QJsonObject stored = QJsonDocument::fromJson(Preferences::GetString(key).toUtf8()).object();
        // Text that does not parse as a JSON object gives an empty one here and counts as no link.
        if (!stored.isEmpty()) inviteInfo = InviteInfo{stored["userId"].toInt(), stored["link"].toString()};
    }
    if (!inviteInfo) return std::nullopt;
    // The cached link is checked on each call, since the account can change while this button
    // lives. After the reset, the next call reads the device again, so a return to the first
    // account finds its link if it was not replaced.
    if (inviteInfo->userId != AccountId()) {
        // Another account's link stays stored until this one's replaces it.
        inviteInfo.reset();
        return std::nullopt;
    }
    return inviteInfo->link;
}

void ShareLinkButton::SetInviteLink(const QString& link) {
    inviteInfo = InviteInfo{AccountId(), link};
    const QJsonObject stored{{"userId", inviteInfo->userId}, {"link", link}};
    Preferences::SetString(StorageKey(), QString::fromUtf8(QJsonDocument(stored).toJson(QJsonDocument::Compact)));
}

void ShareLinkButton::OnCreated() {
    button->OnClick.AddListener(this, &ShareLinkButton::OnButtonClick);
}

void ShareLinkButton::OnActivated() {
    SFSObserver::Instance().OnGetInviteLink.AddListener(this, &ShareLinkButton::OnGetInviteLink);
    // Answers are not heard while inactive, so a wait begun before is dropped and the button
    // starts out usable.
    isWaitingForLink = false;
    SetButtonState(BASE_UI_STATES::READY);
}

void ShareLinkButton::OnDeactivated() {
    SFSObserver::Instance().OnGetInviteLink.RemoveListener(this, &ShareLinkButton::OnGetInviteLink);
    linkPatience.Stop();
}

void ShareLinkButton::OnButtonClick() {
    if (InviteLink()) return OpenShare();
    RequestShareLink();
}

void ShareLinkButton::RequestShareLink() {
    SetButtonState(BASE_UI_STATES::LOADING);
    InGameNotification::AddWithLocalizationUnique(notificationKey, generatingToastSeconds);
    isWaitingForLink = true;
    // The wait lasts as long as its toast: once that is gone unanswered, the button can be tapped again.
    linkPatience.Stop();
    linkPatience.SetOnTimeOver([this](Timer&) { GiveUpWaiting(); });
    // The timer takes milliseconds: 10 seconds become 10000.
    linkPatience.Start(generatingToastSeconds * 1000.0);
    GetInviteLinkRequest(int(shareType)).Send();
}

void ShareLinkButton::GiveUpWaiting() {
    if (!std::exchange(isWaitingForLink, false)) return;
    InGameNotification::RemoveNotificationByUniqeId(notificationKey);
    SetButtonState(BASE_UI_STATES::READY);
}

void ShareLinkButton::OnGetInviteLink(const GetInviteLinkResponse& response) {
    // Clears the flag as it tests it, so a second answer to the same request neither replaces the
    // link nor opens the sheet again.
    if (!std::exchange(isWaitingForLink, false)) return;
    linkPatience.Stop();
    InGameNotification::RemoveNotificationByUniqeId(notificationKey);
    SetButtonState(BASE_UI_STATES::READY);
    SetInviteLink(response.link);
    OpenShare();
}

void ShareLinkButton::OpenShare() {
    if (const auto link = InviteLink()) NativeUtilsFactory::ShareText(*link);
}

void ShareLinkButton::SetButtonState(BASE_UI_STATES value) {
    buttonState = value;
    const bool isReady = value == BASE_UI_STATES::READY;
    button->SetInteractable(isReady);
    if (loadingAnimation) loadingAnimation->setVisible(!isReady);
    if (colorGroup) colorGroup->SetState(int(value));
}

}  // namespace tessel
