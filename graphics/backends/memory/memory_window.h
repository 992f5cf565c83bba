// The memory backend's part of a window: its input, as the calls of
// memory_backend.h left it, and what was shown. Guarded by `lock`, since an
// injecting thread may differ from the program's.
#ifndef GRAPHICS_BACKENDS_MEMORY_MEMORY_WINDOW_H
#define GRAPHICS_BACKENDS_MEMORY_MEMORY_WINDOW_H

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <set>

#include "core/mouse_queues.h"
#include "graphics.h"

struct WindowPlatform {
    std::mutex lock;
    std::deque<unsigned char> keys;
    std::set<int> keys_down;
    bool buttons_down[3] = {};
    int wheel_notches = 0;
    MouseQueues mouse;  // locked by itself
    int pages_shown = 0;
    int repaints_queued = 0;
};

#endif
