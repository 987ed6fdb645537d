#pragma once

#include <optional>

#include "app/vocabulary/Tutorials.h"

namespace tessel::tutorials {

/// Decides which tour of the lobby comes next, and runs it.
class TutorialController {
public:
    /// Nothing while no tour is showing.
    static std::optional<TUTORIAL_TYPES> ShowingTutorialType();
};

}  // namespace tessel::tutorials
