#pragma once

#include <memory>

#include "platform/system/Callback.h"
#include "store/recording/IRecordingTracker.h"

namespace tessel::store {

class SmartlookRecorder;

/// Switches usage recording on for this run when remote configuration says so.
class RecordingTrackerManager : public Tracked {
public:
    RecordingTrackerManager();

    static RecordingTrackerManager& Instance();
    static void Initialize();

    IRecordingTracker& CurrentTracker() const;

private:
    std::shared_ptr<SmartlookRecorder> recorder;
};

}  // namespace tessel::store
