#pragma once

namespace tessel::store {

/// Something that records how the app is used.
class IRecordingTracker {
public:
    virtual ~IRecordingTracker() = default;

    virtual bool IsRecording() const = 0;
    virtual void Initialize() = 0;
};

}  // namespace tessel::store
