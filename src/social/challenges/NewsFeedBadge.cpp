/*
 * Adds up the spectators in the room and the waiting public invitations, and rings the bell while
 * the sum is above zero. Hub events lead to one of the two counting methods, each of which sets
 * its own badge and then refreshes the total, so the total is read from the badges and not stored
 * here.
 */
#include "social/challenges/NewsFeedBadge.h"

#include "app/GameManager.h"
#include "net/ClientEvents.h"
#include "net/EngineSmartFoxManager.h"
#include "net/RoomParser.h"
#include "net/SFSObserver.h"
#include "platform/scene/widgets/Button.h"
#include "protocol/challenges/ChallengeReceiveManager.h"

namespace tessel::social {

void NewsFeedBadge::OnCreated() {
    if (bellButton) bellButton->OnClick.AddListener(this, &NewsFeedBadge::OnBellClicked);
}

void NewsFeedBadge::OnActivated() {
    SFSObserver& hub = SFSObserver::Instance();
    if (spectatorBadge->NotificationBox()) {
        listening.Add(hub.OnUserEnterRoom, this, &NewsFeedBadge::OnUserEnterExit);
        listening.Add(hub.OnUserExitRoom, this, &NewsFeedBadge::OnUserEnterExit);
        listening.Add(hub.OnSpectatorToPlayer, this, &NewsFeedBadge::UpdateSpectatorBadge);
        UpdateSpectatorBadge();
    } else {
        // A badge without a box is not subscribed, so its count is set to 0 to add nothing to the
        // total.
        spectatorBadge->SetCount(0);
    }
    if (challengeBadge->NotificationBox()) {
        listening.Add(hub.OnAcceptChallenge, this, &NewsFeedBadge::UpdateChallengeBadge);
        listening.Add(hub.OnReceiveChallenge, this, &NewsFeedBadge::UpdateChallengeBadge);
        listening.Add(hub.OnRejectChallenge, this, &NewsFeedBadge::UpdateChallengeBadge);
        UpdateChallengeBadge();
    } else {
        challengeBadge->SetCount(0);
    }
    // Needed for when neither badge has a box, since no counting method has then refreshed the
    // total.
    UpdateTotalBadgeCount();
}

void NewsFeedBadge::OnDeactivated() {
    if (!GameManager::IsApplicationQuit()) listening.Clear();
}

void NewsFeedBadge::OnUserEnterExit(const UserEnterExitRoomViewModel& change) {
    // The player's own coming and going is left out here.
    if (change.user && !change.user->IsItMe()) UpdateSpectatorBadge();
}

void NewsFeedBadge::UpdateSpectatorBadge() {
    const bool hasRoom = EngineSmartFoxManager::LastJoinedRoom() != nullptr;
    spectatorBadge->SetCount(hasRoom ? int(RoomParser::MyCurrentRoomSpectatorList().size()) : 0);
    UpdateTotalBadgeCount();
}

void NewsFeedBadge::UpdateChallengeBadge() {
    ChallengeReceiveManager* store = GameManager::ChallengeReceiver();
    challengeBadge->SetCount(store ? int(store->PublicChallenges().size()) : 0);
    UpdateTotalBadgeCount();
}

void NewsFeedBadge::UpdateTotalBadgeCount() {
    const int total = challengeBadge->Count() + spectatorBadge->Count();
    totalBadge->SetCount(total);
    const QString wanted = total <= 0 ? "StopState" : "BellState";
    // The trigger is fired only on a change: going from 2 to 3 while already in BellState does not
    // set "Play" again.
    if (!bellAnimator->IsInState(wanted)) bellAnimator->SetTrigger(total <= 0 ? "Stop" : "Play");
}

}  // namespace tessel::social
