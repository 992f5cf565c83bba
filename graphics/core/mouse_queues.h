// A window's mouse queues, one per event kind of graphics.h, each keeping the
// latest event or every one, and a handler per kind: what a backend without
// queues of its own keeps for its windows. Safe from any thread: the thread
// that records events and the program's threads that take them.
#ifndef GRAPHICS_CORE_MOUSE_QUEUES_H
#define GRAPHICS_CORE_MOUSE_QUEUES_H

#include <cstdint>
#include <deque>
#include <mutex>

#include "graphics.h"

constexpr int mouse_kind_count = 10;  // MOUSE_MOVE .. MOUSE_MIDDLE_DOUBLE_CLICK

// A position as the record keeps it: x in the low, y in the high 16 bits.
std::uint32_t packed_mouse_position(int x, int y);

class MouseQueues {
public:
    // Queues the event at (x, y) of `kind` (0..mouse_kind_count-1) and gives
    // the kind's handler (null: none), which the caller runs outside every
    // lock of its own.
    graphics_mouse_handler record(int kind, int x, int y);

    bool waiting(int kind);
    // Takes the oldest event of `kind`; false when none waits.
    bool take(int kind, int& x, int& y);
    void clear(int kind);
    void keep_all(int kind, bool keep);
    void set_handler(int kind, graphics_mouse_handler handler);

private:
    std::mutex lock_;
    std::deque<std::uint32_t> queues_[mouse_kind_count];  // packed positions
    bool keep_all_[mouse_kind_count] = {};
    graphics_mouse_handler handlers_[mouse_kind_count] = {};
};

#endif
