/*
 * Keeps the invitations that are still open, driven by events from the hub. Arrivals are added,
 * answers remove them, and a new game or a lost connection runs Clear. No timer is used here:
 * expired entries are dropped when the list is read through Challenges.
 */
#include "protocol/challenges/ChallengeReceiveManager.h"

#include "app/GameManager.h"
#include "net/SFSObserver.h"
#include "platform/system/Clock.h"
#include "protocol/challenges/ChallengeMessages.h"
#include "protocol/settings/FeatureSettings.h"
#include "protocol/settings/GameSettingsViewModel.h"

namespace tessel {
namespace {

ChallengeSettingsViewModel CurrentLimits() {
    const auto settings = GameManager::OnlineGameSettings();
    // Before the settings have arrived, parsing an empty object yields limits made of that
    // parser's own defaults.
    return settings ? settings->ChallengeSettings() : ParseAs<ChallengeSettingsViewModel>({});
}

}  // namespace

ChallengeReceiveManager::ChallengeReceiveManager() {
    SFSObserver& hub = SFSObserver::Instance();
    hub.OnAcceptChallenge.AddListener(this, &ChallengeReceiveManager::OnAcceptChallenge);
    hub.OnReceiveChallenge.AddListener(this, &ChallengeReceiveManager::OnReceiveChallenge);
    hub.OnStartNewGame.AddListener(this, &ChallengeReceiveManager::Clear);
    hub.OnRejectChallenge.AddListener(this, &ChallengeReceiveManager::OnRejectChallenge);
    hub.OnConnectionLost.AddListener(this, &ChallengeReceiveManager::Clear);
}

// The reference is to the live list, which a later event or another call may change, so copy it if
// it must last. Reading it can itself remove entries.
const std::vector<ChallengeReceiveManager::Challenge>& ChallengeReceiveManager::Challenges() {
    RemoveExpiredChallenges();
    return challenges;
}

std::vector<ChallengeReceiveManager::Challenge> ChallengeReceiveManager::ChallengesOfKind(bool isPrivate) {
    // This is a copy, so filtering it leaves the other kind in the stored list.
    std::vector<Challenge> ofKind = Challenges();
    std::erase_if(ofKind, [isPrivate](const Challenge& challenge) { return challenge->isPrivate != isPrivate; });
    return ofKind;
}

float ChallengeReceiveManager::PrivateChallengeLifeTime() const {
    return CurrentLimits().PrivateChallengeLifeTime();
}

float ChallengeReceiveManager::PublicChallengeLifeTime() const {
    return CurrentLimits().PublicChallengeLifeTime();
}

// An invitation received at second 100 with a lifetime of 30 expires at 130. The lifetime is
// looked up at each call, so changed settings also apply to invitations already held.
double ChallengeReceiveManager::GetExpiredTime(const ReceiveChallengeViewModel& challenge) const {
    return challenge.receiveTime + (challenge.isPrivate ? PrivateChallengeLifeTime() : PublicChallengeLifeTime());
}

void ChallengeReceiveManager::RemoveExpiredChallenges() {
    const double now = Clock::RealSeconds();
    // The limit itself counts as expired: at exactly 130 that invitation is gone.
    std::erase_if(challenges, [&](const Challenge& challenge) { return GetExpiredTime(*challenge) <= now; });
}

void ChallengeReceiveManager::RemoveChallengeByDbId(int dbId) {
    // Only the first match goes, and an unknown id changes nothing. If one player sent both a
    // private and a public invitation, the private one is removed, as it stands ahead.
    const auto found = std::ranges::find(challenges, dbId, &ReceiveChallengeViewModel::challengerDbId);
    if (found != challenges.end()) challenges.erase(found);
}

void ChallengeReceiveManager::OnReceiveChallenge(const Challenge& challenge) {
    // Private invitations stay ahead of public ones, newest first, while public ones keep their
    // order of arrival. Private A, public B, private C and public D end up as C, A, B, D.
    challenges.insert(challenge->isPrivate ? challenges.begin() : challenges.end(), challenge);
}

void ChallengeReceiveManager::OnAcceptChallenge(const AcceptChallengeRequest& request) {
    RemoveChallengeByDbId(request.receivedChallenge.challengerDbId);
}

void ChallengeReceiveManager::OnRejectChallenge(const RejectChallengeRequest& request) {
    RemoveChallengeByDbId(request.challengerDbId);
}

}  // namespace tessel
