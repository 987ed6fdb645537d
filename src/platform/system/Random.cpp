#include "platform/system/Random.h"

#include <QRandomGenerator>

namespace tessel {

Random& Random::Shared() {
    static Random shared(QRandomGenerator::system()->generate64());
    return shared;
}

// The standard distributions differ between libraries, and a seed must give the same game everywhere.
int Random::Int(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    return int(min + qint64(engine() % quint64(qint64(maxExclusive) - min)));
}

float Random::Float(float min, float max) {
    constexpr int bits = 24;
    return min + (max - min) * (float(engine() >> (64 - bits)) / float(1 << bits));
}

}  // namespace tessel
