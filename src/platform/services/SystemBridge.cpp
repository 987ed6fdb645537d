/*
 * Stands in for the system's permission, settings, browser and sharing calls. Permission requests
 * settle a state that later checks read back, while an address goes to the desktop's own handler
 * and shared text is raised through OnShareSheet.
 */
#include "platform/services/SystemBridge.h"

#include <QDesktopServices>
#include <QGuiApplication>

namespace tessel {

ISystemBridge& ISystemBridge::LocalProvider() {
    return Local<LocalSystemBridge>();
}

PermissionState LocalSystemBridge::CheckPermission(const QString& permission) {
    return permissions.value(permission, PermissionState::ShouldAsk);
}

PermissionState LocalSystemBridge::RequestPermission(const QString& permission) {
    const bool isRefused = !Record("RequestPermission", permission).isEmpty();
    // Only an open question is decided here, so a failure set after a grant does not take the
    // grant away.
    if (CheckPermission(permission) == PermissionState::ShouldAsk) {
        SetPermission(permission, isRefused ? PermissionState::Denied : PermissionState::Granted);
    }
    return CheckPermission(permission);
}

void LocalSystemBridge::OpenAppSettings() {
    Record("OpenAppSettings");
}

void LocalSystemBridge::OpenAddress(const QString& url) {
    Record("OpenAddress", url);
    // Without a screen there is nobody to show a browser to.
    if (QGuiApplication::platformName() != "offscreen") QDesktopServices::openUrl(QUrl(url));
}

void LocalSystemBridge::ShareText(const QString& text) {
    Record("ShareText", text);
    OnShareSheet.Execute(text);
}

QString LocalSystemBridge::StartPerformanceTuner() {
    const QString error = Record("StartPerformanceTuner");
    // Success is the text "Ok", so callers cannot test for an empty error here.
    return error.isEmpty() ? "Ok" : error;
}

}  // namespace tessel
