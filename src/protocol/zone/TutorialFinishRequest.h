#pragma once

#include "app/vocabulary/Tutorials.h"
#include "net/AbstractSFSZoneRequest.h"
#include "net/ServerZoneCmds.h"

namespace tessel {

/// Tells the server that a tutorial was played to its end, or left.
class TutorialFinishRequest : public AbstractSFSZoneRequest {
public:
    TutorialFinishRequest(TUTORIAL_TYPES tutorialType, bool isFinished)
        : tutorialType(tutorialType), isFinished(isFinished) {}
    QString CMD() const override { return ServerZoneCmds::TUTORIAL_FINISH; }
    SFSObject Params() const override { return {{"gameType", int(tutorialType)}, {"isFinished", isFinished}}; }

    TUTORIAL_TYPES tutorialType;
    bool isFinished;
};

}  // namespace tessel
