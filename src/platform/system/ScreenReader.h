#pragma once

#include <functional>

namespace tessel::ScreenReader {

/// Whether a screen reader listens, as the platform last told: what the platform tells its observers is not always
/// what QAccessible::isActive then reads.
bool IsListening();

/// Runs `then` each time a screen reader starts to listen, for the run.
void WhenItStartsListening(std::function<void()> then);

}  // namespace tessel::ScreenReader
