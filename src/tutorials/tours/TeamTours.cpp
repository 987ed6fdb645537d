#include "tutorials/tours/TeamTours.h"

#include "platform/system/Error.h"
#include "tutorials/overlay/TutorialDialogueController.h"

namespace tessel::tutorials {

void BaseOfOnboardingTutorial::AppendOwnSet(const QString& buttonName) {
    if (allSequenceHighlights.isEmpty()) AppendSet({Named(buttonName)});
}

void BaseOfOnboardingTutorial::AddBubbleStep(const QString& buttonName, const QString& textKey, float height,
                                             std::function<QQuickItem*()> prepare) {
    AddAction(
        [this, textKey, height, prepare] {
            const QQuickItem* button = Require(prepare(), "The bubble's button");
            const QVector2D place = Scene::CanvasPosition(button) / Dialogue::canvasUnitsPerScriptUnit;
            Overlay().SetDialogue({.dialogueBoxPos = place + QVector2D(0, height),
                                   .dialogueBoxWidthHeight = {285, 55},
                                   .dialogueTextKey = textKey,
                                   .isNextButtonActive = false,
                                   .enableBackground = true,
                                   .isBackgroundVisible = false,
                                   .deactivateGirl = true});
            // The bubble stands over its button, off what the lobby shows around it: over a door at the lobby's side
            // it leaves the faces and words of the panels there readable. Its arrow points down at the button: above
            // the games it would point at them instead, so the lobby's bar and tabs stay clear.
            Overlay().KeepDialogueClear([this] {
                return WordsInSight() + SidePanelsRead(LobbyScreen()) +
                       LobbyBarAndTabs(LobbyScreen(), Placer::Need::Must);
            });
        },
        {.expectedCheck = [buttonName](QQuickItem* touched) { return IsNamed(touched, buttonName); },
         .actionIfExpectedCheckFails = Guarded(this, [this] { FinishTutorial(true); })});
}

void TeamMenuTutorial::SetSequences() {
    AppendOwnSet("TeamsBtn");
    BaseOfTeamTutorial::SetSequences();
    AddBubbleStep("TeamsBtn", "TUTORIAL.TEAM_MENU.TXT", 135, [reference = ReferenceRect] { return reference.data(); });
}

void TeamBattleTutorial::SetSequences() {
    AppendOwnSet("TeamBattle");
    BaseOfTeamTutorial::SetSequences();
    AddBubbleStep("TeamBattle", "TUTORIAL.TEAM_BATTLE.TXT", 110,
                  [reference = ReferenceRect] { return reference.data(); });
}

void TeamChestTutorial::SetSequences() {
    AppendOwnSet("TeamChest");
    BaseOfTeamTutorial::SetSequences();
    AddBubbleStep("TeamChest", "TUTORIAL.TEAM_CHEST.TXT", 110,
                  [reference = ReferenceRect] { return reference.data(); });
}

void MissionsTutorial::SetSequences() {
    AppendOwnSet("Missions");
    BaseOfOnboardingTutorial::SetSequences();
    AddBubbleStep("Missions", "TUTORIAL.ONBOARDING.MISSION", 135, [this] {
        Overlay().SetExitBtn(false);
        Overlay().SetExitOnDialogueBtn(false);
        Overlay().ChangeDialogueBubbleArrow(ARROW_DIRECTION::DOWN, DIALOGUE_BUBBLE_TYPE::BLUE);
        return SetObject(0);
    });
}

}  // namespace tessel::tutorials
