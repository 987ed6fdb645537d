/*
 * Loads and saves the discovery filter in the device preferences, field by field under three keys
 * that the default constructor and Save share.
 */
#include "protocol/discovery/DiscoveryFilterSettings.h"

#include "platform/system/Preferences.h"

namespace tessel {
namespace {

constexpr char genderKey[] = "discoveryFilterGender";
constexpr char ageMaxKey[] = "discoveryFilterAgeMax";
constexpr char ageMinKey[] = "discoveryFilterAgeMin";

}  // namespace

// A stored number that names no gender, such as 7, becomes ALL. Ages never saved become 55 and 18.
DiscoveryFilterSettings::DiscoveryFilterSettings()
    : gender(EnumFromInt<GENDERS>(Preferences::GetInt(genderKey)).value_or(GENDERS::ALL)),
      ageMax(Preferences::GetInt(ageMaxKey, MAX_AGE)),
      ageMin(Preferences::GetInt(ageMinKey, MIN_AGE)) {}

void DiscoveryFilterSettings::Save() const {
    Preferences::SetInt(genderKey, int(gender));
    Preferences::SetInt(ageMaxKey, ageMax);
    Preferences::SetInt(ageMinKey, ageMin);
}

QString DiscoveryFilterSettings::ToString() const {
    const QString format = "[DiscoveryFilterSettings] AgeMax :%1 , AgeMin : %2 , Gender : %3";
    // Each arg call fills the lowest marker left, so the values must come in this order.
    return format.arg(ageMax).arg(ageMin).arg(EnumName(gender));
}

}  // namespace tessel
