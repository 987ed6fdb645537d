/*
 * Turns place entries into rotating lists of ad units and times the pause between shows. AddUnit
 * filters the units, stamps each with its place's name and type, and keeps the list sorted by
 * Order. Next counts shows and moves the index that CurrentAdUnit reads. Units are shared
 * pointers, so whoever holds one sees the same DisplayCount as the place.
 */
#include "store/ads/settings/AdPlace.h"

#include "app/logging/Logger.h"
#include "app/utils/JsonUtils.h"
#include "platform/system/Clock.h"
#include "platform/system/Error.h"
#include "platform/system/Json.h"

namespace tessel::store {

using JsonUtils::TryToGetOrDefault;

QJsonObject RequireJsonObject(const QJsonValue& value) {
    if (!value.isObject()) throw Error("An entry of the ad settings is not an object");
    return value.toObject();
}

void FrequencyCap::Showed() {
    LastOnScreenTime = float(Clock::RealSeconds());
}

// The stamp starts at 0, so the pause also applies from the clock's zero, before a first show.
// With Frequency 1000, a stamp of 10.0 and a clock of 10.5, 500 ms have elapsed and 500 remain; an
// overdue pause gives 0, not a negative number.
qint64 FrequencyCap::RemainingTimeForFrequency() const {
    const auto elapsed = qint64((float(Clock::RealSeconds()) - LastOnScreenTime) * 1000);
    return Frequency > elapsed ? Frequency - elapsed : 0;
}

// An entry without network_id counts as ADMOB, which AddUnit then drops.
AdUnit::AdUnit(const QJsonObject& unit)
    : AdUnit(AD_NETWORKS(TryToGetOrDefault(unit, "network_id", int(AD_NETWORKS::ADMOB))),
             TryToGetOrDefault<QString>(unit, "adunit_id"), TryToGetOrDefault(unit, "max_display", 1000),
             TryToGetOrDefault(unit, "order", 1)) {}

AdUnit::AdUnit(AD_NETWORKS adNetwork, QString adUnitId, int maxDisplay, int order)
    : AdNetwork(adNetwork), AdUnitId(std::move(adUnitId)), MaxDisplay(maxDisplay), Order(order) {}

QString AdUnit::ToString() const {
    return QString(
               "[AdUnit: AdNetwork=%1, AdUnitType=%2, Order=%3, AdUnitId=%4, MaxDisplay=%5, Place=%6, DisplayCount=%7]")
        .arg(EnumName(AdNetwork), EnumName(AdUnitType), QString::number(Order), AdUnitId, QString::number(MaxDisplay),
             Place, QString::number(DisplayCount));
}

AdPlace::AdPlace(QString placeName, const QJsonObject& place)
    : AdPlace(std::move(placeName), TryToGetOrDefault<qint64>(place, "frequency", 1000),
              AD_UNIT_TYPES(TryToGetOrDefault(place, "adUnitTypeId", int(AD_UNIT_TYPES::INTERSTITIAL))), {}) {
    for (const QJsonValue& unit : TryToGetOrDefault<QJsonArray>(place, "adunits"))
        AddUnit(AdUnit(RequireJsonObject(unit)));
}

AdPlace::AdPlace(QString placeName, qint64 frequency, AD_UNIT_TYPES adUnitType, const std::vector<AdUnit>& adUnits)
    : FrequencyCap{frequency}, name(std::move(placeName)), adUnitType(adUnitType) {
    for (const AdUnit& unit : adUnits) AddUnit(unit);
}

void AdPlace::AddUnit(AdUnit adUnit) {
    if (adUnit.AdNetwork != AD_NETWORKS::IN_HOUSE && adUnit.AdNetwork != AD_NETWORKS::APPLOVIN_MAX) return;
    adUnit.Place = name;
    adUnit.AdUnitType = adUnitType;
    units.push_back(std::make_shared<AdUnit>(std::move(adUnit)));
    // Units with equal Order keep the sequence in which they were added.
    std::ranges::stable_sort(units, {}, &AdUnit::Order);
}

void AdPlace::Next(bool isShowed) {
    // This copy of the pointer keeps the unit alive through the erase below.
    const AdUnitPtr unit = CurrentAdUnit();
    if (!unit) return;
    if (isShowed) {
        Showed();
        if (++unit->DisplayCount >= unit->MaxDisplay) {
            std::erase(units, unit);
            // After the erase the same index already points at the following unit. Removing the
            // last of three leaves index 2 with size 2, and 2 % 2 wraps to 0.
            return SetCurrentAdUnitIndex(currentAdUnitIndex);
        }
    }
    SetCurrentAdUnitIndex(currentAdUnitIndex + 1);
}

void AdPlace::SetCurrentAdUnitIndex(size_t index) {
    currentAdUnitIndex = units.empty() ? 0 : index % units.size();
    if (!units.empty()) Logger::LogInfo("Next AdUnit:" + CurrentAdUnit()->ToString(), LOG_TAGS::ADS);
}

QString AdPlace::ToString() const {
    QStringList unitTexts;
    for (const AdUnitPtr& unit : units) unitTexts.append(unit->ToString());
    return QString("[AdPlace: LastOnScreenTime=%1, DoesFrequencyReady=%2, Name=%3, Frequency=%4, AdUnits=%5]")
        .arg(QString::number(LastOnScreenTime), Json::TextOf(DoesFrequencyReady()), name, QString::number(Frequency),
             unitTexts.join(','));
}

}  // namespace tessel::store
