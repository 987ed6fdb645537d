#include "tutorials/controller/TutorialController.h"

#include "tutorials/engine/TutorialBase.h"

namespace tessel::tutorials {

TutorialBase* TutorialController::ShowingTutorial() {
    // TODO(tutorials): the picker's currentTutorial while IsTutorialShowing.
    return nullptr;
}

std::optional<TUTORIAL_TYPES> TutorialController::ShowingTutorialType() {
    const TutorialBase* tour = ShowingTutorial();
    return tour ? std::optional(tour->TutorialType()) : std::nullopt;
}

}  // namespace tessel::tutorials
