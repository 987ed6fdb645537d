#pragma once

#include "platform/scene/animation/Tween.h"
#include "tutorials/engine/TutorialBase.h"

namespace tessel::tutorials {

/// One step in the lobby: the games are lit, and a tap on any of them plays it and ends the tour.
class MainMenuAppTutorial : public TutorialBase {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(QQuickItem, focusingObjects);
    /// Canvas units added to the hole's size.
    SCENE_VALUE(QVector2D, cutoutOffset);
    /// The class of the control whose tap the step waits for, without its namespace.
    SCENE_VALUE(QString, waitingComponent, "MainMenuGamePlayBtn");

public:
    TUTORIAL_TYPES TutorialType() const override { return TUTORIAL_TYPES::QUICK_PLAY; }
    void FinishTutorial(bool isExitClicked = false) override;

    /// Whether the touched node, or one around it, is of the waited class.
    bool CarriesWaitingComponent(const QQuickItem* touched) const;

protected:
    bool IsTutorialFinishMenuAvailable() const override { return false; }
    void SetSequences() override;

private:
    QList<Tween> activeSequence;
};

}  // namespace tessel::tutorials
