#pragma once

#include <QJsonObject>
#include <memory>

#include "platform/system/NamedEnum.h"

namespace tessel::store {

NAMED_ENUM(AD_UNIT_TYPES, BANNER = 0, INTERSTITIAL = 1, REWARDED_VIDEO = 2, NATIVE = 3);
NAMED_ENUM(AD_NETWORKS, ADMOB = 1, FB_AUDIENCE = 2, CHARTBOOST = 3, IN_HOUSE_OLD = 4, ENGINE = 5, ADCOLONY = 6,
           MOBUP = 7, IN_HOUSE = 8, APPLOVIN_MAX = 9);

/// The least time from the end of one ad to the next. Its clock starts with the app.
struct FrequencyCap {
    /// In milliseconds.
    qint64 Frequency = 0;
    /// In seconds of real time.
    float LastOnScreenTime = 0;

    void Showed();
    bool DoesFrequencyReady() const { return RemainingTimeForFrequency() == 0; }
    qint64 RemainingTimeForFrequency() const;
};

/// One ad unit of one network at one place.
struct AdUnit {
    explicit AdUnit(const QJsonObject& unit);
    AdUnit(AD_NETWORKS adNetwork, QString adUnitId, int maxDisplay, int order);

    QString ToString() const;

    AD_NETWORKS AdNetwork;
    QString AdUnitId;
    /// The unit leaves its place after this many shows.
    int MaxDisplay;
    int Order;
    // Stamped by the place.
    AD_UNIT_TYPES AdUnitType = AD_UNIT_TYPES::INTERSTITIAL;
    QString Place;
    int DisplayCount = 0;
};

using AdUnitPtr = std::shared_ptr<AdUnit>;

/// Somewhere in the app that shows ads, and the units that take turns there.
class AdPlace : public FrequencyCap {
public:
    AdPlace(QString placeName, const QJsonObject& place);
    AdPlace(QString placeName, qint64 frequency, AD_UNIT_TYPES adUnitType, const std::vector<AdUnit>& adUnits);

    const QString& Name() const { return name; }
    AD_UNIT_TYPES AdUnitType() const { return adUnitType; }
    const std::vector<AdUnitPtr>& AdUnits() const { return units; }
    /// Null once every unit is used up.
    AdUnitPtr CurrentAdUnit() const { return units.empty() ? nullptr : units[currentAdUnitIndex]; }

    /// Ignores the networks that this app cannot serve.
    void AddUnit(AdUnit adUnit);
    /// Moves on to the next unit, after a show or after a failed load.
    void Next(bool isShowed = false);

    QString ToString() const;

private:
    void SetCurrentAdUnitIndex(size_t index);

    QString name;
    AD_UNIT_TYPES adUnitType;
    std::vector<AdUnitPtr> units;
    size_t currentAdUnitIndex = 0;
};

/// The object that `value` is. Throws for anything else.
QJsonObject RequireJsonObject(const QJsonValue& value);

}  // namespace tessel::store
