/*
 * Fills one leaderboard entry and chooses which action button it offers, from the board's type and
 * the holder's relation to the player. On the friendly board that choice also depends on whether
 * the buddy is online, so buddy events received while the item is active run it again. The click
 * handlers look up the holder by DbId() at the moment of the click and then navigate or send a
 * request.
 */
#include "lobby/leaderboard/LeaderboardItem.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "lobby/leaderboard/LeaderboardMenu.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/buddies/TesselBuddy.h"
#include "protocol/challenges/ChallengeMessages.h"
#include "protocol/leaderboards/LeaderboardMessages.h"
#include "protocol/notifications/SetNotificationsViewModel.h"
#include "protocol/rooms/RoomRequests.h"
#include "social/statistics/StatisticsArgs.h"
#include "store/store_menu/StoreMenu.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::lobby {

// The store button and the gift box are optional in the template, hence the null checks; the other
// three must be there.
void LeaderboardItem::OnCreated() {
    compareButton->OnClick.AddListener(this, &LeaderboardItem::CompareBtnClicked);
    joinButton->OnClick.AddListener(this, &LeaderboardItem::OnJoinGameBtnClicked);
    challengeButton->OnClick.AddListener(this, &LeaderboardItem::OnChallengeBtnClicked);
    if (storeButton) storeButton->OnClick.AddListener(this, &LeaderboardItem::OnIAP_BtnClicked);
    if (giftBoxGO) giftBoxGO->OnClick.AddListener(this, &LeaderboardItem::OnGiftClick);
}

void LeaderboardItem::OnActivated() {
    listening.Add(SFSObserver::Instance().OnBuddyVariablesUpdate, this, &LeaderboardItem::OnBuddyVariablesUpdate);
    listening.Add(SFSObserver::Instance().OnBuddyOnlineStateChanged, this, &LeaderboardItem::OnBuddyChanged);
}

// The base class loads first, since the steps after it ask for DbId() and HasReward() of the new
// entry. The player's account must already be there, as it is used without a check.
void LeaderboardItem::LoadItem(const SetLeaderBoardViewModel& leaderboard, int index) {
    BaseOfLeaderboardItem::LoadItem(leaderboard, index);
    SetIsMyProfile(DbId() == GameManager::Account()->DbId());
    bgUpdater->SetState(int(isMyProfile ? ITEM_BG_STATE::MY_PROFILE : ITEM_BG_STATE::NONE));
    for (QQuickItem* item : myProfileGOs) Scene::SetActive(item, isMyProfile);
    ShowRank(index);
    if (isOnPodium) AudioManager::Play(SOUNDS::LEADERBOARD_PODIUM);

    const LEADERBOARD_TYPES type = leaderboard.leaderBoardType;
    Scene::SetActive(giftBoxGO, type == LEADERBOARD_TYPES::SPECIAL && !HasReward());
    // The friendly board leaves here because its button depends on the buddy's live state. On
    // other boards a rival gets COMPARE on the RICHY one and no button elsewhere; the player's own
    // entry gets none on any board.
    if (type == LEADERBOARD_TYPES::FRIENDLY && !isMyProfile) return UpdateBuddyBtnStatus();
    bntStates->SetState(type == LEADERBOARD_TYPES::RICHY && !isMyProfile ? BTN_STATES::COMPARE : BTN_STATES::NONE);
}

// The number of rankImages decides how many places get a medal: with three images, indexes 0 to 2
// show theirs and index 3 falls back to the default look.
void LeaderboardItem::ShowRank(int index) {
    const bool hasMedal = index < rankImages.size();
    rankStateUpdater->SetState(hasMedal ? RANK_STATE::CUSTOM : RANK_STATE::DEFAULT);
    if (hasMedal) rankBG->SetSprite(rankImages[index]);
}

// An online buddy can be joined or offers nothing, while an offline one can be challenged.
// Somebody who is no longer a buddy gets no button.
void LeaderboardItem::UpdateBuddyBtnStatus() {
    const TesselBuddyPtr buddy = GameManager::Account()->GetBuddy(DbId());
    if (!buddy) return bntStates->SetState(BTN_STATES::NONE);
    if (buddy->IsOnline()) return bntStates->SetState(buddy->CanJoinGame() ? BTN_STATES::JOIN_GAME : BTN_STATES::NONE);
    bntStates->SetState(BTN_STATES::CHALLENGE);
    // A challenge already sent to this buddy keeps the button disabled, even after the entry is
    // loaded again.
    SetCanChallenge(!GameManager::Notifications()->IsPushSendBefore(DbId()));
}

// Buddy variables change for many reasons; only a change of game table can affect whether joining
// is possible.
void LeaderboardItem::OnBuddyVariablesUpdate(const BuddyVariablesUpdateViewModel& update) {
    if (update.IsInGameTableUpdated()) OnBuddyChanged(update);
}

void LeaderboardItem::OnBuddyChanged(const BuddyEventViewModel& change) {
    // Every active entry hears about every buddy, so each one picks out the events of its own
    // holder.
    if (!change.IsItMe() && change.TesselBuddy() && change.TesselBuddy()->DbId() == DbId()) UpdateBuddyBtnStatus();
}

void LeaderboardItem::CompareBtnClicked() {
    MenuManager::NavigateTo(Menus::Statistics, social::StatisticsArgs(DbId()));
}

void LeaderboardItem::OnJoinGameBtnClicked() {
    // The buddy is fetched anew to get the current room. If the buddy has gone since the button
    // appeared, nothing is sent.
    if (const TesselBuddyPtr buddy = GameManager::Account()->GetBuddy(DbId()))
        JoinFriendGameRequest(buddy->GameRoomId()).Send();
}

void LeaderboardItem::OnChallengeBtnClicked() {
    // Disabled before the request goes out, so that a second click can't send another challenge.
    SetCanChallenge(false);
    SendPushNotificatonRequest(SendPushNotificatonRequest::CAUSES::CHALLENGE_SEND, DbId()).Send();
}

void LeaderboardItem::OnIAP_BtnClicked() {
    MenuManager::NavigateTo(Menus::Store, store::StoreMenu::Args(STORE_PATHS::LEADERBOARD));
}

}  // namespace tessel::lobby
