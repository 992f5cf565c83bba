// The steady clock and precise sleeping behind wait_for_frame and sleep_ms.
#include <windows.h>
#include <mmsystem.h>

#include "platform/platform.h"

namespace {

// The system's timers wake a sleeping thread at their own period, 15.6 ms
// by default; with a period of 1 ms a sleep ends within about a millisecond
// of its time. The last stretch is waited by giving the processor up in a
// loop, which ends within a time slice of the due time.
constexpr UINT timer_period_ms = 1;
constexpr double yield_stretch_ms = 2.0;

double ticks_per_ms() {
    static const double per_ms = [] {
        LARGE_INTEGER frequency;
        QueryPerformanceFrequency(&frequency);
        return static_cast<double>(frequency.QuadPart) / 1000.0;
    }();
    return per_ms;
}

}  // namespace

double platform_now_ms() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / ticks_per_ms();
}

void platform_sleep_until(double until_ms) {
    double left = until_ms - platform_now_ms();
    if (left <= 0) return;
    // The finer timer period costs the whole system power: it is asked for
    // around this wait only.
    const bool raised = timeBeginPeriod(timer_period_ms) == TIMERR_NOERROR;
    while (left > yield_stretch_ms) {
        Sleep(static_cast<DWORD>(left - yield_stretch_ms));
        left = until_ms - platform_now_ms();
    }
    while (platform_now_ms() < until_ms) Sleep(0);
    if (raised) timeEndPeriod(timer_period_ms);
}
