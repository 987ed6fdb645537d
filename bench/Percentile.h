#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace tessel::bench {

/// The milliseconds that `action` takes.
template <class Action>
double Milliseconds(Action&& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The sample that `fraction` of all samples do not exceed.
inline double Percentile(std::vector<double> samples, double fraction) {
    const auto wanted = samples.begin() + std::ptrdiff_t(fraction * double(samples.size() - 1));
    std::ranges::nth_element(samples, wanted);
    return *wanted;
}

}  // namespace tessel::bench
