/*
 * Prepares the environment, Qt and the log, then runs every test between the two calls of a
 * listener that resets the shared state.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "platform/system/Clock.h"
#include "platform/system/Log.h"
#include "platform/system/PerRun.h"
#include "platform/system/Random.h"
#include "platform/system/Tasks.h"

namespace {

using namespace tessel;

/// Gives every test the same moment, the same seed and no state from the test before.
class FreshRun : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        constexpr qint64 noonOfAnOrdinaryTuesday = 1'773'144'000'000;
        Clock::UseVirtualTime(noonOfAnOrdinaryTuesday);
        Random::Shared().Seed(1);
    }

    // GoogleTest calls this after the fixture is destroyed, so a fixture's destructor still runs
    // before the tasks are dropped.
    void OnTestEnd(const testing::TestInfo&) override {
        Tasks::Abandon();
        EndRun();
    }
};

}  // namespace

int main(int argc, char** argv) {
    // The variables must be set before the application is built, as Qt picks its platform plugin
    // then; "offscreen" needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("TZ", "UTC");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    // Deletes its folder when destroyed, so it is declared before the application and outlives it.
    const QTemporaryDir runtimeFolder;
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toLocal8Bit());
    testing::InitGoogleTest(&argc, argv);
    QGuiApplication application(argc, argv);
    Log::CaptureQtMessages();
    Log::SetPrintLevel(qEnvironmentVariableIsSet("TESSEL_VERBOSE") ? LogLevel::Info : LogLevel::Warning);
    // The listeners take ownership of the object.
    testing::UnitTest::GetInstance()->listeners().Append(new FreshRun);
    return RUN_ALL_TESTS();
}
