/*
 * Keeps two kinds of time that move apart: game time grows by the duration given to BeginFrame,
 * while real and UTC time follow the machine or, when virtual, Advance. A test that wants both to
 * move must therefore call both.
 */
#include "platform/system/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace tessel::Clock {
namespace {

const auto processStart = std::chrono::steady_clock::now();

// Workers read the real clock, so its parts are atomic.
std::atomic<bool> isVirtual = false;
std::atomic<qint64> virtualMicroseconds = 0;
std::atomic<qint64> virtualStartUtcMs = 0;

double gameSeconds = 0;
double deltaSeconds = 0;
double frameStartSeconds = 0;
qint64 frameCount = 0;

qint64 RealMicroseconds() {
    if (isVirtual) return virtualMicroseconds;
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - processStart)
        .count();
}

}  // namespace

double GameSeconds() {
    return gameSeconds;
}

float DeltaSeconds() {
    return float(deltaSeconds);
}

qint64 FrameCount() {
    return frameCount;
}

double RealSeconds() {
    return double(RealMicroseconds()) / 1e6;
}

qint64 RealMs() {
    return RealMicroseconds() / 1000;
}

double FrameStartSeconds() {
    return frameStartSeconds;
}

qint64 UtcMs() {
    // After UseVirtualTime(1000) and Advance(0.25), real time is 250 ms and this gives 1250.
    return isVirtual ? virtualStartUtcMs + RealMs() : QDateTime::currentMSecsSinceEpoch();
}

QDateTime UtcNow() {
    return QDateTime::fromMSecsSinceEpoch(UtcMs(), Qt::UTC);
}

QDateTime LocalNow() {
    return QDateTime::fromMSecsSinceEpoch(UtcMs());
}

void BeginFrame(double seconds) {
    deltaSeconds = seconds;
    gameSeconds += seconds;
    frameStartSeconds = RealSeconds();
    ++frameCount;
}

void UseVirtualTime(qint64 utcMs) {
    isVirtual = true;
    virtualMicroseconds = 0;
    virtualStartUtcMs = utcMs;
    gameSeconds = deltaSeconds = frameStartSeconds = 0;
}

void UseMachineTime() {
    isVirtual = false;
}

void Advance(double seconds) {
    // Rounding keeps a product that falls just under a whole microsecond from losing one at each
    // step.
    virtualMicroseconds += std::llround(seconds * 1e6);
}

}  // namespace tessel::Clock
