/*
 * Turns what is known about a seat's voice into a mute and a picture. The bound participant, the
 * player's own choice, a block and the voice status meet in UpdateMute, which sets isAvailable,
 * applies it to the voice service and then redraws through UpdateIcon. Whatever changes one of
 * these inputs has to run UpdateMute afterwards.
 */
#include "social/voice/VoicePlayer.h"

#include "app/toasts/InGameNotification.h"
#include "net/SFSObserver.h"
#include "platform/system/Error.h"
#include "protocol/buddies/BuddyRequests.h"
#include "social/voice/TableVoiceController.h"
#include "social/voice/VivoxVoiceManager.h"
#include "table/seats/PlayerBase.h"

namespace tessel::social {

PlayerBase& VoicePlayer::Seat() {
    return *Require(Scene::FindInParents<PlayerBase>(this), "The seat around a microphone");
}

void VoicePlayer::OnCreated() {
    muteButton->OnClick.AddListener(this, &VoicePlayer::OnMuteBtnClicked);
}

// Also while voice is not possible: a spectator who sits down must still be able to close the microphone.
void VoicePlayer::OnActivated() {
    if (VivoxVoiceManager* voice = VivoxVoiceManager::Instance()) {
        listening.Add(voice->OnUserLoggedOutEvent, this, &VoicePlayer::RemoveParticipant);
        listening.Add(voice->OnStatusChange, this, &VoicePlayer::UpdateMute);
    }
    listening.Add(UserAppSettings::Instance().OnChange(USER_APP_SETTINGS::voiceChat), this,
                  &VoicePlayer::OnVoiceSetting);
    listening.Add(SFSObserver::Instance().OnBlockUnblockUser, this, &VoicePlayer::OnBlockUnblockUser);
    // Each activation starts unmuted, whatever was chosen before, and draws the icon.
    SetIsMuted(false);
}

void VoicePlayer::OnDeactivated() {
    // The speech listener sits on the participant and not in `listening`, so Clear alone would
    // leave it attached.
    RemoveParticipant();
    listening.Clear();
}

void VoicePlayer::SetIsSeatEmpty(bool isEmpty) {
    isSeatEmpty = isEmpty;
    UpdateIcon();
}

// Needs a non-null participant. Call RemoveParticipant before binding another, since the listener
// on the former one is not taken off here.
void VoicePlayer::SetupParticipant(const VoiceParticipantPtr& joined, int userDbId, bool isBlocked) {
    participant = joined;
    dbId = userDbId;
    isBlockedUser = isBlocked;
    participant->OnSpeechDetected.AddListener(this, &VoicePlayer::UpdateMute);
    UpdateMute();
}

void VoicePlayer::RemoveParticipant() {
    if (participant) participant->OnSpeechDetected.RemoveListener(this, &VoicePlayer::UpdateMute);
    participant.reset();
    dbId = 0;
    isBlockedUser = false;
    SetIsMuted(false);
}

void VoicePlayer::SetIsMuted(bool value) {
    opening.Stop();
    isMuted = value;
    UpdateMute();
}

void VoicePlayer::UpdateMute() {
    SetIsAvailable(participant && !isMuted && !isBlockedUser &&
                   VivoxVoiceManager::Status() == VOICE_CHAT_STATUS::READY);
    // The own seat closes the microphone, another seat just silences that participant locally. If
    // the status leaves READY, both are muted while isMuted stays false, so they open again once
    // READY returns.
    if (participant && participant->IsSelf) {
        IVoiceService::Instance().SetInputMuted(!isAvailable);
    } else if (participant && participant->InAudio) {
        participant->LocalMute = !isAvailable;
    }
    UpdateIcon();
}

void VoicePlayer::UpdateIcon() {
    // Shown from MIC_PERMISSION_NOT_GRANTED (6) upwards, where a tap can still help; hidden for
    // MUTED (3), for example.
    muteButton->SetActive(!isSeatEmpty && VivoxVoiceManager::Status() > VOICE_CHAT_STATUS::SPECTATOR_DISABLED);
    // isAvailable implies a participant, which is why there is no null check; after a reset of the
    // participant UpdateMute must run before this.
    SetIsSpeaking(isAvailable && participant->SpeechDetected);
    const PlayerBase::UIMicSpriteConfigs looks = Seat().MicSprites();
    microphoneImg->SetSprite(isSpeaking    ? looks.micSpeakingSprite
                             : isAvailable ? looks.micNotSpeakingSprite
                                           : looks.micMutedSprite);
}

void VoicePlayer::ChangeMute(bool isMute) {
    // Muting takes effect at once, opening after half a second. isMuted stays true meanwhile, so
    // another tap restarts the wait instead of muting.
    if (isMute || !IsActiveInScene()) return SetIsMuted(isMute);
    opening.Stop();
    opening = StartCoroutine(OpenMute());
}

Routine VoicePlayer::OpenMute() {
    co_await WaitRealSeconds(0.5);
    SetIsMuted(false);
}

void VoicePlayer::OnMuteBtnClicked() {
    // Obstacles of the whole table are answered first, then a block of this user, and only then
    // the mute is switched.
    if (TableVoiceController::AnyState("player_" + QString::number(Seat().PlayerId()))) return;
    if (isBlockedUser) return InGameNotification::AddWithLocalizationUnique("VOICE_CHAT.BLOCKED_USER");
    participant ? ChangeMute(!isMuted) : ExplainSilence();
}

void VoicePlayer::ExplainSilence() {
    // In the order of VoiceLoginState.
    constexpr std::array keys{"VOICE_CHAT.FAILED_LOGIN", "VOICE_CHAT.EMPTY_SEAT", "VOICE_CHAT.WAIT_LOGIN"};
    const auto state = size_t(VivoxVoiceManager::LoginState());
    // A state beyond the three keys gives no toast.
    if (state < keys.size()) InGameNotification::AddWithLocalizationUnique(keys[state]);
}

void VoicePlayer::OnVoiceSetting(USER_APP_SETTINGS, bool isOn, const QString&) {
    // The setting moves the mute of the own seat only; other seats just check the status again.
    participant && participant->IsSelf ? ChangeMute(!isOn) : UpdateMute();
}

void VoicePlayer::OnBlockUnblockUser(const BlockUnblockUserRequest& request) {
    if (!participant || request.dbId != dbId) return;
    isBlockedUser = int(request.status) != 0;
    UpdateMute();
}

}  // namespace tessel::social
