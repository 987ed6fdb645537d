#include "platform/services/VoiceService.h"

namespace tessel {

using enum VoiceLoginState;

IVoiceService& IVoiceService::LocalProvider() {
    return Local<LocalVoiceService>();
}

void LocalVoiceService::SetState(VoiceLoginState value) {
    if (std::exchange(state, value) != value) OnStateChanged.Execute(value);
}

void LocalVoiceService::BeginLogin(const QString& server, const Identity& account, Done done) {
    ownAccount = account.name;
    SetState(LoggingIn);
    AnswerLater([this, done, error = Record("BeginLogin", account.name)] {
        if (state != LoggingIn) return;
        SetState(error.isEmpty() ? LoggedIn : LoggedOut);
        done(error);
    });
}

void LocalVoiceService::Logout() {
    Record("Logout");
    SetState(LoggingOut);
    AnswerLater([this] { SetState(LoggedOut); });
}

void LocalVoiceService::BeginConnect(const Identity& channel, const Connection& connection, Done done) {
    rosters.insert(channel.name, {});
    AnswerLater([this, done, name = channel.name, error = Record("BeginConnect", channel.name)] {
        if (!error.isEmpty()) rosters.remove(name);
        if (rosters.contains(name)) Admit(name, ownAccount);
        done(error);
    });
}

void LocalVoiceService::Disconnect(const QString& channel) {
    Record("Disconnect", channel);
    for (const VoiceParticipantPtr& participant : rosters.take(channel)) OnParticipantRemoved.Execute(participant);
}

void LocalVoiceService::AdjustVolume(Devices devices, int adjustment) {
    Record(devices == Devices::Input ? "InputVolume" : "OutputVolume", QString::number(adjustment));
}

VoiceParticipantPtr LocalVoiceService::Admit(const QString& channel, const QString& account) {
    auto participant = std::make_shared<VoiceParticipant>();
    participant->Account = account;
    participant->Channel = channel;
    participant->IsSelf = account == ownAccount;
    rosters[channel].push_back(participant);
    OnParticipantAdded.Execute(participant);
    return participant;
}

void LocalVoiceService::Dismiss(const VoiceParticipantPtr& participant) {
    if (participant->IsSelf) return Disconnect(participant->Channel);
    std::erase(rosters[participant->Channel], participant);
    OnParticipantRemoved.Execute(participant);
}

void LocalVoiceService::SetSpeaking(VoiceParticipant& participant, bool isSpeaking) {
    participant.SpeechDetected = isSpeaking;
    participant.OnSpeechDetected.Execute();
}

}  // namespace tessel
