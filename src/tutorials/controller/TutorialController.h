#pragma once

#include <optional>

#include "app/vocabulary/Tutorials.h"
#include "platform/scene/SceneNode.h"
#include "platform/scene/SceneProperties.h"
#include "platform/system/Event.h"

namespace tessel {
class AccountViewModel;
class ConnectionLostViewModel;
class GameSettingsViewModel;
}  // namespace tessel

namespace tessel::tutorials {

class TutorialBase;
class TutorialDialogueController;

/// A lobby tour and the server's id under which it is offered.
class TutorialByType : public QObject {
    Q_OBJECT
    QML_ELEMENT
    SCENE_ENUM(TUTORIAL_TYPES, type, TUTORIAL_TYPES::QUICK_PLAY);
    SCENE_OPTIONAL(tessel::tutorials::TutorialBase, tutorial);

public:
    TutorialByType() = default;
    TutorialByType(TUTORIAL_TYPES type, TutorialBase* tutorial) : type(type), tutorial(tutorial) {}

    TUTORIAL_TYPES Type() const { return type; }
    TutorialBase* Tutorial() const { return tutorial; }
};

/// Decides which tour of the lobby comes next, runs it on an overlay of its own, and closes it when the line is lost.
/// At most one tour shows at a time, and every other screen holds its own popups back meanwhile.
class TutorialController : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL(QQuickItem, dialogueControllerParent);

public:
    /// The showing tour; null while none shows.
    static TutorialBase* ShowingTutorial();
    static std::optional<TUTORIAL_TYPES> ShowingTutorialType();

    bool IsTutorialShowing() const;
    TutorialBase* CurrentTutorial() const;
    /// The first tour of the server's list that the player may take now and that the scene has; null for none.
    TutorialBase* NextAvailableTutorial() const;
    /// Starts the next tour; false when there is none.
    bool LoadTutorial();
    /// The first registration of a type is the one that runs.
    void AddTutorials(const QList<TutorialByType*>& tutorials);

    /// Whether the player may be shown that tour now, as far as the feature itself is concerned.
    static bool IsEligible(TUTORIAL_TYPES type, const AccountViewModel& account, const GameSettingsViewModel& settings);

protected:
    void OnActivated() override;
    void OnDeactivated() override { listening.Clear(); }

private:
    void OnConnectionLost(const ConnectionLostViewModel&);
    TutorialBase* RegisteredTour(TUTORIAL_TYPES type) const;

    QPointer<TutorialBase> currentTutorial;
    QPointer<TutorialDialogueController> tutorialDialogueController;
    QList<QPointer<TutorialByType>> allTutorials;
    Subscriptions listening;
};

/// Hands its tours to the controller when it starts: the common ones first.
class TutorialStack : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(tessel::tutorials::TutorialByType, commonTutorials);
    SCENE_LIST(tessel::tutorials::TutorialByType, uncommonTutorials);

protected:
    void OnStarted() override;
};

}  // namespace tessel::tutorials
