#pragma once

#include "tutorials/tours/BaseOfOnboardingTutorial.h"

namespace tessel::social {
class BuddyListMenu;
}

namespace tessel::tutorials {

/// Lights the game buttons, and a tap on one of them plays it.
class QuickPlayTutorial : public BaseOfOnboardingTutorial {
    Q_OBJECT
    QML_ELEMENT

public:
    NESTED_ENUM(HAND_ANIM, MOVE_BY_SCREEN = 0, POINT = 1, OFF = 2);

private:
    SCENE_LIST(QQuickItem, gamePlayBtns);
    SCENE_OPTIONAL(tessel::ScrollView, scrollRect);
    SCENE_ENUM(HAND_ANIM, handAnim, HAND_ANIM::POINT);
    SCENE_VALUE(QVector2D, moveStart);
    SCENE_VALUE(QVector2D, moveFinish);
    SCENE_VALUE(QVector2D, offSet);

public:
    TUTORIAL_TYPES TutorialType() const override { return TUTORIAL_TYPES::QUICK_PLAY; }

protected:
    void SetSequences() override;
    void OnCloseTutorial() override;

private:
    void SetAnimators(bool playNow, bool sliding, bool play);
    void ShowHand();
    /// The lobby's game buttons, when the scene names none.
    void FindGameButtons();
    /// Set 0, when the scene gives none: the play buttons that the list shows.
    void LightShownPlayButtons();
    /// A window that changes shape shows more games or fewer: the lit set follows the list once it is laid out anew.
    void OnWindowResized();
    Routine LightAgainOnceLaidOut();

    RoutineHandle lightingAgain;
};

/// Points at the fortune wheel's button in the lobby.
class FortuneWheelTutorial : public BaseOfOnboardingTutorial {
    Q_OBJECT
    QML_ELEMENT

public:
    TUTORIAL_TYPES TutorialType() const override { return TUTORIAL_TYPES::FORTUNE_WHEEL; }

protected:
    void SetSequences() override;
};

/// Opens the buddy list, and shows how to send chips to one buddy and to all of them.
class BuddiesTutorial : public BaseOfOnboardingTutorial {
    Q_OBJECT
    QML_ELEMENT

public:
    TUTORIAL_TYPES TutorialType() const override { return TUTORIAL_TYPES::BUDDIES; }

protected:
    void SetSequences() override;

public:
    /// The social screen's buddy list; null while that screen was never opened.
    static social::BuddyListMenu* BuddyListMenu();
    /// The friends' rows and the list's controls above them; none while the list is not loaded.
    static QList<InSight> FriendRows();

private:
    static bool CanTeachSendingChips();
    void TeachSendingToTheFirst();
};

/// Opens the loyalty bonus screen and explains its days, bonuses, collecting and the video bonus.
class LoyaltyBonusTutorial : public BaseOfOnboardingTutorial {
    Q_OBJECT
    QML_ELEMENT

public:
    TUTORIAL_TYPES TutorialType() const override { return TUTORIAL_TYPES::LOYALTY_BONUS; }

protected:
    void SetSequences() override;
    void OnCloseTutorial() override;

private:
    /// Today's tile on the screen's row of days, the total to collect and the screen's title bar, those that show,
    /// and the days to come where the screen has room.
    static QList<InSight> TodaysBonusAndTitle();
    /// The screen's lifted buttons collect and close it, and the tour has nothing left to explain then: it leaves.
    Routine LeaveWithTheScreen();

    RoutineHandle screenWatch;
};

}  // namespace tessel::tutorials
