/*
 * Writes analytics calls as lines in the local service's record.
 */
#include "platform/services/AnalyticsService.h"

#include "platform/system/Json.h"

namespace tessel {

IAnalyticsService& IAnalyticsService::LocalProvider() {
    return Local<LocalAnalytics>();
}

void LocalAnalytics::LogEvent(const QString& name, const Parameters& parameters) {
    OrderedJson json;
    for (const auto& [key, value] : parameters) json.Set(key, value);
    // Without parameters the line is the bare name, with no empty braces after it.
    Record("LogEvent", json.IsEmpty() ? name : name + ' ' + json.ToText());
}

ICrashReporter& ICrashReporter::LocalProvider() {
    return Local<LocalCrashReporter>();
}

}  // namespace tessel
