/*
 * Ties a seat to a server user while it is active, and keeps the seat's flag and microphone in
 * step with that user through Bind.
 */
#include "table/seats/PlayerBase.h"

#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "social/challenges/ChallengeSend.h"
#include "social/voice/VoicePlayer.h"
#include "ui/navigation/MenuManager.h"

namespace tessel {

void PlayerBase::OnCreated() {
    if (challengeArgs) challengeArgs->challengeBtn->OnClick.AddListener(this, &PlayerBase::OnSendChallengeBtnClicked);
}

void PlayerBase::OnActivated() {
    listening.Add(SFSObserver::Instance().OnUserVariablesUpdate, this, &PlayerBase::OnUserVariablesUpdate);
}

void PlayerBase::OnDeactivated() {
    listening.Clear();
    // Virtual, so a derived seat clears its own profile here, after the subscriptions are gone.
    SetPlayerProp(nullptr);
}

void PlayerBase::Bind(const sfs::UserPtr& newUser) {
    user = newUser;
    SetHasUser(IsRealPlayer());
    // The cast gives null for a seat without a microphone, which is then skipped.
    if (auto* microphone = qobject_cast<social::VoicePlayer*>(voicePlayer)) microphone->SetIsSeatEmpty(!IsRealPlayer());
}

void PlayerBase::OnSendChallengeBtnClicked() {
    MenuManager::NavigateTo(Menus::ChallengeSend, social::ChallengeSend::Args(PlayerId()));
}

}  // namespace tessel
