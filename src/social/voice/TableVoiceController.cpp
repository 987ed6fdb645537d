/*
 * Ties the table's voice button and the seats' microphones to the state of the voice service. Each
 * event from the service, and the activation itself, leads to UpdateState, which redraws the
 * button and matches the participants to the seats again. A click goes through AnyState first,
 * which deals with whatever stands in the way of talking; only when nothing does can the click
 * switch voice off.
 */
#include "social/voice/TableVoiceController.h"

#include "app/GameManager.h"
#include "app/bridge/NativeUtilsFactory.h"
#include "app/toasts/InGameNotification.h"
#include "net/UserParser.h"
#include "protocol/account/AccountViewModel.h"
#include "social/voice/VivoxVoiceManager.h"
#include "social/voice/VoicePlayer.h"
#include "table/game/GamePlayControl.h"

namespace tessel::social {
namespace {

using enum VOICE_CHAT_STATUS;

// Names the message for a status that the player cannot change by a click; null means that there
// is no such refusal.
const char* RefusalKey(VOICE_CHAT_STATUS status) {
    switch (status) {
        case CLOSED_FOR_CURRENT_ROOM: return "VOICE_CHAT.KNOCKOUT_CANT_BE_ACTIVE_INFO";
        case MUTED: return "VOICE_CHAT.MUTED";
        case GUEST_DISABLED: return "VOICE_CHAT.GUEST_DISABLED";
        case SPECTATOR_DISABLED: return "VOICE_CHAT.SPECTATOR_CANT_BE_ACTIVE_INFO";
        case LOCKED_FOR_CHEAT: return "VOICE_CHAT.LOCKED_FOR_CHEAT";
        case CHEAT_KILLER_ON_MATCHING: return "VOICE_CHAT.CHEAT_KILLER";
        default: return nullptr;
    }
}

void SetVoiceSetting(bool isOn, const QString& place) {
    UserAppSettings::Instance().SetAppSettings(USER_APP_SETTINGS::voiceChat, isOn, true, place);
}

VoicePlayer* MicrophoneOf(const IPlayer* seat) {
    return seat ? qobject_cast<VoicePlayer*>(seat->VoicePlayer()) : nullptr;
}

}  // namespace

// Returns true when the status called for a response and got one: a notice, a request for the
// microphone, or the setting switched on. False means that nothing here stood in the way, which is
// not yet the same as READY.
bool TableVoiceController::AnyState(const QString& place) {
    const VOICE_CHAT_STATUS status = VivoxVoiceManager::Status();
    if (const char* key = RefusalKey(status)) {
        InGameNotification::AddWithLocalizationUnique(key);
    } else if (status == MIC_PERMISSION_NOT_GRANTED) {
        NativeUtilsFactory::RequestMicrophonePermission();
    } else if (status == SETTINGS_DISABLED) {
        SetVoiceSetting(true, place);
    } else {
        return false;
    }
    return true;
}

void TableVoiceController::OnCreated() {
    voiceChatParent->OnClick.AddListener(this, &TableVoiceController::OnVoiceSettingBtnClicked);
}

void TableVoiceController::OnActivated() {
    if (VivoxVoiceManager* voice = VivoxVoiceManager::Instance()) {
        listening.Add(voice->OnParticipantAddedEvent, this, &TableVoiceController::OnParticipantAdded);
        listening.Add(voice->OnParticipantRemovedEvent, this, &TableVoiceController::OnParticipantRemoved);
        listening.Add(voice->OnUserLoggedInEvent, this, &TableVoiceController::UpdateState);
        listening.Add(voice->OnStatusChange, this, &TableVoiceController::UpdateState);
    }
    // Events tell only of what comes later, so the present status and the participants already in
    // the channel are taken up here.
    UpdateState();
}

void TableVoiceController::UpdateState() {
    const VOICE_CHAT_STATUS status = VivoxVoiceManager::Status();
    // This relies on the order of the enum: each status up to and including NEED_JOIN_ROOM hides
    // the button.
    voiceChatParent->SetActive(status > NEED_JOIN_ROOM);
    SetIsChatOn(status == READY);
    // READY does not mean logged in, so the loading sign fills the gap; OnUserLoggedInEvent brings
    // the control back here to take it away.
    Scene::SetActive(loadingObj, status == READY && VivoxVoiceManager::LoginState() != VoiceLoginState::LoggedIn);
    if (status == LOCKED_FOR_CHEAT || status == CHEAT_KILLER_ON_MATCHING) ShowOneTimeNotification(RefusalKey(status));
    // The seats are dealt anew when a game starts, while the channel stays.
    for (const VoiceParticipantPtr& participant : VivoxVoiceManager::GetParticipants())
        UpdateParticipantRoster(participant, true);
}

void TableVoiceController::ShowOneTimeNotification(const QString& key) {
    // Before the login the key is not recorded, so the notice can still appear at a later update.
    // Once shown, a key is not shown again by this controller, though UpdateState runs many times.
    if (VivoxVoiceManager::LoginState() != VoiceLoginState::LoggedIn || showedNotifications.contains(key)) return;
    showedNotifications.append(key);
    InGameNotification::AddWithLocalizationUnique(key);
}

void TableVoiceController::OnVoiceSettingBtnClicked() {
    const QString place = "header_btn";
    // AnyState must come first. With SETTINGS_DISABLED it switches voice on and returns true,
    // which ends the test; otherwise a status that had just become READY would switch voice off
    // again in the same click.
    if (!AnyState(place) && VivoxVoiceManager::Status() == READY) SetVoiceSetting(false, place);
}

IPlayer* TableVoiceController::SeatOf(const VoiceParticipant& participant) const {
    // A manager set on this node goes before the card table's own seats; with neither, the loop
    // has nothing to visit and the result is null.
    auto* seats =
        voicePlayerManager ? dynamic_cast<IPlayerManager*>(voicePlayerManager) : GameManager::GamePlayControl();
    for (IPlayer* seat : seats ? seats->Players() : QList<IPlayer*>()) {
        const VoicePlayer* microphone = MicrophoneOf(seat);
        if (!microphone) continue;
        const bool isItsUser = seat->PlayerProp() && seat->PlayerProp()->Name() == participant.Account;
        // The second test finds a seat by the participant its microphone already holds, so a
        // removal still reaches it when the user has left the seat.
        if (isItsUser || (microphone->Participant() && microphone->Participant()->Account == participant.Account))
            return seat;
    }
    return nullptr;
}

void TableVoiceController::UpdateParticipantRoster(const VoiceParticipantPtr& participant, bool isAdded) {
    const IPlayer* seat = SeatOf(*participant);
    if (!isAdded) {
        // A removal needs only the microphone, so it is done before the checks of account and
        // user, which may be gone by then.
        if (VoicePlayer* microphone = MicrophoneOf(seat)) microphone->RemoveParticipant();
        return;
    }
    const auto account = GameManager::Account();
    if (!seat || !seat->PlayerProp() || !account) return;
    const int dbId = UserParser(seat->PlayerProp()).DbId();
    const auto block = account->BlockedUsers().find(dbId);
    // An entry in the list is not enough: its value must be above 0, so a user listed with 0 is
    // not blocked. The player's own participant never counts as blocked.
    const bool isBlocked = !participant->IsSelf && block != account->BlockedUsers().end() && int(block->second) > 0;
    // SeatOf returns only seats with a microphone, so no null check is needed. The comparison
    // keeps the repeated calls from UpdateState from setting up the same participant again.
    if (MicrophoneOf(seat)->Participant() != participant)
        MicrophoneOf(seat)->SetupParticipant(participant, dbId, isBlocked);
}

}  // namespace tessel::social
