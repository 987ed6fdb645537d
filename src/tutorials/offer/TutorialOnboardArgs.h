#pragma once

#include "app/vocabulary/Tutorials.h"
#include "platform/system/Callback.h"

namespace tessel::tutorials {

/// What the offer of a table tutorial is opened with.
struct TutorialOnboardArgs {
    TUTORIAL_TYPES TutorialType;
    Callback SkipAction;
    Callback PlayAction;
};

}  // namespace tessel::tutorials
