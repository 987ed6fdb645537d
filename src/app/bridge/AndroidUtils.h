#pragma once

#include <optional>

#include "app/bridge/INativeUtils.h"
#include "platform/system/Callback.h"

namespace tessel {

/// The phone by Android's rules, over the system bridge and the store's review service.
class AndroidUtils : public INativeUtils, public Tracked {
public:
    static constexpr char microphonePermissionStr[] = "android.permission.RECORD_AUDIO";

    MICROPHONE_PERMISSION_RESULT HasMicrophonePermission() override;
    MICROPHONE_PERMISSION_RESULT RequestMicrophonePermission() override;
    void OpenSettings() override;
    void PrepareReview() override;
    /// The in-app review once per installation, when the server allows it; otherwise the store page.
    void OpenReview() override;
    void OpenUrl(const QString& url, OPEN_URL_TYPES type) override;
    void ShareText(const QString& text) override;
    QString DeviceUniqueIdentifier() override;
    void InitializePerformanceGauge() override;
    bool AppInstalled(const QString& package) override;
    IDFA_AUTHORIZATION_STATUS AppTrackingAuthorizationStatus() override;
    void RequestTrackingAuthorization(TrackingCallback callback) override;

private:
    bool UseNative() const;
    /// Runs `then` once the review information is held, which it may never be.
    void WithReviewInfo(const Lifeline& flow, Callback then);
    void LaunchReview();

    std::optional<QString> reviewInfo;
    // Replacing one of these abandons the flow that was under way.
    std::unique_ptr<Tracked> preparation;
    std::unique_ptr<Tracked> launch;
};

}  // namespace tessel
