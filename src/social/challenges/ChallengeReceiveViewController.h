#pragma once

#include "social/challenges/BaseOfChallengeReceiveItem.h"

namespace tessel::social {

/// Offers the stored invitations in the lobby, one card at a time: private ones first, a few of each kind per visit.
class ChallengeReceiveViewController : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(tessel::social::BaseOfChallengeReceiveItem, privateChallenge);
    SCENE_REF(tessel::social::BaseOfChallengeReceiveItem, publicChallenge);

public:
    using Challenge = BaseOfChallengeReceiveItem::Challenge;

    /// Whether a card came up.
    bool TryToShow();
    void Show(const Challenge& challenge, BaseOfChallengeReceiveItem* item, float showDuration, int& showCount);
    void ClearIsShow() { isShow = false; }
    bool IsShow() const { return isShow; }

    /// A challenge came or went: the lobby may show its next pop-up.
    Event<> OnChallengeUpdated;

protected:
    void OnActivated() override;
    void OnDeactivated() override { listening.Clear(); }

private:
    void OnChallengeReceived() { OnChallengeUpdated.Execute(); }
    void OnChallengeGone();

    int privateChallengeShowCount = 0;
    int publicChallengeShowCount = 0;
    bool isShow = false;
    Subscriptions listening;
};

}  // namespace tessel::social
