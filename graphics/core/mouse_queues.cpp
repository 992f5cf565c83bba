/*
 * Keeps, for each mouse event kind, a queue of packed positions, each tagged with its number in
 * the window's event queue, plus a per-kind keep-all flag and handler. record packs the position,
 * empties the queue first unless the kind keeps every event, and gives back the kind's handler for
 * the caller to call. take unpacks the oldest entry, and forget drops one entry by number.
 */
#include "core/mouse_queues.h"

std::uint32_t packed_mouse_position(int x, int y) {
    // Each coordinate is cut to 16 bits, so x = -1 is stored as 0xFFFF, and values outside
    // -32768..32767 wrap.
    return (static_cast<std::uint32_t>(static_cast<std::uint16_t>(y)) << 16) |
           static_cast<std::uint16_t>(x);
}

graphics_mouse_handler MouseQueues::record(int kind, int x, int y, std::uint64_t number) {
    std::deque<Entry>& queue = queues_[kind];
    // Without keep-all only the latest event stays: three moves recorded in a row leave a queue of
    // one.
    if (!keep_all_[kind]) queue.clear();
    queue.push_back(Entry{packed_mouse_position(x, y), number});
    return handlers_[kind];
}

bool MouseQueues::waiting(int kind) const { return !queues_[kind].empty(); }

std::vector<std::uint32_t> MouseQueues::positions(int kind) const {
    std::vector<std::uint32_t> positions;
    for (const Entry& entry : queues_[kind]) positions.push_back(entry.position);
    return positions;
}

bool MouseQueues::take(int kind, int& x, int& y, std::uint64_t& number) {
    std::deque<Entry>& queue = queues_[kind];
    if (queue.empty()) return false;
    const Entry entry = queue.front();
    queue.pop_front();
    // The cast through short restores the sign: 0xFFFF comes back as -1.
    x = static_cast<short>(entry.position & 0xFFFFu);
    y = static_cast<short>(entry.position >> 16);
    number = entry.number;
    return true;
}

void MouseQueues::forget(int kind, std::uint64_t number) {
    std::deque<Entry>& queue = queues_[kind];
    for (auto entry = queue.begin(); entry != queue.end(); ++entry) {
        if (entry->number != number) continue;
        // Only the first entry with that number goes, and returning at once avoids using the
        // iterator that erase invalidated.
        queue.erase(entry);
        return;
    }
}

void MouseQueues::clear(int kind) { queues_[kind].clear(); }

void MouseQueues::keep_all(int kind, bool keep) { keep_all_[kind] = keep; }

void MouseQueues::set_handler(int kind, graphics_mouse_handler handler) {
    handlers_[kind] = handler;
}
