#pragma once

#include "app/GameManager.h"
#include "platform/scene/Scene.h"
#include "support/CardPlayer.h"
#include "support/Journey.h"
#include "table/game/GamePlayControl.h"
#include "tutorials/driver/GameTutorial.h"
#include "tutorials/overlay/TutorialDialogueController.h"

namespace tessel::tutorials {

/// Opens a table tutorial from the lobby and plays it as a newcomer would: the next button when there is one, else
/// whatever the guide's hand points at, else the hole in the dark layer.
class TutorialTable : public Journey {
protected:
    /// From the lobby's table choice, through its "how to play" button, as a player who has been through the lessons
    /// comes back to one: so nothing is reported again.
    void OpenTutorial(GAME_TYPES gameType) {
        SignIn();
        Tap("Game_" + EnumName(gameType) + "/SelectTable");
        WaitForMenu(Menus::RoomSelection);
        Tap("HowToPlay");
        WaitForMenu(Menus::GameTable);
        WaitFor([this] { return Tutorial() && Tutorial()->IsTutorialShowing(); }, "the tutorial to start");
    }

    GameTutorial* Tutorial() const { return GameManager::GamePlayControl()->CurrentTutorial(); }
    TutorialDialogueController* Overlay() const {
        return qobject_cast<TutorialDialogueController*>(Find("TutorialOverlay"));
    }
    /// The step that waits for the player, or -1 while none does.
    int WaitingStep() const {
        return Tutorial() && Tutorial()->IsTutorialShowing() && Overlay() && Overlay()->AcceptTouch()
                   ? Tutorial()->Step()
                   : -1;
    }
    void WaitForPlayerStep() {
        WaitFor([this] { return WaitingStep() >= 0; }, "a step that waits for me", 30);
    }

    /// One touch for the step that waits.
    void Act() {
        WaitForPlayerStep();
        const int step = WaitingStep();
        if (IsShown("DigInSelection")) {
            me.FillPicker();
            Tap("DigInSelection/DigIn");
        } else if (const auto next = NextButton()) {
            Tap(next);
        } else if (QQuickItem* hand = Find("TutorialOverlay/TutorialHand")) {
            TapAt(Scene::CanvasPosition(hand->parentItem()));
        } else if (QQuickItem* hole = Find("TutorialOverlay/TutorialHole")) {
            TapAt(QVector2D(Scene::CanvasBounds(hole).center()));
        } else {
            TapAt({0, 0});
        }
        Step();
        Step();
        if (WaitingStep() == step) Advance(0.3);
    }

    /// Acts until the step has run, taking screenshots of the dialogues on the way.
    void PlayUntilStep(int step, const QString& shots = {}) {
        while (Tutorial()->IsTutorialShowing() && Tutorial()->Step() < step) {
            WaitFor(
                [&] { return WaitingStep() >= 0 || Tutorial()->Step() >= step || !Tutorial()->IsTutorialShowing(); },
                "the next step that waits", 30);
            if (WaitingStep() < 0) break;
            if (!shots.isEmpty() && IsShown("Dialogue"))
                Screenshot(shots + "-step" + QString::number(WaitingStep() + 1));
            Act();
        }
    }

    void PlayToTheEnd(const QString& shots = {}) {
        PlayUntilStep(std::numeric_limits<int>::max(), shots);
        EXPECT_FALSE(Tutorial()->IsTutorialShowing());
        EXPECT_FALSE(WasLogged("Tutorial exception step"));
    }

    CardPlayer me{*this};

private:
    QQuickItem* NextButton() const {
        QQuickItem* next = Find("TutorialOverlay/TutorialNext");
        return next && ReachablePoint(next) ? next : nullptr;
    }
};

}  // namespace tessel::tutorials
