#pragma once

#include <QtGlobal>
#include <iterator>
#include <random>

namespace tessel {

/// Seedable chance. The app draws from Shared(); only a peer or a test owns another.
class Random {
public:
    explicit Random(quint64 seed) : engine(seed) {}

    /// The app's generator. Main thread only.
    static Random& Shared();

    void Seed(quint64 seed) { engine.seed(seed); }

    /// In [min, maxExclusive); `min` when that range is empty.
    int Int(int min, int maxExclusive);
    float Float(float min = 0, float max = 1);
    bool Chance(float probability = 0.5f) { return Float() < probability; }

    template <class List>
    void Shuffle(List& list) {
        for (int last = int(std::size(list)) - 1; last > 0; --last) std::swap(list[last], list[Int(0, last + 1)]);
    }

private:
    std::mt19937_64 engine;
};

}  // namespace tessel
