#pragma once

// The app booted as the journeys boot it, for the programs that time and weigh it.

#include <sys/resource.h>

#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "../Percentile.h"
#include "platform/system/Clock.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"
#include "support/Journey.h"

namespace tessel::bench {

/// Offscreen and software drawing, before the application exists.
inline void PrepareEnvironment() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("TZ", "UTC");
}

/// The journeys' moment and seed. Only errors reach the console.
inline void PrepareApp() {
    Log::CaptureQtMessages();
    Log::SetPrintLevel(LogLevel::Error);
    constexpr qint64 noonOfAnOrdinaryTuesday = 1'773'144'000'000;
    Clock::UseVirtualTime(noonOfAnOrdinaryTuesday);
    Random::Shared().Seed(1);
}

/// The resident memory of this process, in MiB.
inline double ResidentMb() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return 0;
}

/// The processor time that this process has used, in seconds.
inline double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

inline void Print(const char* name, double value, const char* unit) {
    std::printf("%s %.1f %s\n", name, value, unit);
    std::fflush(stdout);
}

/// A journey that no test runner drives: the program calls its steps.
template <class Fixture = Journey>
class Rig : public Fixture {
public:
    void TestBody() override {}
};

/// Times each frame's logic and, separately, its drawing.
struct FrameTimes {
    std::vector<double> logicMs;
    std::vector<double> drawMs;

    void Take(Driver& driver, int frames) {
        for (; frames > 0; --frames) {
            logicMs.push_back(Milliseconds([&] { driver.Step(); }));
            drawMs.push_back(Milliseconds([&] { driver.Draw(); }));
        }
    }
};

}  // namespace tessel::bench
