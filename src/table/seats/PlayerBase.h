#pragma once

#include "platform/scene/widgets/Label.h"
#include "table/seats/IPlayer.h"
#include "ui/pictures/Photo.h"

namespace tessel {

/// The invitation that an empty seat can show.
class ChallengeArgs : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Button, challengeBtn);
    SCENE_LIST(Label, infoTexts);
};

/// A seat that shows a server user, at a table or a horse race.
class PlayerBase : public SceneNode, public IPlayer {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// The looks of the seat's microphone.
    struct UIMicSpriteConfigs {
        Sprite micMutedSprite = "icons/mic_off";
        Sprite micNotSpeakingSprite = "icons/mic";
        Sprite micSpeakingSprite = "icons/sound";
    };

    SCENE_REF(tessel::Photo, playerPhoto);
    SCENE_OPTIONAL(ChallengeArgs, challengeArgs);
    /// A social::VoicePlayer.
    SCENE_OPTIONAL(SceneNode, voicePlayer);
    /// The seat's speech bubble, a social::PublicChatItem.
    SCENE_OPTIONAL(SceneNode, publicChatItem);

    /// The seat's number in the game, from 1.
    int PlayerId() const { return playerId; }
    void SetPlayerId(int value) { playerId = value; }
    bool IsRealPlayer() const { return user != nullptr; }
    tessel::Photo* Photo() const { return playerPhoto; }

    sfs::UserPtr PlayerProp() const override { return user; }
    void SetPlayerProp(const sfs::UserPtr&) override {}
    SceneNode* VoicePlayer() const override { return voicePlayer; }
    virtual UIMicSpriteConfigs MicSprites() const { return {}; }

    void OnSendChallengeBtnClicked();

protected:
    /// Hears of every user in the room.
    virtual void OnUserVariablesUpdate(const UserVariableUpdateViewModel& e) = 0;
    void Bind(const sfs::UserPtr& newUser);

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

    sfs::UserPtr user;
    /// Cleared on deactivation.
    Subscriptions listening;

private:
    SCENE_STATE(bool, hasUser, SetHasUser, false);
    int playerId = 0;
};

}  // namespace tessel
