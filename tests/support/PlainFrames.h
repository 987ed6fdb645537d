#pragma once

#include <QCoreApplication>

#include "platform/system/Clock.h"
#include "platform/system/Tasks.h"

namespace tessel {

/// Lets time pass in frames of 10 ms, for code that needs no scene: timers, transfers, local providers.
inline void PassPlainFrames(double seconds = 0.01) {
    constexpr double frame = 0.01;
    for (long count = std::lround(seconds / frame); count > 0; --count) {
        do {
            QCoreApplication::processEvents();
        } while (PendingWork::Count() > 0);
        Clock::Advance(frame);
        Clock::BeginFrame(frame);
        Tasks::RunPosted();
    }
}

}  // namespace tessel
