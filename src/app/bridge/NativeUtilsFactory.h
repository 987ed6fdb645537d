#pragma once

#include "app/bridge/INativeUtils.h"
#include "platform/scene/SceneNode.h"
#include "platform/scene/SingletonComponent.h"

namespace tessel {

/// The app's door to the phone. The static operations also work without a scene; the node only watches for a
/// permission that was changed while the app was away.
class NativeUtilsFactory : public SceneNode, public SingletonComponent<NativeUtilsFactory> {
    Q_OBJECT
    QML_ELEMENT

public:
    static QString DeviceUniqueIdentifier();

    static MICROPHONE_PERMISSION_RESULT HasMicrophonePermission();
    /// Asks the system the first time. After that only the settings page can change it, so a dialog offers that.
    static void RequestMicrophonePermission();
    static Event<MICROPHONE_PERMISSION_RESULT>& OnPermissionUpdate();
    static void OpenSettings();

    static void PrepareReview();
    static void OpenReview();

    /// Opens a web or app-store address. Most come from the server or a link, so any other kind is logged and refused.
    /// Throws for an empty one.
    static void OpenUrl(const QString& url, OPEN_URL_TYPES type = OPEN_URL_TYPES::NEW_TAB);
    /// Opens a "mailto:" address that the app itself has put together.
    static void OpenMail(const QString& mailtoUrl);
    /// Opens the system's share sheet.
    static void ShareText(const QString& text);

    static bool AppInstalled(const QString& package);
    static void InitializePerformanceGauge();
    static IDFA_AUTHORIZATION_STATUS AppTrackingAuthorizationStatus();
    static void RequestTrackingAuthorization(INativeUtils::TrackingCallback callback);

    void GameFocused(bool hasFocus);

protected:
    void OnInit() override;
    void OnAppFocus(bool hasFocus) override { GameFocused(hasFocus); }
    void OnAppPause(bool isPaused) override { GameFocused(!isPaused); }
};

}  // namespace tessel
