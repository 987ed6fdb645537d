#include "app/bridge/AndroidUtils.h"

#include "app/GameManager.h"
#include "app/bridge/NativeUtilsFactory.h"
#include "app/config/GameConfigs.h"
#include "app/logging/Logger.h"
#include "app/utils/PlayerPrefsUtils.h"
#include "platform/services/StoreReview.h"
#include "platform/services/SystemBridge.h"
#include "platform/system/Device.h"
#include "platform/system/Later.h"
#include "protocol/settings/ClientAppConfigsViewModel.h"
#include "protocol/settings/GameSettingsViewModel.h"

namespace tessel {
namespace {

constexpr char nativeReviewKey[] = "is_native_review_used";

MICROPHONE_PERMISSION_RESULT ToResult(PermissionState state) {
    switch (state) {
        case PermissionState::Denied: return MICROPHONE_PERMISSION_RESULT::Denied;
        case PermissionState::Granted: return MICROPHONE_PERMISSION_RESULT::Granted;
        default: return MICROPHONE_PERMISSION_RESULT::Undetermined;
    }
}

}  // namespace

MICROPHONE_PERMISSION_RESULT AndroidUtils::HasMicrophonePermission() {
    return ToResult(ISystemBridge::Instance().CheckPermission(microphonePermissionStr));
}

MICROPHONE_PERMISSION_RESULT AndroidUtils::RequestMicrophonePermission() {
    return ToResult(ISystemBridge::Instance().RequestPermission(microphonePermissionStr));
}

void AndroidUtils::OpenSettings() {
    ISystemBridge::Instance().OpenAppSettings();
}

bool AndroidUtils::UseNative() const {
    const auto settings = GameManager::OnlineGameSettings();
    const bool isAllowed = settings && settings->AppConfigs().RateSettings().UseNativeReviewOnAndroid();
    return isAllowed && !PlayerPrefsUtils::GetBool(nativeReviewKey, false);
}

void AndroidUtils::PrepareReview() {
    if (!UseNative()) return;
    preparation = std::make_unique<Tracked>();
    WithReviewInfo(preparation.get(), [] {});
}

void AndroidUtils::OpenReview() {
    if (!UseNative()) return NativeUtilsFactory::OpenUrl(GameConfigs::Instance().AppUrl());
    launch = std::make_unique<Tracked>();
    WithReviewInfo(launch.get(), [this] { LaunchReview(); });
}

void AndroidUtils::WithReviewInfo(const Lifeline& flow, Callback then) {
    if (reviewInfo) return then();
    IStoreReview::Instance().RequestReviewFlow(Guarded(flow, [this, then](const QString& error, const QString& info) {
        if (!error.isEmpty()) return Logger::LogError("Review Helper Info Error: " + error);
        reviewInfo = info;
        then();
    }));
}

void AndroidUtils::LaunchReview() {
    IStoreReview::Instance().LaunchReviewFlow(*reviewInfo, Guarded(launch.get(), [this](const QString& error) {
        reviewInfo.reset();
        PlayerPrefsUtils::SetBool(nativeReviewKey, true);
        if (!error.isEmpty()) Logger::LogError("Review Helper Launch Error: " + error);
    }));
}

void AndroidUtils::OpenUrl(const QString& url, OPEN_URL_TYPES type) {
    ISystemBridge::Instance().OpenAddress(url);
}

void AndroidUtils::ShareText(const QString& text) {
    ISystemBridge::Instance().ShareText(text);
}

QString AndroidUtils::DeviceUniqueIdentifier() {
    return Device::UniqueIdentifier();
}

void AndroidUtils::InitializePerformanceGauge() {
    Later::NextFrame(this, [] {
        const QString result = ISystemBridge::Instance().StartPerformanceTuner();
        Logger::LogInfo("Android Performance Tuner start with " + result, LOG_TAGS::GENERAL);
    });
}

bool AndroidUtils::AppInstalled(const QString& package) {
    return ISystemBridge::Instance().InstalledPackages().contains(package);
}

IDFA_AUTHORIZATION_STATUS AndroidUtils::AppTrackingAuthorizationStatus() {
    return IDFA_AUTHORIZATION_STATUS::Authorized;
}

void AndroidUtils::RequestTrackingAuthorization(TrackingCallback callback) {
    if (callback) callback(AppTrackingAuthorizationStatus());
}

}  // namespace tessel
