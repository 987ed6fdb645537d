#include "tutorials/controller/TutorialController.h"

namespace tessel::tutorials {

std::optional<TUTORIAL_TYPES> TutorialController::ShowingTutorialType() {
    // TODO(tutorials): the type of currentTutorial while IsTutorialShowing.
    return std::nullopt;
}

}  // namespace tessel::tutorials
