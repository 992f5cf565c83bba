#include "core/mouse_queues.h"

std::uint32_t packed_mouse_position(int x, int y) {
    return (static_cast<std::uint32_t>(static_cast<std::uint16_t>(y)) << 16) |
           static_cast<std::uint16_t>(x);
}

graphics_mouse_handler MouseQueues::record(int kind, int x, int y) {
    const std::lock_guard<std::mutex> hold(lock_);
    std::deque<std::uint32_t>& queue = queues_[kind];
    if (!keep_all_[kind]) queue.clear();
    queue.push_back(packed_mouse_position(x, y));
    return handlers_[kind];
}

bool MouseQueues::waiting(int kind) {
    const std::lock_guard<std::mutex> hold(lock_);
    return !queues_[kind].empty();
}

bool MouseQueues::take(int kind, int& x, int& y) {
    const std::lock_guard<std::mutex> hold(lock_);
    std::deque<std::uint32_t>& queue = queues_[kind];
    if (queue.empty()) return false;
    const std::uint32_t packed = queue.front();
    queue.pop_front();
    x = static_cast<short>(packed & 0xFFFFu);
    y = static_cast<short>(packed >> 16);
    return true;
}

void MouseQueues::clear(int kind) {
    const std::lock_guard<std::mutex> hold(lock_);
    queues_[kind].clear();
}

void MouseQueues::keep_all(int kind, bool keep) {
    const std::lock_guard<std::mutex> hold(lock_);
    keep_all_[kind] = keep;
}

void MouseQueues::set_handler(int kind, graphics_mouse_handler handler) {
    const std::lock_guard<std::mutex> hold(lock_);
    handlers_[kind] = handler;
}
