// Frame pacing: the schedule of wait_for_frame (pure arithmetic, on made-up
// times) and the real waits, which never end before their time.
#include <gtest/gtest.h>

#include "core/frame_clock.h"
#include "graphics.h"
#include "core/backend.h"

namespace {

constexpr double period_60 = 1000.0 / 60.0;

TEST(FrameClock, OnTimeFramesStayOnTheirScheduleForTenMinutes) {
    FrameClock clock;
    const double start = 5000.0;
    double due = next_frame_due(clock, 60, start);
    EXPECT_DOUBLE_EQ(due, start + period_60);
    // Each frame's work takes 9 ms, so every call comes before the frame is due.
    const long long frames = 60LL * 60 * 10;
    for (long long n = 2; n <= frames; ++n) due = next_frame_due(clock, 60, due + 9.0);
    EXPECT_NEAR(due, start + static_cast<double>(frames) * period_60, 1e-6);
}

TEST(FrameClock, ALateFrameGoesAtOnceAndTheNextOnesKeepWholePeriods) {
    FrameClock clock;
    double due = next_frame_due(clock, 60, 0.0);
    due = next_frame_due(clock, 60, due + 1.0);  // due at 33.3
    // This frame's work ran 50 ms past its time: no wait, and no rush after it.
    const double late = due + 50.0;
    EXPECT_DOUBLE_EQ(next_frame_due(clock, 60, late), late);
    EXPECT_DOUBLE_EQ(next_frame_due(clock, 60, late + 2.0), late + period_60);
    EXPECT_DOUBLE_EQ(next_frame_due(clock, 60, late + 20.0), late + 2 * period_60);
    // A call exactly at its due time is not late.
    EXPECT_DOUBLE_EQ(next_frame_due(clock, 60, late + 3 * period_60 - 1e-9),
                     late + 3 * period_60);
}

TEST(FrameClock, AChangeOfRateStartsANewSchedule) {
    FrameClock clock;
    double due = next_frame_due(clock, 60, 100.0);
    due = next_frame_due(clock, 30, due - 5.0);
    EXPECT_DOUBLE_EQ(due, 100.0 + period_60 - 5.0 + 1000.0 / 30.0);
    EXPECT_DOUBLE_EQ(next_frame_due(clock, 30, due), due + 1000.0 / 30.0);
}

// Without a window: pacing needs no current window.
TEST(WaitForFrame, ThreeSecondsOfFramesNeverRunFasterThanTheRate) {
    wait_for_frame(59);  // another rate: the next call starts a new schedule
    const double start = platform_now_ms();
    const int frames = 180;
    // The first call anchors the schedule at or after `start`; the n-th
    // returns no sooner than n periods after the anchor. A late frame
    // restarts the schedule later still, so it cannot shorten the total.
    for (int i = 0; i < frames; ++i) wait_for_frame(60);
    const double elapsed = platform_now_ms() - start;
    EXPECT_GE(elapsed, frames * period_60 - 0.01);
    RecordProperty("frames_per_second", static_cast<int>(frames * 1000.0 / elapsed));
}

TEST(WaitForFrame, ARateOfZeroReturnsAtOnce) {
    // It has no period: it must not turn into an endless wait.
    const double start = platform_now_ms();
    wait_for_frame(0);
    EXPECT_LT(platform_now_ms() - start, 500.0);
}

TEST(SleepMs, NeverEndsBeforeItsTime) {
    for (int ms : {1, 3, 10, 25}) {
        const double start = platform_now_ms();
        sleep_ms(ms);
        EXPECT_GE(platform_now_ms() - start, ms) << ms << " ms";
    }
}

}  // namespace
