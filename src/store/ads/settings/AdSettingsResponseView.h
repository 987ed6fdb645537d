#pragma once

#include <array>

#include "store/ads/settings/AdNetworkIds.h"
#include "store/ads/settings/AdPlace.h"

namespace tessel::store {

/// The settings of one ad format.
struct BaseOfAdSettings : FrequencyCap {
    explicit BaseOfAdSettings(const QJsonObject& format = {});
    BaseOfAdSettings(bool status, qint64 frequency) : FrequencyCap{frequency}, Status(status) {}

    QString ToString() const;

    bool Status;
};

/// The ad settings document, and the rotation and frequency state of this run.
class AdSettingsResponseView {
public:
    /// Throws unless the text and its places, units and networks are JSON objects.
    explicit AdSettingsResponseView(const QString& json);
    /// Every format gets the same settings; nothing loads by itself.
    AdSettingsResponseView(std::vector<AdPlace> places, const BaseOfAdSettings& everyFormat);

    bool IsAutoLoadEnable() const { return isAutoLoadEnable; }
    const AdNetworkIds& IDs() const { return ids; }
    const std::vector<AdPlace>& AdPlaces() const { return adPlaces; }
    const AdPlace* GetAdPlace(const QString& placeName) const;
    /// Throws for an unknown place.
    AdUnitPtr GetCurrentAdUnitByPlace(const QString& place) const;
    std::vector<AdUnitPtr> GetAdUnits(AD_UNIT_TYPES adUnitType, std::optional<AD_NETWORKS> network = {}) const;
    QList<AD_NETWORKS> GetAdNetworkListByAdUnit(std::optional<AD_UNIT_TYPES> adUnitType) const;
    QList<AD_NETWORKS> AdNetworks() const { return GetAdNetworkListByAdUnit({}); }
    const BaseOfAdSettings* GetAdSettingsByUnitType(AD_UNIT_TYPES unitType) const;

    /// The gate of every load and show. It logs why it refuses.
    bool CanShowAd(const QString& place, AD_UNIT_TYPES adUnitType) const;
    /// After a show or a failed load. Does nothing for an unknown or used-up place.
    void NextAd(bool isShowed, const QString& placeName);

    QString ToString() const;

private:
    void Deserialize(const QJsonObject& root);
    std::optional<QString> MisuseOf(const QString& place, AD_UNIT_TYPES adUnitType) const;
    std::optional<QString> ReasonToWait(const AdPlace& place) const;

    /// Indexed by AD_UNIT_TYPES.
    std::array<BaseOfAdSettings, 4> formats;
    std::vector<AdPlace> adPlaces;
    AdNetworkIds ids;
    bool isAutoLoadEnable = false;
};

}  // namespace tessel::store
