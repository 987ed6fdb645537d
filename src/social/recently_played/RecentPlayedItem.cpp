/*
 * Fills a row for a recently met player in one of two forms: a buddy, left to the base class, or a
 * stranger with an add or accept button. SetPlayer picks the form from the account's buddy list.
 * After that the hub events change the row in place, when this player becomes a buddy or sends a
 * friend request.
 */
#include "social/recently_played/RecentPlayedItem.h"

#include "app/GameManager.h"
#include "app/utils/StringUtils.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/buddies/BuddyRequestViewModel.h"
#include "protocol/buddies/BuddyRequests.h"
#include "protocol/notifications/FriendRequestNotifications.h"
#include "protocol/notifications/SetNotificationsViewModel.h"
#include "social/statistics/StatisticsArgs.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::social {

void RecentPlayedItem::OnCreated() {
    BaseOfSocializingItem::OnCreated();
    addBuddyBtn->OnClick.AddListener(this, &RecentPlayedItem::OnAddBuddyBtnClicked);
    acceptBtn->OnClick.AddListener(this, &RecentPlayedItem::OnAcceptBtnClicked);
    statsBtn->OnClick.AddListener(this, &RecentPlayedItem::OnStatsBtnClicked);
}

void RecentPlayedItem::OnActivated() {
    BaseOfSocializingItem::OnActivated();
    SFSObserver& hub = SFSObserver::Instance();
    rowListening.Add(hub.OnBuddyAdd, this, &RecentPlayedItem::OnBuddyAdd);
    rowListening.Add(hub.OnAddFriendNotification, this, &RecentPlayedItem::OnFriendRequest);
}

void RecentPlayedItem::SetPlayer(RecentPlayedPlayer* value) {
    // Kept as a pointer because OnAddBuddyBtnClicked writes back through it, so the entry must
    // live as long as the row uses it.
    player = value;
    nameText->SetText(player->firstName);
    SetDbId(player->userId);
    SetLastSeen(player->endDate);
    gameTypeLocText->SetKeyAndParams(QString("GAME_TYPE_%1").arg(int(player->gameType)), {});
    chipText->SetText(StringUtils::ToDotNumber(player->chip));
    if (levelText) levelText->SetText(QString::number(player->level));
    if (const auto buddy = GameManager::Account()->GetBuddy(player->userId)) {
        SetTesselBuddyArg(buddy);
        return;
    }
    // The row may have shown a buddy before. A leftover one would also make OnFriendRequest ignore
    // this player's requests.
    tesselBuddy.reset();
    SetIsOnline(std::nullopt);
    SetBuddySource(BUDDY_SOURCES::NONE);
    photo->SetArgs(player->profilePhoto, player->userId, player->displayBadge, "Badge");
    actionStates->SetState(1);
    addBuddyBtn->SetInteractable(!player->isBuddyRequestAlreadySend);
    buddyRequestId = 0;
    if (const auto notifications = GameManager::Notifications()) {
        for (const auto& request : notifications->FriendRequest().Requests()) {
            // 0 stands for no request. If one sender has several, the last wins: ids 12 and 15
            // leave 15, and the accept button shows.
            if (request->senderDbId == player->userId) buddyRequestId = request->Id();
        }
    }
    addBuddyStates->SetState(buddyRequestId ? 1 : 0);
}

void RecentPlayedItem::OnAddBuddyBtnClicked() {
    if (!player) return;
    AddBuddyRequest(DbId()).Send();
    addBuddyBtn->SetInteractable(false);
    // Recorded in the list entry as well, so SetPlayer keeps the button disabled when the row is
    // filled again.
    player->isBuddyRequestAlreadySend = true;
}

void RecentPlayedItem::OnAcceptBtnClicked() {
    if (buddyRequestId) {
        // The row does not change here; it turns into a buddy's when OnBuddyAdd reports the new
        // buddy.
        SetBuddyRequestResultRequest(SetBuddyRequestResultRequest::RESULTS::ACCEPT, buddyRequestId).Send();
    }
}

void RecentPlayedItem::OnStatsBtnClicked() {
    MenuManager::NavigateTo(Menus::Statistics, StatisticsArgs(DbId()));
}

void RecentPlayedItem::OnBuddyAdd(const BuddyAddRemoveViewModel& change) {
    if (change.TesselBuddy() && change.TesselBuddy()->DbId() == DbId()) SetTesselBuddyArg(change.TesselBuddy());
}

void RecentPlayedItem::OnFriendRequest(const std::shared_ptr<BuddyRequestViewModel>& request) {
    // Each active row hears every request, so it drops those from other players, and those from
    // someone already a buddy.
    if (request->senderDbId != DbId() || tesselBuddy) return;
    buddyRequestId = request->Id();
    addBuddyStates->SetState(1);
}

}  // namespace tessel::social
