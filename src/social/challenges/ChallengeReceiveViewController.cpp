/*
 * Chooses which stored invitation comes up next and on which card. An arrival or a departure is
 * announced through OnChallengeUpdated, and TryToShow then decides whether a card may open. The
 * isShow flag keeps a second card from opening over the first, and two counters limit how many of
 * each kind a visit brings.
 */
#include "social/challenges/ChallengeReceiveViewController.h"

#include "app/GameManager.h"
#include "app/settings/UserAppSettings.h"
#include "net/SFSObserver.h"
#include "protocol/challenges/ChallengeReceiveManager.h"
#include "protocol/settings/FeatureSettings.h"
#include "protocol/settings/GameSettingsViewModel.h"

namespace tessel::social {

void ChallengeReceiveViewController::OnActivated() {
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(hub.OnReceiveChallenge, this, &ChallengeReceiveViewController::OnChallengeReceived);
    listening.Add(hub.OnRejectChallenge, this, &ChallengeReceiveViewController::OnChallengeGone);
    listening.Add(hub.OnGameRoomClosed, this, &ChallengeReceiveViewController::OnChallengeGone);
    // The limits hold per activation, so both counters start again here.
    privateChallengeShowCount = publicChallengeShowCount = 0;
    // Hiding at once also stops the card's timer and drops a challenge left from an earlier visit.
    privateChallenge->Hide(true);
    publicChallenge->Hide(true);
    isShow = false;
}

void ChallengeReceiveViewController::OnChallengeGone() {
    // Cleared before the event, so a listener that calls TryToShow at once isn't refused.
    isShow = false;
    OnChallengeUpdated.Execute();
}

bool ChallengeReceiveViewController::TryToShow() {
    if (isShow || !GameManager::UserAppSettings().Challenge()) return false;
    ChallengeReceiveManager* store = GameManager::ChallengeReceiver();
    const auto settings = GameManager::OnlineGameSettings();
    // Without the store or the settings there is nothing to offer or no limit to go by, so no card
    // opens.
    if (!store || !settings) return false;
    const ChallengeSettingsViewModel& limits = settings->ChallengeSettings();

    const std::vector<Challenge> privates = store->PrivateChallenges();
    // With a limit of 2, cards open at counts 0 and 1. At 2 the private ones are passed over and
    // the public ones get their turn.
    if (!privates.empty() && privateChallengeShowCount < limits.PrivateChallengeLimit()) {
        Show(privates.front(), privateChallenge, limits.PrivateChallengeOnScreenTime(), privateChallengeShowCount);
        return true;
    }
    const std::vector<Challenge> publics = store->PublicChallenges();
    if (!publics.empty() && publicChallengeShowCount < limits.PublicChallengeLimit()) {
        Show(publics.front(), publicChallenge, limits.PublicChallengeOnScreenTime(), publicChallengeShowCount);
        return true;
    }
    return false;
}

// The counter comes by reference, so one method raises whichever count belongs to the card's kind.
void ChallengeReceiveViewController::Show(const Challenge& challenge, BaseOfChallengeReceiveItem* item,
                                          float showDuration, int& showCount) {
    item->Show(showDuration, challenge);
    isShow = true;
    ++showCount;
}

}  // namespace tessel::social
