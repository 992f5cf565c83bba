// The steady clock and precise sleeping behind wait_for_frame and sleep_ms.
#include <windows.h>
#include <mmsystem.h>

#include "core/backend.h"

namespace {

// The system's timers wake a sleeping thread at their own period, 15.6 ms
// by default; with a period of 1 ms a sleep ends within about a millisecond
// of its time. The thread sleeps until the time has come, never polling: a
// thread that polls uses up its share of a loaded processor and is then
// woken late, while a sleeping one is run as soon as it wakes.
constexpr UINT timer_period_ms = 1;

double ticks_per_ms() {
    static const double per_ms = [] {
        LARGE_INTEGER frequency;
        QueryPerformanceFrequency(&frequency);
        return static_cast<double>(frequency.QuadPart) / 1000.0;
    }();
    return per_ms;
}

}  // namespace

double win32_now_ms() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / ticks_per_ms();
}

void win32_sleep_until(double until_ms) {
    double left = until_ms - platform_now_ms();
    if (left <= 0) return;
    // The finer timer period costs the whole system power: it is asked for
    // around this wait only.
    const bool raised = timeBeginPeriod(timer_period_ms) == TIMERR_NOERROR;
    while (left > 0) {
        // Whole milliseconds, and one for a rest below a millisecond.
        Sleep(left >= 1.0 ? static_cast<DWORD>(left) : 1);
        left = until_ms - platform_now_ms();
    }
    if (raised) timeEndPeriod(timer_period_ms);
}
