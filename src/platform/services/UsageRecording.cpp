#include "platform/services/UsageRecording.h"

namespace tessel {

IUsageRecording& IUsageRecording::LocalProvider() {
    return Local<LocalUsageRecording>();
}

void LocalUsageRecording::StopRecording() {
    Record("StopRecording");
    isRecording = false;
}

void LocalUsageRecording::TrackCustomEvent(const QString& name, const QString& properties) {
    Record("TrackCustomEvent", properties.isEmpty() ? name : name + ' ' + properties);
}

}  // namespace tessel
