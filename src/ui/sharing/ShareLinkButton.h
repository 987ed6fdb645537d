#pragma once

#include <optional>

#include "app/timers/Timer.h"
#include "app/vocabulary/Menus.h"
#include "platform/scene/SceneProperties.h"
#include "platform/scene/widgets/Button.h"
#include "platform/system/NamedEnum.h"
#include "ui/states/UIColorGroup.h"

namespace tessel {

class GetInviteLinkResponse;

/// Fetches the player's own invitation link once, keeps it on the device and opens the share sheet with it.
class ShareLinkButton : public SceneNode {
    Q_OBJECT
    QML_ELEMENT

public:
    NESTED_ENUM(ShareType, REFERRAL, JOIN_ROOM);

    /// The link and the account it was made for.
    struct InviteInfo {
        int userId = 0;
        QString link;
    };

private:
    SCENE_ENUM(ShareType, shareType, ShareType::REFERRAL);
    SCENE_REF(Button, button);
    SCENE_OPTIONAL(QQuickItem, loadingAnimation);
    SCENE_OPTIONAL(UIColorGroup, colorGroup);

public:
    /// The toast that stands while the link is being made.
    static inline const QString notificationKey = QStringLiteral("INVITE_CODE.GENERATE_CODE");

    /// The signed-in account's stored link, if any.
    std::optional<QString> InviteLink();
    void SetInviteLink(const QString& link);

    void OnButtonClick();
    void RequestShareLink();
    void OpenShare();

    /// Usable exactly when READY.
    BASE_UI_STATES ButtonState() const { return buttonState; }
    /// The device key: the share type's name in lower case.
    QString StorageKey() const;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnGetInviteLink(const GetInviteLinkResponse& response);
    void SetButtonState(BASE_UI_STATES value);
    /// An answer that has not come while the toast stood is no longer awaited: a late one is ignored.
    void GiveUpWaiting();

    std::optional<InviteInfo> inviteInfo;
    BASE_UI_STATES buttonState = BASE_UI_STATES::READY;
    /// Only the button that asked takes the answer, so a table link never replaces the referral link.
    bool isWaitingForLink = false;
    Timer linkPatience;
};

}  // namespace tessel
