#pragma once

#include <QString>

#include "platform/system/Random.h"

namespace tessel {

/// A range of floats.
struct MaxMinValue {
    float Max = 0;
    float Min = 0;

    float GetValue(float value) const { return value > Max ? Max : value < Min ? Min : value; }
    bool DoesValueInsideMaxAndMinValue(float value) const { return Min <= value && value <= Max; }
    float GetRandomValue() const { return Random::Shared().Float(Min, Max); }
    /// Never `Max` itself.
    int GetRandomIntValue() const { return Random::Shared().Int(int(Min), int(Max)); }
    QString ToString() const { return QString("Max:%1,Min%2").arg(Max).arg(Min); }
};

}  // namespace tessel
