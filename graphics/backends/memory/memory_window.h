// The memory backend's part of a window: the states of its keys, buttons and
// wheel, as the calls of memory_backend.h left them, and what was shown (the
// queues of typed keys and events are the record's). Guarded by `lock`, since an
// injecting thread may differ from the program's.
#ifndef GRAPHICS_BACKENDS_MEMORY_MEMORY_WINDOW_H
#define GRAPHICS_BACKENDS_MEMORY_MEMORY_WINDOW_H

#include <atomic>
#include <cstdint>
#include <mutex>
#include <set>

#include "graphics.h"

struct WindowPlatform {
    std::mutex lock;
    std::set<int> keys_down;
    bool buttons_down[3] = {};
    int wheel_notches = 0;
    int pages_shown = 0;
    int repaints_queued = 0;
};

#endif
