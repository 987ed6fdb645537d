#pragma once

#include "app/bridge/INativeUtils.h"
#include "app/settings/UserAppSettings.h"
#include "platform/scene/SceneNode.h"
#include "platform/scene/SingletonComponent.h"
#include "platform/services/VoiceService.h"

namespace tessel {
class RoomGroupSubscriptionViewModel;
class SpectatorToPlayerViewModel;
class UserVariableUpdateViewModel;
}  // namespace tessel

namespace tessel::social {

/// Above SPECTATOR_DISABLED the player sits at a table whose voice is possible in principle.
NAMED_ENUM(VOICE_CHAT_STATUS, DEACTIVED = 0, NEED_JOIN_ROOM = 1, CLOSED_FOR_CURRENT_ROOM = 2, MUTED = 3,
           GUEST_DISABLED = 4, SPECTATOR_DISABLED = 5, MIC_PERMISSION_NOT_GRANTED = 6, SETTINGS_DISABLED = 7,
           LOCKED_FOR_CHEAT = 8, CHEAT_KILLER_ON_MATCHING = 9, READY = 10);

/// Decides whether voice is possible, signs in to the voice service and keeps the player in the room's channel.
class VivoxVoiceManager : public SceneNode, public SingletonComponent<VivoxVoiceManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class ChatCapability { TextOnly, AudioOnly, TextAndAudio };

    static VOICE_CHAT_STATUS Status();
    static VoiceLoginState LoginState() { return IVoiceService::Instance().State(); }
    /// Everyone in the channels that the player is in.
    static std::vector<VoiceParticipantPtr> GetParticipants();
    /// Those of one channel, or none when the player is not in it.
    static std::vector<VoiceParticipantPtr> GetParticipants(const QString& channelName);
    static int ParticipantCount() { return int(GetParticipants().size()); }
    /// The channels joined or being joined.
    static QStringList ActiveChannels() { return IVoiceService::Instance().Channels(); }
    /// Refreshes the device list, then sets its volume.
    static void AdjustVolume(IVoiceService::Devices devices, int value) {
        IVoiceService::Instance().AdjustVolume(devices, value);
    }

    /// Signs in first if need be. Does nothing unless the status is READY.
    void TryToJoinRoom();
    void JoinChannel(const QString& channelName, ChatCapability chatCapability, bool switchTransmission);
    void DisconnectAllChannels();
    void Logout();

    Event<VoiceParticipantPtr> OnParticipantAddedEvent;
    Event<VoiceParticipantPtr> OnParticipantRemovedEvent;
    Event<> OnUserLoggedInEvent;
    Event<> OnUserLoggedOutEvent;
    /// Something happened that may have changed Status.
    Event<> OnStatusChange;

protected:
    void OnStarted() override;
    void OnAppPause(bool isPaused) override;
    void OnAppQuit() override;

private:
    void Login();
    void OnLoginFailed(const QString& error);
    void OnLoginStateChanged(VoiceLoginState state);
    void OnLoggedIn();
    void JoinChannelByRoom();
    void SetDelayedLogin(bool isWanted);
    Routine LoginWithDelay();
    void OnParticipantRemoved(const VoiceParticipantPtr& participant);

    void RaiseStatusChange() { OnStatusChange.Execute(); }
    void OnTableChange();
    void OnJoinRoom();
    void OnSpectatorToPlayer(const SpectatorToPlayerViewModel& change);
    void OnRoomGroupSubscribe(const RoomGroupSubscriptionViewModel& subscription);
    void OnUserVariablesUpdate(const UserVariableUpdateViewModel& update);
    void OnConnectionLost();
    void OnVoiceSetting(USER_APP_SETTINGS setting, bool isOn, const QString& place);
    void OnPermissionUpdate(MICROPHONE_PERMISSION_RESULT result);

    int _retryCount = 0;
};

}  // namespace tessel::social
