#pragma once

#include "platform/services/LocalService.h"
#include "platform/services/OutsideService.h"

namespace tessel {

/// The service that records how the app is used. It takes events whether or not it was set up.
class IUsageRecording : public OutsideService<IUsageRecording> {
public:
    static IUsageRecording& LocalProvider();

    virtual void SetupAndStartRecording(const QString& key) = 0;
    virtual void StartRecording() = 0;
    virtual void StopRecording() = 0;
    virtual bool IsRecording() const = 0;
    virtual void SetUserIdentifier(const QString& identifier) = 0;
    /// `properties` is a JSON object, or empty.
    virtual void TrackCustomEvent(const QString& name, const QString& properties) = 0;
    virtual QString DashboardVisitorUrl() const = 0;
};

/// Notes the events, and records no screen.
class LocalUsageRecording : public IUsageRecording, public LocalService {
public:
    void SetupAndStartRecording(const QString&) override { isRecording = Record("SetupAndStartRecording").isEmpty(); }
    void StartRecording() override { isRecording = Record("StartRecording").isEmpty(); }
    void StopRecording() override;
    bool IsRecording() const override { return isRecording; }
    void SetUserIdentifier(const QString& identifier) override { Record("SetUserIdentifier", identifier); }
    void TrackCustomEvent(const QString& name, const QString& properties) override;
    QString DashboardVisitorUrl() const override { return "https://recordings.tessel.example/sandbox"; }

private:
    bool isRecording = false;
};

}  // namespace tessel
