// Frame pacing and sleeping: the public calls over the steady clock of the
// platform.
#include "core/frame_clock.h"
#include "core/library_lock.h"
#include "core/library_state.h"
#include "graphics.h"
#include "core/backend.h"

void wait_for_frame(int frames_per_second) {
    if (frames_per_second < 1 || frames_per_second > max_frames_per_second) return;
    double due;
    {
        // The schedule is the process's: taken under the lock, slept outside it.
        const LibraryGuard guard;
        due = next_frame_due(library.frame_clock, frames_per_second, platform_now_ms());
    }
    platform_sleep_until(due);
}

// Touches nothing of the library's state: it takes no lock.
void sleep_ms(int milliseconds) {
    if (milliseconds <= 0) return;
    platform_sleep_until(platform_now_ms() + milliseconds);
}
