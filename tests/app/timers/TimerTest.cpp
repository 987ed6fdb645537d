/*
 * Runs timers through plain frames and records each tick and each end. A timer ticks when it
 * starts, at every interval and once more when time is up, just before its end handler. Handlers
 * receive the timer itself and may restart or destroy it, so it must not touch its own state
 * carelessly after calling them.
 */
#include "app/timers/Timer.h"

#include "support/LogLines.h"
#include "support/PlainFrames.h"

namespace tessel {
namespace {

using testing::ElementsAre;

class Timers : public testing::Test {
protected:
    // Rounded to tenths of a second, since ticks drift by up to a frame each.
    std::vector<int> ticks;
    int ends = 0;
    Timer::Handler tick = [this](Timer& timer) { ticks.push_back(std::lround(timer.CurrentTime() / 100)); };
    Timer::Handler end = [this](Timer&) { ++ends; };
};

TEST_F(Timers, CountDownAndResumeFromTheLastTick) {
    Timer timer(3500, 0, tick, end);
    timer.Start();
    PassPlainFrames(1.6);
    // Stopped after 1.6 seconds, the timer resumes from its last tick at 2.5 seconds, not from
    // 1.9. That is why 25 appears twice.
    timer.Stop();
    PassPlainFrames(5);
    timer.Start();
    LogLines log;
    timer.Start();
    EXPECT_EQ(log.Take().size(), 1);
    PassPlainFrames(3);
    EXPECT_THAT(ticks, ElementsAre(35, 25, 25, 15, 5, 0));
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(timer.IsTimeover() && !timer.IsRunning());
}

TEST_F(Timers, CountUpByTheirInterval) {
    // Counts up to 5 seconds in steps of 2. The last tick comes at 50 tenths, when time is up,
    // although the next full step would be 60.
    Timer timer(0, 5000, tick, end);
    timer.SetElapsedInterval(2000);
    // Those who only follow the timer hear each tick and the end after its own handlers.
    Tracked follower;
    int followedTicks = 0, followedEnds = 0;
    timer.OnElapsedEvent.AddListener(&follower, [&] { ++followedTicks; });
    timer.OnTimeOverEvent.AddListener(&follower, [&] { followedEnds = ends; });
    timer.Start();
    PassPlainFrames(6);
    EXPECT_THAT(ticks, ElementsAre(0, 20, 40, 50));
    EXPECT_EQ(followedTicks, 4);
    EXPECT_EQ(followedEnds, 1);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; this form leaves out the hour.
    EXPECT_EQ(Timer(3'725'000, 0, {}).ToStringDDMM(), "02:05");
}

TEST_F(Timers, EndInsideStartWhenThereIsNothingToCount) {
    Timer timer(tick, end);
    timer.Start();
    // One tick belongs to the start and one to the end, both within Start(). After Dispose a
    // further Start must do nothing, which the unchanged count of ends proves.
    EXPECT_THAT(ticks, ElementsAre(0, 0));
    timer.Dispose();
    timer.Start();
    EXPECT_EQ(ends, 1);
}

TEST_F(Timers, SurviveCallbacksThatRestartOrDestroyThem) {
    auto timer = std::make_unique<Timer>(500, 0, nullptr, [this](Timer& self) {
        // Two restarts from inside the end handler give three runs of half a second, which fit
        // into the two seconds that follow.
        if (++ends < 3) self.Start(500);
    });
    timer->Start();
    PassPlainFrames(2);
    EXPECT_EQ(ends, 3);

    timer->SetOnElapsed([&](Timer& self) {
        // The tick at the start still shows 1000 and spares the timer; the next one destroys it
        // from within its own handler. The end handler must not run after that, so the count stays
        // at 3.
        if (self.CurrentTime() < 1000) timer.reset();
    });
    timer->Start(1000);
    PassPlainFrames(2);
    EXPECT_EQ(timer, nullptr);
    EXPECT_EQ(ends, 3);
}

}  // namespace
}  // namespace tessel
