// A window's mouse queues, one per event kind of graphics.h, each keeping the
// latest event or every one, and a handler per kind. Each event carries the
// number it has in the window's event queue, so that taking it by one road
// takes it from the other (core/window_events.h). Not locked by itself: its
// owner, the window's WindowEvents, guards it.
#ifndef GRAPHICS_CORE_MOUSE_QUEUES_H
#define GRAPHICS_CORE_MOUSE_QUEUES_H

#include <cstdint>
#include <deque>
#include <vector>

#include "graphics.h"

constexpr int mouse_kind_count = 10;  // MOUSE_MOVE .. MOUSE_MIDDLE_DOUBLE_CLICK

// A position as the record keeps it: x in the low, y in the high 16 bits.
std::uint32_t packed_mouse_position(int x, int y);

class MouseQueues {
public:
    // Queues the event numbered `number` at (x, y) of `kind`
    // (0..mouse_kind_count-1) and gives the kind's handler (null: none).
    graphics_mouse_handler record(int kind, int x, int y, std::uint64_t number);

    bool waiting(int kind) const;
    // The packed positions queued for `kind`, oldest first, taking none.
    std::vector<std::uint32_t> positions(int kind) const;
    // Takes the oldest event of `kind`; false when none waits.
    bool take(int kind, int& x, int& y, std::uint64_t& number);
    // Forgets the event numbered `number` of `kind`, if it is still queued.
    void forget(int kind, std::uint64_t number);
    void clear(int kind);
    void keep_all(int kind, bool keep);
    void set_handler(int kind, graphics_mouse_handler handler);

private:
    struct Entry {
        std::uint32_t position;  // packed
        std::uint64_t number;
    };
    std::deque<Entry> queues_[mouse_kind_count];
    bool keep_all_[mouse_kind_count] = {};
    graphics_mouse_handler handlers_[mouse_kind_count] = {};
};

#endif
