#pragma once

#include <optional>

#include "app/vocabulary/Tutorials.h"

namespace tessel::tutorials {

class TutorialBase;

/// Decides which tour of the lobby comes next, and runs it.
class TutorialController {
public:
    /// Null while no tour is showing.
    static TutorialBase* ShowingTutorial();
    static std::optional<TUTORIAL_TYPES> ShowingTutorialType();
};

}  // namespace tessel::tutorials
