#pragma once

#include <QDateTime>

/// The only source of time. It follows the machine's clocks until a test makes it virtual.
namespace tessel::Clock {

/// The sum of all frame durations; constant during a frame. Waits, tweens and animators run on it.
double GameSeconds();
/// The duration of the current frame.
float DeltaSeconds();
/// How many frames have begun since the process started; it never goes back, not even when a test resets the clock.
qint64 FrameCount();
/// Monotonic time since the process started.
double RealSeconds();
qint64 RealMs();
/// The real clock when the current frame began, so that work may be spread over frames by what each has cost.
double FrameStartSeconds();
/// Milliseconds since 1970 in UTC.
qint64 UtcMs();
QDateTime UtcNow();
QDateTime LocalNow();

/// Called by the frame loop at the start of each frame.
void BeginFrame(double seconds);

/// From now on the real and UTC clocks stand at zero and `utcMs`, and move only by Advance.
void UseVirtualTime(qint64 utcMs);
void UseMachineTime();
void Advance(double seconds);

}  // namespace tessel::Clock
