#include "core/frame_clock.h"

double next_frame_due(FrameClock& clock, int frames_per_second, double now_ms) {
    const double period_ms = 1000.0 / frames_per_second;
    if (clock.frames_per_second != frames_per_second) {
        clock.frames_per_second = frames_per_second;
        clock.anchor_ms = now_ms;
        clock.frames = 1;
        return now_ms + period_ms;
    }
    const double due_ms = clock.anchor_ms + static_cast<double>(clock.frames + 1) * period_ms;
    if (due_ms <= now_ms) {
        // Late: this frame goes now and the next one a whole period later.
        clock.anchor_ms = now_ms;
        clock.frames = 0;
        return now_ms;
    }
    ++clock.frames;
    return due_ms;
}
