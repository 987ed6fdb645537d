#pragma once

#include "app/localization/LocalizationText.h"
#include "app/vocabulary/Tutorials.h"
#include "platform/scene/widgets/Button.h"

namespace tessel {
class BaseOfRewardResponse;
}

namespace tessel::tutorials {

/// Lies over a lobby button while the player is below its level, and says so when tapped.
class LockedFeature : public Button {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(LocalizationText, localizationText);

public:
    /// The toast that names the level from which something opens.
    static void ShowLockNotification(int level);

    void SetLevel(int value);
    void UpdateLevel();

protected:
    void OnActivated() override;
    void OnDeactivated() override { listening.Clear(); }
    void OnClicked() override { ShowLockNotification(level); }

private:
    void OnAddNewReward(const BaseOfRewardResponse& reward);

    int level = 0;
    Subscriptions listening;
};

/// Opens a lock at the level from which the server offers the feature's tour.
class LockFeatureByTutorial : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_ENUM(TUTORIAL_TYPES, tutorialType, TUTORIAL_TYPES::QUICK_PLAY);
    SCENE_REF(LockedFeature, lockedFeature);

public:
    /// 0 for a tour that the server does not list.
    static int LevelOf(TUTORIAL_TYPES type);

    void UpdateLevel() { lockedFeature->SetLevel(LevelOf(tutorialType)); }

protected:
    void OnActivated() override;
    void OnDeactivated() override { listening.Clear(); }

private:
    void OnAddReward(const BaseOfRewardResponse& reward);

    Subscriptions listening;
};

}  // namespace tessel::tutorials
