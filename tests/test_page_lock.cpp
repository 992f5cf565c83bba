// The page lock: ownership, re-entry, waits and time-outs, and the rules that
// the window's users of the pages follow with it.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "graphics.h"
#include "support/test_support.h"
#include "core/errors.h"
#include "backends/win32/active_page.h"
#include "backends/win32/page_lock.h"

namespace {

// GoogleTest is built here without thread support, so other threads only
// record what they saw and the test thread checks it.

// What acquire() did on another thread, which releases the lock if it got it.
struct TimedAcquire {
    bool got = false;
    DWORD waited_ms = 0;
    bool owned_after = false;  // held_by_caller() right after the attempt
};

TimedAcquire acquire_elsewhere(PageLock& lock, DWORD timeout_ms) {
    TimedAcquire result;
    std::thread other([&] {
        const DWORD start = GetTickCount();
        result.got = lock.acquire(timeout_ms);
        result.waited_ms = GetTickCount() - start;
        result.owned_after = lock.held_by_caller();
        // Without the lock this release must do nothing.
        lock.release();
    });
    other.join();
    return result;
}

}  // namespace

TEST(PageLock, OwnerTakesItAgainAndMustReleaseAsOften) {
    PageLock lock;
    ASSERT_TRUE(lock.acquire(page_lock_timeout_ms));
    ASSERT_TRUE(lock.acquire(0));  // re-entry never waits
    EXPECT_TRUE(lock.held_by_caller());

    lock.release();
    EXPECT_TRUE(lock.held_by_caller());
    EXPECT_FALSE(acquire_elsewhere(lock, 30).got);

    lock.release();
    EXPECT_FALSE(lock.held_by_caller());
    EXPECT_TRUE(acquire_elsewhere(lock, 30).got);
}

TEST(PageLock, ReleaseByAnotherThreadChangesNothing) {
    PageLock lock;
    ASSERT_TRUE(lock.acquire(page_lock_timeout_ms));
    bool intruder_owned = true, intruder_got = true;
    std::thread intruder([&] {
        intruder_owned = lock.held_by_caller();
        lock.release();
        lock.release();
        intruder_got = lock.acquire(30);
    });
    intruder.join();
    EXPECT_FALSE(intruder_owned);
    EXPECT_FALSE(intruder_got);
    EXPECT_TRUE(lock.held_by_caller());
    lock.release();
    EXPECT_FALSE(lock.held_by_caller());
    // An unmatched release by the former owner is ignored too.
    lock.release();
    EXPECT_TRUE(acquire_elsewhere(lock, 30).got);
}

TEST(PageLock, WaiterGetsTheLockWhenTheOwnerReleasesIt) {
    PageLock lock;
    ASSERT_TRUE(lock.acquire(page_lock_timeout_ms));
    std::atomic<int> stage{0};  // 1: waiting, 2: got it
    bool waiter_owned = false;
    std::thread waiter([&] {
        stage = 1;
        if (lock.acquire(page_lock_timeout_ms)) {
            waiter_owned = lock.held_by_caller();
            stage = 2;
            Sleep(50);
            lock.release();
        }
    });
    EXPECT_TRUE(test::wait_until([&] { return stage >= 1; }));
    Sleep(50);
    EXPECT_EQ(stage.load(), 1) << "the waiter got a lock that was still owned";

    lock.release();
    EXPECT_TRUE(test::wait_until([&] { return stage == 2; }, 2000));
    EXPECT_TRUE(waiter_owned);
    // While the waiter owns it, this thread waits for it in turn.
    EXPECT_TRUE(lock.acquire(page_lock_timeout_ms));
    EXPECT_TRUE(lock.held_by_caller());
    lock.release();
    waiter.join();
}

TEST(PageLock, BoundedWaitGivesUpAfterItsTimeOut) {
    PageLock lock;
    ASSERT_TRUE(lock.acquire(page_lock_timeout_ms));
    for (const DWORD timeout_ms : {DWORD{0}, DWORD{120}}) {
        SCOPED_TRACE(timeout_ms);
        const TimedAcquire result = acquire_elsewhere(lock, timeout_ms);
        EXPECT_FALSE(result.got);
        EXPECT_FALSE(result.owned_after);
        EXPECT_GE(result.waited_ms + 16, timeout_ms);  // tick counter granularity
        EXPECT_LT(result.waited_ms, timeout_ms + 1000);
        EXPECT_TRUE(lock.held_by_caller());
    }
    lock.release();
}

TEST(PageLock, KeepsThreadsOutOfEachOthersWay) {
    PageLock lock;
    int shared = 0;  // deliberately not atomic: the lock alone protects it
    std::atomic<int> overlaps{0}, failed_waits{0};
    std::atomic<bool> inside{false};
    auto work = [&] {
        for (int i = 0; i < 3000; ++i) {
            if (!lock.acquire(page_lock_timeout_ms)) {
                ++failed_waits;
                continue;
            }
            if (inside.exchange(true)) ++overlaps;
            const int seen = shared;
            if (i % 64 == 0) SwitchToThread();
            shared = seen + 1;
            inside = false;
            lock.release();
        }
    };
    std::thread a(work), b(work), c(work);
    a.join();
    b.join();
    c.join();
    EXPECT_EQ(failed_waits.load(), 0);
    EXPECT_EQ(overlaps.load(), 0);
    EXPECT_EQ(shared, 9000);
}

// The window's page users through the lock: a page being drawn is not painted
// meanwhile, and a drawing call's ActivePage answers the active page as it is after the
// wait.
class PageLockWindow : public test::WindowTest {
protected:
    void SetUp() override {
        open(160, 120, false, "page lock");
        test::settle(*state);
    }
};

TEST_F(PageLockWindow, PaintWaitsWhileTheCallerHoldsThePage) {
    const COLORREF red = RGB(255, 0, 0);
    ActivePage active(*state);
    HDC page = active.dc();
    HBRUSH brush = CreateSolidBrush(red);
    const RECT area{10, 10, 30, 30};
    FillRect(page, &area, brush);
    DeleteObject(brush);
    // Ask for the repaint while still holding the page, as no drawing call
    // would, so that the paint has to wait for the lock.
    InvalidateRect(window_handle(*state), &area, FALSE);
    Sleep(100);
    EXPECT_NE(test::screen_pixel(window_handle(*state), 20, 20), red);
    active.release();

    EXPECT_TRUE(test::wait_until([&] { return test::screen_pixel(window_handle(*state), 20, 20) == red; },
                                 2000));
}

TEST_F(PageLockWindow, LockActivePageReadsTheActivePageAfterItsWait) {
    std::atomic<bool> holding{false};
    std::thread other([&] {
        test::page_lock(*state).acquire(page_lock_timeout_ms);
        holding = true;
        Sleep(100);
        state->active_page = 2;
        test::page_lock(*state).release();
    });
    EXPECT_TRUE(test::wait_until([&] { return holding.load(); }));
    ActivePage active(*state);
    EXPECT_TRUE(test::page_lock(*state).held_by_caller());
    EXPECT_EQ(active.dc(), test::raw_page_dc(*state, 2));
    active.release();
    EXPECT_FALSE(test::page_lock(*state).held_by_caller());
    other.join();
    state->active_page = 0;
}

// A drawing call that cannot take the page within the bounded wait draws
// nothing (never unlocked) and records the error.
TEST_F(PageLockWindow, DrawingThatCannotTakeThePageDrawsNothingAndRecordsAnError) {
    const COLORREF before = test::page_pixel(*state, 0, 20, 20);
    std::atomic<bool> holding{false}, done{false};
    std::thread other([&] {
        test::page_lock(*state).acquire(INFINITE);
        holding = true;
        while (!done) Sleep(10);
        test::page_lock(*state).release();
    });
    ASSERT_TRUE(test::wait_until([&] { return holding.load(); }));
    state->error_code = 0;
    set_fill_style(1, 4);
    fill_bar(10, 10, 30, 30);  // gives up after page_lock_timeout_ms
    EXPECT_EQ(get_error_code(), error_code::page_lock_timed_out);
    done = true;
    other.join();
    EXPECT_EQ(test::page_pixel(*state, 0, 20, 20), before);
    fill_bar(10, 10, 30, 30);  // the page is free again: it draws
    EXPECT_EQ(test::page_pixel(*state, 0, 20, 20), 0x000080u);
}
