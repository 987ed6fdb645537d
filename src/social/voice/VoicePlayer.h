#pragma once

#include "app/settings/UserAppSettings.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Picture.h"
#include "platform/services/VoiceService.h"

namespace tessel {
class BlockUnblockUserRequest;
class PlayerBase;
}  // namespace tessel

namespace tessel::social {

/// A seat's microphone: shows whether that player is heard or speaking, and mutes them on this device.
/// On the player's own seat it mutes the microphone. It stands inside its seat.
class VoicePlayer : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, muteButton);
    SCENE_REF(Picture, microphoneImg);
    SCENE_STATE(bool, isAvailable, SetIsAvailable, false);
    SCENE_STATE(bool, isSpeaking, SetIsSpeaking, false);

public:
    void SetIsSeatEmpty(bool isEmpty);
    const VoiceParticipantPtr& Participant() const { return participant; }
    void SetupParticipant(const VoiceParticipantPtr& joined, int userDbId, bool isBlocked);
    void RemoveParticipant();

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    PlayerBase& Seat();
    void SetIsMuted(bool value);
    void UpdateMute();
    void ChangeMute(bool isMute);
    Routine OpenMute();
    void UpdateIcon();
    void OnMuteBtnClicked();
    void ExplainSilence();
    void OnVoiceSetting(USER_APP_SETTINGS setting, bool isOn, const QString& place);
    void OnBlockUnblockUser(const BlockUnblockUserRequest& request);

    VoiceParticipantPtr participant;
    Subscriptions listening;
    RoutineHandle opening;
    int dbId = 0;
    /// The player wants this seat silent.
    bool isMuted = false;
    bool isBlockedUser = false;
    bool isSeatEmpty = true;
};

}  // namespace tessel::social
