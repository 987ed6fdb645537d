#include "tutorials/controller/MainMenuAppTutorial.h"

#include "tutorials/overlay/TutorialDialogueController.h"
#include "tutorials/tours/BaseOfOnboardingTutorial.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::tutorials {

bool MainMenuAppTutorial::CarriesWaitingComponent(const QQuickItem* touched) const {
    for (const QQuickItem* item = touched; item; item = item->parentItem()) {
        // A template's type derives from the class that it is the template of.
        for (const QMetaObject* type = item->metaObject(); type; type = type->superClass()) {
            if (QString(type->className()).section("::", -1) == waitingComponent) return true;
        }
    }
    return false;
}

void MainMenuAppTutorial::SetSequences() {
    Overlay().SetMenuBtn(false);
    AddAction(
        [this] {
            Overlay().SetDialogue({.dialogueBoxPos = {-50, -112},
                                   .dialogueBoxWidthHeight = {230, 70},
                                   .dialogueTextKey = "APP_TUTORIAL.MAINMENU.0",
                                   .isNextButtonActive = false,
                                   .enableBackground = false,
                                   .isBackgroundVisible = false,
                                   .lumoPos = TUTORIAL_GIRL_PLACING::BOTTOM_LEFT,
                                   .lumoClosenessVec = {10, 110}});
            const QList<QQuickItem*> focused(focusingObjects.begin(), focusingObjects.end());
            Overlay().SetCutoutObjToRect(focused, {.isRaycastable = true, .cutoutOffset = cutoutOffset});
            // On a taller screen the games stand lower, and the words leave them in sight, and what the lobby shows
            // around them that a player reads: the talk of the house, the panels beside the games and the dock.
            Overlay().KeepDialogueClear([this] {
                QList<TutorialDialogueController::InSight> shown =
                    BaseOfOnboardingTutorial::ReadAroundTheGames(MenuManager::GetMenu(Menus::MainLobby));
                for (const QQuickItem* item : std::as_const(focusingObjects)) {
                    if (item && Scene::IsActiveInScene(item))
                        shown.append({.name = "a game in the light", .rect = Scene::CanvasBounds(item), .weight = 8});
                }
                return shown;
            });
        },
        {.expectedCheck = [this](QQuickItem* touched) { return CarriesWaitingComponent(touched); }});
}

void MainMenuAppTutorial::FinishTutorial(bool isExitClicked) {
    TutorialBase::FinishTutorial(isExitClicked);
    for (Tween& tween : activeSequence) tween.Kill();
    activeSequence.clear();
}

}  // namespace tessel::tutorials
