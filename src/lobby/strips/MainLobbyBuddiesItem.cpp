/*
 * Shows one buddy and offers a single action: join, message, collect chips or send them.
 * SetBuddyData stores the buddy and fills the row, and server events then refresh the action and
 * the unread mark. The action's state updater is shared with the gift component, so
 * SetActionBtnState must know when to leave it alone. Without a player, the picture leads to the
 * invite page and the other buttons do nothing.
 */
#include "lobby/strips/MainLobbyBuddiesItem.h"

#include "app/GameManager.h"
#include "lobby/strips/BuddiesButtons.h"
#include "net/SFSObserver.h"
#include "protocol/buddies/TesselBuddy.h"
#include "protocol/notifications/BuddyMessageNotifications.h"
#include "protocol/notifications/SetNotificationsViewModel.h"
#include "protocol/rooms/RoomRequests.h"
#include "social/mini_profile/MiniProfileArgs.h"
#include "social/send_chip/SendChipComponent.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::lobby {

using social::MiniProfileArgs;

namespace {

// The node must be a SendChipComponent, because the result of the cast is dereferenced at once.
social::SendChipComponent& Gift(SceneNode* component) {
    return *qobject_cast<social::SendChipComponent*>(component);
}

}  // namespace

void MainLobbyBuddiesItem::OnCreated() {
    profileBtn->OnClick.AddListener(this, &MainLobbyBuddiesItem::OnProfilePictureClicked);
    joinBtn->OnClick.AddListener(this, &MainLobbyBuddiesItem::OnJoinBtnClicked);
    messageBtn->OnClick.AddListener(this, &MainLobbyBuddiesItem::OnMessageBtnClicked);
    collectBtn->OnClick.AddListener(this, &MainLobbyBuddiesItem::OnCollectBtnClicked);
    sendBtn->OnClick.AddListener(this, &MainLobbyBuddiesItem::OnSendBtnClicked);
    // Hands over the shared state updater with the numbers of this row's own states, as the gift
    // component doesn't take BTN_STATES.
    Gift(sendChipComp)
        .SetComponent(actionBtnStates, int(BTN_STATES::MESSAGE), int(BTN_STATES::COLLECT_CHIP),
                      int(BTN_STATES::SEND_CHIP));
}

void MainLobbyBuddiesItem::OnActivated() {
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(hub.OnBuddyMessage, this, &MainLobbyBuddiesItem::CheckIfBlinkable);
    listening.Add(hub.OnReadBuddyMessages, this, &MainLobbyBuddiesItem::CheckIfBlinkable);
    listening.Add(hub.OnUserVariablesUpdate, this, &MainLobbyBuddiesItem::SetActionBtnState);
}

void MainLobbyBuddiesItem::SetBuddyData(const std::shared_ptr<TesselBuddy>& buddy) {
    const bool isPlayer = buddy->IsBuddyExist();
    // Null marks an entry without a player, and the handlers test for it.
    tesselBuddy = isPlayer ? buddy : nullptr;
    onlineOfflineImg->SetActive(isPlayer);
    Scene::SetActive(actionImg, isPlayer);
    // Set before the return below, so an entry without a player still shows its name.
    nameText->SetText(buddy->Name());
    if (!isPlayer) return;
    SetActionBtnState();
    profileImg->SetArgs(*buddy);
    // Has to follow SetActionBtnState, since it reads the state of the action button.
    CheckIfBlinkable();
}

void MainLobbyBuddiesItem::SetActionBtnState() {
    // A user variable can change before the row has a buddy, or while its entry has no player.
    if (!tesselBuddy) return;
    onlineOfflineImg->SetColor(tesselBuddy->IsOnline() ? onlineColor : offlineColor);
    social::SendChipComponent& gift = Gift(sendChipComp);
    // The gift must be brought to this buddy first, because the checks below ask about it.
    gift.UpdateGift(tesselBuddy->DbId(), tesselBuddy->Name());
    const bool offersSend = !tesselBuddy->IsOnline() && gift.SendChipStates() == social::SEND_CHIP_STATES::AVAILABLE;
    // A gift to collect comes before all else, and a gift to send only while the buddy is offline.
    // In both cases the state is left to the gift component. An online buddy who could be sent
    // chips still gets JOIN or MESSAGE.
    if (gift.IsCollectible() || offersSend) return;
    actionBtnStates->SetState(tesselBuddy->IsInGame() ? BTN_STATES::JOIN : BTN_STATES::MESSAGE);
}

void MainLobbyBuddiesItem::CheckIfBlinkable() {
    // While another action is showing, the trigger is "MessageRead" even if messages are waiting.
    // The null test also guards the DbId call below.
    const bool offersMessage = tesselBuddy && actionBtnStates->State() == int(BTN_STATES::MESSAGE);
    const bool isUnread =
        offersMessage && GameManager::Notifications()->BuddyMessage().HasUnreadMessage(tesselBuddy->DbId());
    messageBtnAnimator->SetTrigger(isUnread ? "UnreadMessage" : "MessageRead");
}

void MainLobbyBuddiesItem::OnProfilePictureClicked() {
    if (!tesselBuddy) return BuddiesShareBtn::OnShareClicked();
    MenuManager::NavigateTo(Menus::MiniProfile, MiniProfileArgs(tesselBuddy->DbId(), MiniProfileArgs::TABS::INFO));
}

void MainLobbyBuddiesItem::OnJoinBtnClicked() {
    if (tesselBuddy) JoinFriendGameRequest(tesselBuddy->GameRoomId()).Send();
}

void MainLobbyBuddiesItem::OnMessageBtnClicked() {
    if (!tesselBuddy) return;
    MenuManager::NavigateTo(Menus::MiniProfile, MiniProfileArgs(tesselBuddy->DbId(), MiniProfileArgs::TABS::MESSAGE));
}

void MainLobbyBuddiesItem::OnCollectBtnClicked() {
    if (tesselBuddy) Gift(sendChipComp).OnCollectGiftBtnClicked();
}

void MainLobbyBuddiesItem::OnSendBtnClicked() {
    if (tesselBuddy) Gift(sendChipComp).OnSendGiftBtnClicked();
}

}  // namespace tessel::lobby
