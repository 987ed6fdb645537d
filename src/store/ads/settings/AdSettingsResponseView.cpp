/*
 * Reads the ad settings and decides whether a place may show an ad now. Deserialize fills one
 * settings entry per format and the list of places that have a usable unit. CanShowAd looks for
 * misuse first, then at the format's pause, then at the place's. NextAd is the step that changes
 * state afterwards: it restarts both pauses after a show and rotates the place's units, so shows
 * and failed loads have to be reported through it.
 */
#include "store/ads/settings/AdSettingsResponseView.h"

#include "app/logging/Logger.h"
#include "app/utils/JsonUtils.h"
#include "platform/system/Error.h"
#include "platform/system/Json.h"

namespace tessel::store {
namespace {

using JsonUtils::TryToGetOrDefault;

// In the order of AD_UNIT_TYPES.
constexpr std::array formatKeys{"banner_settings", "interstitial_settings", "rewarded_video_settings",
                                "native_ad_settings"};

QString SecondsLeft(const FrequencyCap& cap) {
    return QString::number(float(cap.RemainingTimeForFrequency()) / 1000);
}

}  // namespace

BaseOfAdSettings::BaseOfAdSettings(const QJsonObject& format)
    : BaseOfAdSettings(TryToGetOrDefault(format, "status", true),
                       TryToGetOrDefault<qint64>(format, "frequency", 10'000)) {}

QString BaseOfAdSettings::ToString() const {
    return QString("[BaseOfAdSettings: Status=%1, Frequency=%2, LastOnScreenTime=%3, DoesFrequencyReady=%4]")
        .arg(Json::TextOf(Status), QString::number(Frequency), QString::number(LastOnScreenTime),
             Json::TextOf(DoesFrequencyReady()));
}

AdSettingsResponseView::AdSettingsResponseView(const QString& json) {
    Deserialize(Json::ParseObject(json));
}

// fill copies the settings into each slot, so the formats start alike but run separate clocks.
// Places are taken as given, even ones without units, which Deserialize would leave out.
AdSettingsResponseView::AdSettingsResponseView(std::vector<AdPlace> places, const BaseOfAdSettings& everyFormat)
    : adPlaces(std::move(places)) {
    formats.fill(everyFormat);
}

void AdSettingsResponseView::Deserialize(const QJsonObject& root) {
    // formatKeys and formats are both indexed by AD_UNIT_TYPES, so all three must keep one order.
    for (size_t i = 0; i < formats.size(); ++i)
        formats[i] = BaseOfAdSettings(TryToGetOrDefault<QJsonObject>(root, formatKeys[i]));
    ids = AdNetworkIds(root);
    isAutoLoadEnable = TryToGetOrDefault(root, "autoLoad", true);

    const auto places = TryToGetOrDefault<QJsonObject>(root, "ad_places");
    // QJsonObject sorts its keys, so places end up in name order, not in document order.
    for (const QString& name : places.keys()) {
        AdPlace place(name, RequireJsonObject(places[name]));
        // AddUnit may have dropped all of the place's units, for example when they all belong to
        // ADMOB.
        if (place.CurrentAdUnit()) {
            adPlaces.push_back(std::move(place));
        } else {
            Logger::LogWarning(QString("\"%1\" place does not have any Unit !").arg(name));
        }
    }
}

// The pointer leads into adPlaces and lasts no longer than this object.
const AdPlace* AdSettingsResponseView::GetAdPlace(const QString& placeName) const {
    const auto found = std::ranges::find(adPlaces, placeName, &AdPlace::Name);
    return found != adPlaces.end() ? &*found : nullptr;
}

AdUnitPtr AdSettingsResponseView::GetCurrentAdUnitByPlace(const QString& place) const {
    if (!GetAdPlace(place)) throw Error(place + " place is not existing in settings");
    return GetAdPlace(place)->CurrentAdUnit();
}

// Without a network, any network matches. Used-up units no longer appear, as their place has
// erased them.
std::vector<AdUnitPtr> AdSettingsResponseView::GetAdUnits(AD_UNIT_TYPES adUnitType,
                                                          std::optional<AD_NETWORKS> network) const {
    std::vector<AdUnitPtr> found;
    const auto isWanted = [&](const AdUnitPtr& unit) {
        return unit->AdUnitType == adUnitType && (!network || unit->AdNetwork == network);
    };
    for (const AdPlace& place : adPlaces) std::ranges::copy_if(place.AdUnits(), std::back_inserter(found), isWanted);
    return found;
}

QList<AD_NETWORKS> AdSettingsResponseView::GetAdNetworkListByAdUnit(std::optional<AD_UNIT_TYPES> adUnitType) const {
    QList<AD_NETWORKS> networks;
    for (const AdPlace& place : adPlaces) {
        if (adUnitType && place.AdUnitType() != adUnitType) continue;
        for (const AdUnitPtr& unit : place.AdUnits()) {
            if (!networks.contains(unit->AdNetwork)) networks.append(unit->AdNetwork);
        }
    }
    return networks;
}

// The cast makes a negative type a huge number, so one comparison covers both ends. An
// adUnitTypeId of 4 in the document gives null here, and ReasonToWait then reports the ad as
// disabled.
const BaseOfAdSettings* AdSettingsResponseView::GetAdSettingsByUnitType(AD_UNIT_TYPES unitType) const {
    return size_t(unitType) < formats.size() ? &formats[size_t(unitType)] : nullptr;
}

std::optional<QString> AdSettingsResponseView::MisuseOf(const QString& place, AD_UNIT_TYPES adUnitType) const {
    if (!GetAdPlace(place)) return QString("\"%1\" place is not exist !").arg(place);
    // Cannot throw for an unknown place, since the place was found above.
    const AdUnitPtr unit = GetCurrentAdUnitByPlace(place);
    if (!unit) return "No Unit avaiable in " + place;
    if (unit->AdUnitType == adUnitType) return std::nullopt;
    return QString("Ad Unit type is not Correct , Place Unit Type: %1 , but Got: %2")
        .arg(EnumName(adUnitType), EnumName(unit->AdUnitType));
}

std::optional<QString> AdSettingsResponseView::ReasonToWait(const AdPlace& place) const {
    const BaseOfAdSettings* format = GetAdSettingsByUnitType(place.AdUnitType());
    if (!format || !format->Status) return "Ad is disabled";
    // With a format pause of 10000 ms and a place pause of 1000 ms, an ad shown 4 seconds ago is
    // refused here with 6 seconds left, though the place itself is ready.
    if (!format->DoesFrequencyReady())
        return "Ad is blocked reason Settings Frequency. Remaining Time Second : " + SecondsLeft(*format);
    if (!place.DoesFrequencyReady())
        return "Ad is blocked reason Place Frequency.Remaining Time Second : " + SecondsLeft(place);
    return std::nullopt;
}

bool AdSettingsResponseView::CanShowAd(const QString& place, AD_UNIT_TYPES adUnitType) const {
    if (const auto misuse = MisuseOf(place, adUnitType)) {
        Logger::LogError(*misuse, LOG_TAGS::ADS);
        return false;
    }
    // MisuseOf has ruled out an unknown place, so the pointer is not null.
    const auto reason = ReasonToWait(*GetAdPlace(place));
    if (reason) Logger::LogInfo(*reason, LOG_TAGS::ADS);
    return !reason;
}

void AdSettingsResponseView::NextAd(bool isShowed, const QString& placeName) {
    const auto place = std::ranges::find(adPlaces, placeName, &AdPlace::Name);
    // Without the check for a unit, a used-up place could still restart the pause of its whole
    // format.
    if (place == adPlaces.end() || !place->CurrentAdUnit()) return;
    // Places of one type share this pause, so a show here also holds back the others. A failed
    // load restarts neither pause and just rotates the units.
    if (isShowed && GetAdSettingsByUnitType(place->AdUnitType())) formats[size_t(place->AdUnitType())].Showed();
    place->Next(isShowed);
}

QString AdSettingsResponseView::ToString() const {
    QStringList places, networks;
    for (const AdPlace& place : adPlaces) places.append(place.ToString());
    for (const AD_NETWORKS network : AdNetworks()) networks.append(EnumName(network));
    const auto format = [this](AD_UNIT_TYPES type) { return GetAdSettingsByUnitType(type)->ToString(); };
    return QString(
               "[AdSettingsResponseView: IDs=%1, AdPlaces=%2, RewardedVideo=%3, Banner=%4, Interstitial=%5, Native=%6, "
               "AdNetworks=%7]")
        .arg(ids.ToString(), places.join(','), format(AD_UNIT_TYPES::REWARDED_VIDEO), format(AD_UNIT_TYPES::BANNER),
             format(AD_UNIT_TYPES::INTERSTITIAL), format(AD_UNIT_TYPES::NATIVE), networks.join(','));
}

}  // namespace tessel::store
