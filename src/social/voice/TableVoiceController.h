#pragma once

#include "platform/scene/widgets/Button.h"
#include "platform/services/VoiceService.h"

namespace tessel {
class IPlayer;
}

namespace tessel::social {

/// The table's voice switch. It also hands each participant of the channel to the seat of that user.
class TableVoiceController : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    /// An IPlayerManager. Unless given, the card table's.
    SCENE_OPTIONAL(QObject, voicePlayerManager);
    SCENE_REF(Button, voiceChatParent);
    SCENE_REF(QQuickItem, loadingObj);
    SCENE_STATE(bool, isChatOn, SetIsChatOn, false);

public:
    /// Answers a tap that the status blocks, with a toast or by lifting the block. Returns whether it did.
    static bool AnyState(const QString& place);

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override { listening.Clear(); }
    void OnAppPause(bool) override { UpdateState(); }

private:
    void UpdateState();
    void ShowOneTimeNotification(const QString& key);
    void OnVoiceSettingBtnClicked();
    IPlayer* SeatOf(const VoiceParticipant& participant) const;
    /// Binds a participant who joined to the seat of the same user, or lets one who left go.
    void UpdateParticipantRoster(const VoiceParticipantPtr& participant, bool isAdded);
    void OnParticipantAdded(const VoiceParticipantPtr& participant) { UpdateParticipantRoster(participant, true); }
    void OnParticipantRemoved(const VoiceParticipantPtr& participant) { UpdateParticipantRoster(participant, false); }

    QStringList showedNotifications;
    Subscriptions listening;
};

}  // namespace tessel::social
