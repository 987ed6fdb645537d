#pragma once

#include <QDateTime>

#include "app/localization/LocalizationText.h"
#include "platform/scene/animation/ClipAnimator.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Toggle.h"
#include "protocol/buddies/TesselBuddy.h"
#include "ui/badges/UIBadge.h"
#include "ui/pictures/Photo.h"
#include "ui/states/UIUpdaterByState.h"

namespace tessel {
class BlockUnblockUserRequest;
class BuddyMessageViewModel;
class BuddyOnlineStateChangeViewModel;
class BuddyVariablesUpdateViewModel;
class ReadBuddyMessagesRequest;
}  // namespace tessel

namespace tessel::social {

/// A row that edit mode can tick for deletion.
class BaseOfSelectableItem : public SceneNode {
    Q_OBJECT
    QML_ANONYMOUS

public:
    SCENE_OPTIONAL(Toggle, deleteToggle);

public:
    virtual bool IsToggleSeen() const { return deleteToggle && deleteToggle->IsActiveSelf(); }
    virtual void SetIsToggleSeen(bool isSeen) {
        if (deleteToggle) deleteToggle->SetActive(isSeen);
    }
    Toggle* ToggleComp() const { return deleteToggle; }
    bool IsSelected() const { return deleteToggle && deleteToggle->IsOn(); }
    void SetIsSelected(bool value) {
        if (deleteToggle) deleteToggle->SetIsOnWithoutNotify(value);
    }
};

/// A row about a person: photo, name, an unread-message pulse and a count badge.
class BaseOfNotificationItem : public BaseOfSelectableItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    SCENE_REF(Photo, photo);
    SCENE_REF(Label, nameText);
    SCENE_OPTIONAL(ClipAnimator, messageBtnAnimator);
    SCENE_REF(UIBadge, badge);
    SCENE_OPTIONAL(LocalizationText, badgeText);

public:
    void SetHasUnreadMessage(bool hasUnread);
    /// An empty key changes nothing.
    void SetBadgeText(const QString& key);
    void SetBadgeCount(int count) { badge->SetCount(count); }
};

/// A row of the social lists: everything a buddy row shows, and what can be done with that person.
class BaseOfSocializingItem : public BaseOfNotificationItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    SCENE_LIST(Label, dateTexts);
    SCENE_OPTIONAL(Label, levelText);
    /// By ACTIONS.
    SCENE_REF(UIUpdaterByState, buddyActionStates);
    /// 0 no online mark, 1 online, 2 offline.
    SCENE_REF(UIUpdaterByState, buddyStates);
    /// 0 a buddy row, 1 a friend request (or someone else's row), 2 an answer on its way.
    SCENE_REF(UIUpdaterByState, actionStates);
    SCENE_OPTIONAL(Picture, buddySourceImage);
    SCENE_VALUE(QString, buddySourceGame, "icons/cards");
    SCENE_VALUE(QString, buddySourceFB, "icons/share");
    SCENE_OPTIONAL(LocalizationText, onlineText);
    SCENE_OPTIONAL(Button, messageBtn);
    SCENE_OPTIONAL(Button, joinGameBtn);
    SCENE_OPTIONAL(Button, challengeBtn);
    SCENE_OPTIONAL(Button, alreadyChallengedBtn);

public:
    NESTED_ENUM(ACTIONS, JOIN_GAME = 0, CHALLENGE = 1, CAN_NOT_JOIN = 2, CHALLENGED_BEFORE = 3, SEND_CHIP = 4,
                SEND_CHIP_DISABLE = 5, COLLECT_CHIP = 6);

    virtual void SetTesselBuddyArg(const std::shared_ptr<TesselBuddy>& buddy);
    const std::shared_ptr<TesselBuddy>& Buddy() const { return tesselBuddy; }
    virtual void UpdateBuddyActions();
    virtual void UpdateHasMessage();

    int DbId() const { return dbId; }
    void SetDbId(int value) { dbId = value; }
    std::optional<bool> IsOnline() const { return isOnline; }
    void SetIsOnline(std::optional<bool> value);
    BUDDY_SOURCES BuddySource() const { return buddySource; }
    void SetBuddySource(BUDDY_SOURCES value);
    void SetLastSeen(const std::optional<QDateTime>& date);
    ACTIONS Action() const { return ACTIONS(buddyActionStates->State()); }

    /// The key and number of a time that long ago.
    static std::pair<QString, qint64> AgoText(qint64 elapsedMs);

    void OnMessageBtnClicked();
    void OnJoinGameBtnClicked();
    void OnChallengeBtnClicked();
    void OnAlreadyChallengeBtnClicked();

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

    std::shared_ptr<TesselBuddy> tesselBuddy;
    int dbId = 0;
    Subscriptions rowListening;

private:
    void OnBuddyVariablesUpdate(const BuddyVariablesUpdateViewModel& change);
    void OnBuddyOnlineStateChanged(const BuddyOnlineStateChangeViewModel& change);
    void OnReadMessages(const ReadBuddyMessagesRequest& request);
    void OnBuddyMessage(const std::shared_ptr<BuddyMessageViewModel>& message);
    void OnBlockUnblock(const BlockUnblockUserRequest& request);

    std::optional<bool> isOnline;
    BUDDY_SOURCES buddySource = BUDDY_SOURCES::NONE;
    Subscriptions listening;
};

}  // namespace tessel::social
