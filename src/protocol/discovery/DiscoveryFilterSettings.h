#pragma once

#include "platform/system/NamedEnum.h"

namespace tessel {

/// Whom the player wants discovery to propose.
struct DiscoveryFilterSettings {
    NESTED_ENUM(GENDERS, ALL = 0, MALE = 1, FEMALE = 2);
    static constexpr int MAX_AGE = 55;
    static constexpr int MIN_AGE = 18;

    /// The filter last saved on this device.
    DiscoveryFilterSettings();
    DiscoveryFilterSettings(int ageMax, int ageMin, GENDERS gender) : gender(gender), ageMax(ageMax), ageMin(ageMin) {}

    void Save() const;
    QString ToString() const;
    bool operator==(const DiscoveryFilterSettings&) const = default;

    GENDERS gender;
    int ageMax;
    int ageMin;
};

}  // namespace tessel
