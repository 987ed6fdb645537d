/*
 * Shows the public invitations held by the challenge receiver and keeps the list in step with hub
 * events while it is open. The invitations are read afresh from that store at each ask, and what
 * is cached here is the rows made for them. An arrival refreshes the list, while an accepted or
 * rejected challenge takes its row out. The state is then worked out again from the player's
 * setting and the number left.
 */
#include "social/challenges/ChallengeReceivePopover.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "app/settings/UserAppSettings.h"
#include "net/SFSObserver.h"
#include "platform/scene/Templates.h"
#include "protocol/challenges/ChallengeReceiveManager.h"

namespace tessel::social {

void ChallengeReceivePopover::OnCreated() {
    BaseOfPopover::OnCreated();
    performedItemList->SetHandler(this);
    activateSettingsBtn->OnClick.AddListener(this, &ChallengeReceivePopover::OnActiviteSettingsClicked);
}

void ChallengeReceivePopover::OnShow() {
    AudioManager::Play(SOUNDS::CHALLENGE);
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(hub.OnAcceptChallenge, this, &ChallengeReceivePopover::OnAccept);
    listening.Add(hub.OnReceiveChallenge, this, &ChallengeReceivePopover::OnReceiveChallenge);
    listening.Add(hub.OnRejectChallenge, this, &ChallengeReceivePopover::OnReject);
    listening.Add(GameManager::UserAppSettings().OnChange(USER_APP_SETTINGS::showChallengeRequests), this,
                  &ChallengeReceivePopover::UpdateState);
    // Rows belong to one opening, so the cache starts empty before the list asks for new ones.
    items.clear();
    UpdateState();
    StartCoroutine(FillSoon());
}

Routine ChallengeReceivePopover::FillSoon() {
    // The list readies itself after its parent.
    co_await NextFrame();
    performedItemList->Refresh();
}

void ChallengeReceivePopover::OnHide() {
    // On quit the audio and the list may already be gone, so nothing is undone.
    if (GameManager::IsApplicationQuit()) return;
    AudioManager::Stop(SOUNDS::CHALLENGE);
    listening.Clear();
    items.clear();
    performedItemList->Clear();
}

std::vector<ChallengeReceivePopover::Challenge> ChallengeReceivePopover::PublicChallenges() const {
    ChallengeReceiveManager* store = GameManager::ChallengeReceiver();
    // Without a store the list counts as empty, so callers need no null check.
    return store ? store->PublicChallenges() : std::vector<Challenge>{};
}

void ChallengeReceivePopover::UpdateState() {
    using enum UI_STATES;
    // The setting comes before the count: with challenges switched off, the prompt shows even if
    // three invitations wait.
    if (!GameManager::UserAppSettings().Challenge()) return uiUpdater->SetForceState(ACTIVE_SETTINGS);
    uiUpdater->SetForceState(ItemCount() > 0 ? READY : NO_CHALLENGE);
}

int ChallengeReceivePopover::ItemCount() const {
    return int(PublicChallenges().size());
}

QQuickItem* ChallengeReceivePopover::GetItem(int index) {
    const std::vector<Challenge> challenges = PublicChallenges();
    // The store may have changed since the list asked for the count, so the index is checked
    // against the list read now.
    if (index < 0 || index >= int(challenges.size())) return nullptr;
    // The key is the shared pointer, so identity counts, not content: two invitations with equal
    // fields get two rows.
    QPointer<ChallengeReceiveRow>& row = items[challenges[index]];
    if (!row) {
        row = Instantiate<ChallengeReceiveRow>(rowTemplate, performedItemList->Content());
        row->SetChallenge(challenges[index]);
    }
    return row;
}

void ChallengeReceivePopover::OnReceiveChallenge(const Challenge& challenge) {
    // Private invitations are not part of this list.
    if (challenge->isPrivate) return;
    UpdateState();
    performedItemList->Refresh();
}

// Searches the rows made so far and takes out the first one from this challenger. If there is
// none, the state is still refreshed.
void ChallengeReceivePopover::RemoveItemByDbId(int dbId) {
    for (auto entry = items.begin(); entry != items.end(); ++entry) {
        if (entry->first->challengerDbId != dbId) continue;
        if (entry->second) performedItemList->Remove(entry->second);
        items.erase(entry);
        // Erasing has made the iterator invalid, so the loop must end here.
        break;
    }
    UpdateState();
}

void ChallengeReceivePopover::OnActiviteSettingsClicked() {
    // The state isn't set here. It follows from the setting's change listener added in OnShow.
    GameManager::UserAppSettings().SetAppSettings(USER_APP_SETTINGS::showChallengeRequests, true, true, "none");
}

}  // namespace tessel::social
