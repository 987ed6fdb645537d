#pragma once

#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Label.h"
#include "protocol/challenges/ChallengeMessages.h"
#include "ui/pictures/Photo.h"

namespace tessel::social {

/// A public invitation in the list of them: shown as the card shows it, and answered the same way.
class ChallengeReceiveRow : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, userName);
    SCENE_REF(Label, gameType);
    SCENE_REF(Label, rewardAmount);
    SCENE_REF(Label, level);
    SCENE_REF(Photo, photo);
    SCENE_REF(Button, acceptButton);
    SCENE_REF(Button, rejectButton);

public:
    using Challenge = std::shared_ptr<ReceiveChallengeViewModel>;

    void SetChallenge(const Challenge& shown);
    const Challenge& ShownChallenge() const { return challenge; }

protected:
    void OnCreated() override;

private:
    void OnAcceptClicked();
    void OnRejectClicked();

    Challenge challenge;
};

}  // namespace tessel::social
