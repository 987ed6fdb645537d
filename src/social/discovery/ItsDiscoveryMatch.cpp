/*
 * Shows both players of a match with a sound, and leads on to the other player's mini profile. The
 * match is held only between show and hide, and the buttons do nothing without it.
 */
#include "social/discovery/ItsDiscoveryMatch.h"

#include "app/audio/AudioManager.h"
#include "social/mini_profile/MiniProfile.h"

namespace tessel::social {

void ItsDiscoveryMatch::OnCreated() {
    messageBtn->OnClick.AddListener(this, &ItsDiscoveryMatch::OnMessageBtnClicked);
    profileBtn->OnClick.AddListener(this, &ItsDiscoveryMatch::OnProfileBtnClicked);
}

void ItsDiscoveryMatch::OnAfterShow(Callback onComplete, const std::any& param) {
    match = RequireParam<std::shared_ptr<DiscoveryMatchViewModel>>(param, " param is not DiscoveryMatchViewModel");
    AudioManager::Play(SOUNDS::DISCOVERY_MATCH);
    myPhoto->SetMyPhoto();
    otherPhoto->SetArgs(match->profilePhoto, std::nullopt, {}, "Badge");
    BaseOfMenu::OnAfterShow(std::move(onComplete), param);
}

void ItsDiscoveryMatch::OnAfterHide(Callback onComplete) {
    AudioManager::Stop(SOUNDS::DISCOVERY_MATCH);
    match.reset();
    BaseOfMenu::OnAfterHide(std::move(onComplete));
}

void ItsDiscoveryMatch::OnMessageBtnClicked() {
    if (!match) return;
    // Copied before leaving, because hiding the menu resets the match. The profile opens after the
    // return, so that it is not the menu being closed.
    const int dbId = match->dbId;
    ReturnPreviousMenu();
    MiniProfile::Open(dbId, MiniProfile::TABS::MESSAGE);
}

void ItsDiscoveryMatch::OnProfileBtnClicked() {
    if (!match) return;
    const int dbId = match->dbId;
    ReturnPreviousMenu();
    MiniProfile::Open(dbId, MiniProfile::TABS::INFO);
}

}  // namespace tessel::social
