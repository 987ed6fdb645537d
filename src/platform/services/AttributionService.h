/*
 * Defines what the app tells an attribution provider and what it hears back, along with a local
 * provider that works from fixed values. Start takes the settings together with the callbacks. The
 * attribution then arrives through onAttributionChanged and can be read again with
 * CurrentAttribution, while events and ad revenue go one way, without an answer.
 */
#pragma once

#include <optional>

#include "platform/services/LocalService.h"
#include "platform/services/OutsideService.h"

namespace tessel {

/// The service that knows which campaign brought a player, and what that player is worth.
class IAttributionService : public OutsideService<IAttributionService> {
public:
    // Each field is optional by itself, so readers must check the one they use. The local provider
    // fills trackerName, deviceId and network.
    struct Attribution {
        std::optional<QString> trackerName, deviceId, network, campaign, adGroup, creative, clickLabel;
    };

    struct Configuration {
        QString appToken;
        bool isProduction = false;
        /// The id and its four parts.
        std::array<qint64, 5> appSecret{};
        int logLevel = 0;
        bool sendInBackground = false;
        bool launchDeferredDeeplink = false;
        bool allowIdfaReading = false;
        bool allowAdServicesInfoReading = false;
        bool allowiAdInfoReading = false;
        std::function<void(const QString&)> onLogLine;
        // May be left empty; the local provider checks it before the call.
        std::function<void(const Attribution&)> onAttributionChanged;
    };

    struct Purchase {
        double revenue = 0;
        QString currency;
        QString transactionId;
    };

    struct AdRevenue {
        QString source;
        double revenue = 0;
        QString currency;
        QString network;
        QString unit;
        QString placement;
    };

    static IAttributionService& LocalProvider();

    virtual void Start(Configuration configuration) = 0;
    // Can be absent even after Start has returned, since the local answer comes later.
    virtual std::optional<Attribution> CurrentAttribution() = 0;
    virtual void GetGoogleAdId(std::function<void(const QString&)> done) = 0;
    virtual std::optional<QString> Idfa() = 0;
    virtual void TrackEvent(const QString& token, const std::optional<Purchase>& purchase = {}) = 0;
    virtual void TrackAdRevenue(const AdRevenue& record) = 0;
};

/// Finds every install organic, on a device without advertising ids.
class LocalAttribution : public IAttributionService, public LocalService {
public:
    void Start(Configuration configuration) override;
    std::optional<Attribution> CurrentAttribution() override;
    void GetGoogleAdId(std::function<void(const QString&)> done) override;
    std::optional<QString> Idfa() override { return std::nullopt; }
    // The default for `purchase` belongs to the interface, so a call through LocalAttribution
    // itself must pass one.
    void TrackEvent(const QString& token, const std::optional<Purchase>& purchase) override;
    void TrackAdRevenue(const AdRevenue& record) override;

private:
    // Empty until the delayed answer to Start sets it.
    std::optional<Attribution> attribution;
};

}  // namespace tessel
