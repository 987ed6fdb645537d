#pragma once

#include "tutorials/tours/BaseOfOnboardingTutorial.h"

namespace tessel::tutorials {

// One-step tours that put a blue bubble above a dock button: a tap on it opens the feature, and a tap anywhere else
// dismisses the tour.

class TeamMenuTutorial : public BaseOfTeamTutorial {
    Q_OBJECT
    QML_ELEMENT

public:
    TUTORIAL_TYPES TutorialType() const override { return TUTORIAL_TYPES::TEAM_MENU; }

protected:
    void SetSequences() override;
};

class TeamBattleTutorial : public BaseOfTeamTutorial {
    Q_OBJECT
    QML_ELEMENT

public:
    TUTORIAL_TYPES TutorialType() const override { return TUTORIAL_TYPES::TEAM_BATTLE; }

protected:
    void SetSequences() override;
};

class TeamChestTutorial : public BaseOfTeamTutorial {
    Q_OBJECT
    QML_ELEMENT

public:
    TUTORIAL_TYPES TutorialType() const override { return TUTORIAL_TYPES::TEAM_CHEST; }

protected:
    void SetSequences() override;
};

/// The missions' bubble tour: an onboarding tour in the teams' blue bubble, without exit buttons.
class MissionsTutorial : public BaseOfOnboardingTutorial {
    Q_OBJECT
    QML_ELEMENT

public:
    TUTORIAL_TYPES TutorialType() const override { return TUTORIAL_TYPES::MISSIONS; }

protected:
    DIALOGUE_BUBBLE_TYPE BubbleType() const override { return DIALOGUE_BUBBLE_TYPE::BLUE; }
    void SetSequences() override;
};

}  // namespace tessel::tutorials
