#pragma once

#include <functional>

#include "app/vocabulary/AppIdentity.h"

namespace tessel {

NAMED_ENUM(MICROPHONE_PERMISSION_RESULT, Denied = 0, Granted = 1, Undetermined = 2);

enum class OPEN_URL_TYPES { NEW_TAB = 0, SELF = 1, POPUP = 2 };

namespace PackagePaths {
inline constexpr char TWITTER[] = "com.twitter.android";
inline constexpr char WHATSAPP[] = "com.whatsapp";
}  // namespace PackagePaths

/// What the app asks of the phone. Callers go through NativeUtilsFactory.
class INativeUtils {
public:
    using TrackingCallback = std::function<void(IDFA_AUTHORIZATION_STATUS)>;

    virtual ~INativeUtils() = default;

    virtual MICROPHONE_PERMISSION_RESULT HasMicrophonePermission() = 0;
    virtual MICROPHONE_PERMISSION_RESULT RequestMicrophonePermission() = 0;
    virtual void OpenSettings() = 0;
    virtual void PrepareReview() = 0;
    virtual void OpenReview() = 0;
    virtual void OpenUrl(const QString& url, OPEN_URL_TYPES type) = 0;
    virtual void ShareText(const QString& text) = 0;
    virtual QString DeviceUniqueIdentifier() = 0;
    virtual void InitializePerformanceGauge() = 0;
    virtual bool AppInstalled(const QString& package) = 0;
    virtual IDFA_AUTHORIZATION_STATUS AppTrackingAuthorizationStatus() = 0;
    virtual void RequestTrackingAuthorization(TrackingCallback callback) = 0;
};

}  // namespace tessel
