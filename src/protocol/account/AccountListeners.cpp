// How the account follows the hub. Wherever screens listen too, it puts itself first.

#include "app/GameManager.h"
#include "app/timers/Timer.h"
#include "net/ClientEvents.h"
#include "net/EngineSmartFoxManager.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/buddies/BuddyRequests.h"
#include "protocol/buddies/TesselBuddy.h"
#include "protocol/chat/InformerMessages.h"
#include "protocol/invitations/InvitationMessages.h"
#include "protocol/rewards/RewardDetails.h"
#include "table/screen/GameHUD.h"

namespace tessel {
namespace {

// No table counts as no running game.
bool IsGameRunning() {
    const GameHUD* table = GameManager::GameHud();
    return table && table->CurrentGameStatus() == GAME_STATES::IN_GAME;
}

}  // namespace

void AccountViewModel::ActivateListeners() {
    // The owner handed to each subscription made here and in the three ListenTo methods, which
    // read it as a raw pointer, so it has to exist before they are called. A second call puts a
    // new owner in place of the old one.
    listening = std::make_unique<Tracked>();
    SFSObserver& hub = SFSObserver::Instance();
    hub.OnUserVariablesUpdate.AddListenerToFirst(
        listening.get(), [this](const UserVariableUpdateViewModel& update) { OnUserVariablesUpdate(update); });
    hub.OnPermissionGranted.AddListener(listening.get(), [this](const PermissionGrantedViewModel& granted) {
        permissions->SetEmail(granted.emailGranted);
    });
    ListenToRewards();
    ListenToTables();
    ListenToSocial();
}

void AccountViewModel::ListenToRewards() {
    SFSObserver& hub = SFSObserver::Instance();
    Tracked* owner = listening.get();
    hub.OnSetBonus.AddListenerToFirst(owner, [this](const AddictionCounterResponse& bonus) { OnSetBonus(bonus); });
    // Stays true from the request until OnSetBonus has taken the answer.
    hub.OnGetBonusRequest.AddListenerToFirst(owner, [this] { isAddictionCounterInProgress = true; });
    hub.OnAddNewReward.AddListenerToFirst(owner, [this](const RewardPtr& reward) { OnAddNewReward(reward); });
    hub.OnClaimRewardResult.AddListenerToFirst(
        owner, [this](const ClaimRewardResultResponse& result) { OnClaimRewardResult(result); });
    hub.OnClaimVideoSeries.AddListenerToFirst(owner, [this](const auto& series) { videoSeries = series; });
    hub.OnClaimLuckyChest.AddListenerToFirst(owner, [this](const auto& chest) { luckyChest = chest; });
}

void AccountViewModel::ListenToTables() {
    SFSObserver& hub = SFSObserver::Instance();
    Tracked* owner = listening.get();
    hub.OnSendDeleteKnockout.AddListenerToFirst(owner, [this] { isWaitingDeleteKnockout = true; });
    // A new game and a synced state both lead to a running timer; when both arrive, the second
    // changes nothing.
    hub.OnStartNewGame.AddListener(owner, [this] { StartBonusTimer(); });
    hub.OnSyncGameState.AddListener(owner, [this] { StartBonusTimer(); });
    hub.OnFinishGame.AddListenerToFirst(owner, [this] {
        addictionCounterTimer->Stop();
        recentPlayedPlayers = nullptr;
    });
    hub.OnUserExitRoom.AddListener(owner, [this](const UserEnterExitRoomViewModel& exit) {
        // Other players leaving do not touch this user's timer.
        if (exit.user->IsItMe()) addictionCounterTimer->Stop();
    });
}

void AccountViewModel::ListenToSocial() {
    SFSObserver& hub = SFSObserver::Instance();
    Tracked* owner = listening.get();
    // Holds the latest status for each id: a later request for the same player overwrites the
    // entry and does not erase it.
    hub.OnBlockUnblockUser.AddListenerToFirst(
        owner, [this](const BlockUnblockUserRequest& request) { blockedUsers[request.dbId] = request.status; });
    hub.OnMessageReport.AddListener(
        owner, [this](const MessageReportRequest& report) { reportedGlobalMessages.push_back(report.messageId); });
    hub.OnSetRecentPlayed.AddListenerToFirst(owner, [this](const auto& players) { recentPlayedPlayers = players; });

    hub.OnSetInvitedFriendReward.AddListenerToFirst(owner, [this](const auto& reward) {
        // Without an invitation model the reward is dropped, not kept for later.
        if (!fbInvitation) return;
        fbInvitation->fbInvitationReward = reward;
        // Copied out of the reward because OnSetInvitation updates this count alone, without a new
        // reward.
        fbInvitation->notClaimedInvitationCount = reward->notClaimedInvitationCount;
    });
    hub.OnSetInvitation.AddListenerToFirst(owner, [this](const SetInvitationResponse& answer) {
        if (fbInvitation) fbInvitation->notClaimedInvitationCount = answer.notClaimedInvitationCount;
    });

    const auto refreshBuddy = [this](const BuddyEventViewModel& change) { RefreshBuddy(change); };
    hub.OnBuddyListInit.AddListenerToFirst(owner, [this] { InitBuddyModel(); });
    hub.OnBuddyAdd.AddListenerToFirst(owner, [this](const BuddyEventViewModel& change) { OnBuddyAdd(change); });
    hub.OnBuddyRemove.AddListenerToFirst(owner, [this](const BuddyEventViewModel& change) { OnBuddyRemove(change); });
    hub.OnBuddyVariablesUpdate.AddListenerToFirst(owner, refreshBuddy);
    hub.OnBuddyOnlineStateChanged.AddListenerToFirst(owner, refreshBuddy);
}

void AccountViewModel::OnUserVariablesUpdate(const UserVariableUpdateViewModel& update) {
    if (!EngineSmartFoxManager::IsConnected() || !update.user->IsItMe()) return;
    // Runs once for each update of the user's own, whatever changed, and before the single
    // actions, so that they find the common data refreshed. If three variables changed and one has
    // an entry in userVariableActions, this runs once and then that one action; the other two are
    // skipped.
    UpdateCommonUserData();
    for (const QString& variable : update.changedVars) {
        const auto action = userVariableActions.find(variable);
        if (action != userVariableActions.end()) action->second();
    }
}

// Reached from several events within one game, so a timer that already runs is left alone.
void AccountViewModel::StartBonusTimer() {
    if (!addictionCounterTimer->IsRunning()) addictionCounterTimer->Start();
}

void AccountViewModel::OnSetBonus(const AddictionCounterResponse& bonus) {
    addictionCounterIndex = bonus.NextIndex();
    // The new time is in place before the timer may start below.
    SetAddictionCounterRemainingTime(bonus.TimeAsMs());
    // Outside a running game the index and time are only stored; OnStartNewGame or OnSyncGameState
    // starts the timer later.
    if (IsGameRunning() && IsMySelfPlayerOrDefault(false)) StartBonusTimer();
    isAddictionCounterInProgress = false;
}

// Every reward is tracked, so that a claim result can find it later; only level-up rewards are
// also told that they can show.
void AccountViewModel::OnAddNewReward(const RewardPtr& reward) {
    Track(reward);
    if (auto* levelUp = reward->DetailsAs<LevelUpRewardDetails>()) levelUp->SetCanShow(true);
}

// The list does not keep rewards alive. Each call clears out the expired entries and the reward's
// own earlier one, so that it stands in the list once, at the end: with A, an expired B and C
// held, tracking A leaves C, A.
void AccountViewModel::Track(const RewardPtr& reward) {
    std::erase_if(heldRewards, [&](const auto& held) { return held.expired() || held.lock() == reward; });
    heldRewards.push_back(reward);
}

void AccountViewModel::OnClaimRewardResult(const ClaimRewardResultResponse& result) {
    for (const auto& held : heldRewards) {
        // Locking keeps the reward alive while it is marked; one that has died gives null and is
        // passed over. Ids in the result that match no tracked reward have no effect.
        const RewardPtr reward = held.lock();
        if (reward && std::ranges::count(result.RewardIds(), reward->Id()) > 0) reward->SetIsClaimed(true);
    }
}

// A buddy whose id is already listed keeps its present object and is not replaced; later changes
// reach it through RefreshBuddy.
void AccountViewModel::OnBuddyAdd(const BuddyEventViewModel& change) {
    if (!GetBuddy(change.TesselBuddy()->DbId())) buddies.push_back(change.TesselBuddy());
}

void AccountViewModel::OnBuddyRemove(const BuddyEventViewModel& change) {
    // Compares the buddies, not the pointers, so the event may carry a different object for the
    // same buddy. Without a match the list stays as it was.
    std::erase_if(buddies, [&](const TesselBuddyPtr& buddy) { return *buddy == *change.TesselBuddy(); });
}

// Serves both variable changes and online state changes. It refreshes the buddy that GetBuddy
// finds and ignores one that is not listed, so only OnBuddyAdd and InitBuddyModel are left to
// bring in new ones here.
void AccountViewModel::RefreshBuddy(const BuddyEventViewModel& change) {
    if (change.IsItMe()) return;
    if (const TesselBuddyPtr buddy = GetBuddy(change.TesselBuddy()->DbId())) buddy->Refresh(change.Buddy());
}

}  // namespace tessel
