#pragma once

#include <QJsonValue>
#include <vector>

#include "platform/services/LocalService.h"
#include "platform/services/OutsideService.h"

namespace tessel {

/// The service that counts what players do.
class IAnalyticsService : public OutsideService<IAnalyticsService> {
public:
    /// Named texts and numbers, in order.
    using Parameters = std::vector<std::pair<QString, QJsonValue>>;

    static IAnalyticsService& LocalProvider();

    virtual void SetUserId(const QString& userId) = 0;
    virtual void LogEvent(const QString& name, const Parameters& parameters) = 0;
};

/// Notes an event as `LogEvent gift {"id":"12"}`.
class LocalAnalytics : public IAnalyticsService, public LocalService {
public:
    void SetUserId(const QString& userId) override { Record("SetUserId", userId); }
    void LogEvent(const QString& name, const Parameters& parameters) override;
};

/// The service that collects crashes, with what led up to them.
class ICrashReporter : public OutsideService<ICrashReporter> {
public:
    static ICrashReporter& LocalProvider();

    virtual void SetUserId(const QString& userId) = 0;
    virtual void Log(const QString& line) = 0;
    virtual void SetCustomKey(const QString& key, const QString& value) = 0;
};

class LocalCrashReporter : public ICrashReporter, public LocalService {
public:
    void SetUserId(const QString& userId) override { Record("SetUserId", userId); }
    void Log(const QString& line) override { Record("Log", line); }
    void SetCustomKey(const QString& key, const QString& value) override { Record("SetCustomKey", key + '=' + value); }
};

}  // namespace tessel
