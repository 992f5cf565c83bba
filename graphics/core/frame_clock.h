// The schedule of wait_for_frame: when the next frame is due. Pure
// arithmetic on times in milliseconds of a steady clock.
#ifndef GRAPHICS_CORE_FRAME_CLOCK_H
#define GRAPHICS_CORE_FRAME_CLOCK_H

// Frames are due at anchor + n x period. The anchor is set by the first
// frame, by a change of rate, and by a frame that was already late: a late
// frame starts a new schedule from its own time instead of letting the next
// frames rush to catch up. On-time frames never move the anchor, so the
// schedule does not drift however long it runs.
struct FrameClock {
    int frames_per_second = 0;  // 0: no schedule yet
    double anchor_ms = 0.0;
    long long frames = 0;  // frames since the anchor
};

// Largest rate wait_for_frame accepts; a rate outside 1..this waits for nothing.
constexpr int max_frames_per_second = 1000;

// The time at which the frame asked for at `now_ms` is due (now_ms itself
// when it is late), with the schedule moved on to it.
double next_frame_due(FrameClock& clock, int frames_per_second, double now_ms);

#endif
