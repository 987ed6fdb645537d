#pragma once

#include "platform/services/LocalService.h"
#include "platform/services/OutsideService.h"
#include "platform/system/Event.h"

namespace tessel {

enum class PermissionState { Denied, Granted, ShouldAsk };

/// What only the phone's operating system can do for the app.
class ISystemBridge : public OutsideService<ISystemBridge> {
public:
    static ISystemBridge& LocalProvider();

    virtual PermissionState CheckPermission(const QString& permission) = 0;
    virtual PermissionState RequestPermission(const QString& permission) = 0;
    /// The app's own page in the system settings.
    virtual void OpenAppSettings() = 0;
    virtual void OpenAddress(const QString& url) = 0;
    virtual void ShareText(const QString& text) = 0;
    virtual QStringList InstalledPackages() = 0;
    /// Returns the name of the result code.
    virtual QString StartPerformanceTuner() = 0;
};

/// Stands in for the phone on a desktop. It grants a permission when asked, unless "RequestPermission" is to fail.
class LocalSystemBridge : public ISystemBridge, public LocalService {
public:
    /// Raised with the text to share, for the sandbox sheet to show.
    Event<QString> OnShareSheet;

    void SetPermission(const QString& permission, PermissionState state) { permissions[permission] = state; }
    void InstallPackage(const QString& package) { packages.append(package); }

    PermissionState CheckPermission(const QString& permission) override;
    PermissionState RequestPermission(const QString& permission) override;
    void OpenAppSettings() override;
    void OpenAddress(const QString& url) override;
    void ShareText(const QString& text) override;
    QStringList InstalledPackages() override { return packages; }
    QString StartPerformanceTuner() override;

private:
    QHash<QString, PermissionState> permissions;
    QStringList packages;
};

}  // namespace tessel
