/*
 * Keeps one window's input as a bounded queue of numbered events, fed by the platform upcalls at
 * the end of the file and drained by the program's reads, with lock_ guarding every field and
 * arrived_ waking readers. Typed keys and mouse records also sit in side queues under the event's
 * number, so taking an item from either side removes its twin from the other. When the queue is
 * full the oldest event is dropped and counted.
 */
#include "core/window_events.h"

#include <chrono>

#include "core/window_state.h"

namespace {

bool is_mouse_kind(int kind) { return kind >= 0 && kind < mouse_kind_count; }

bool is_key_number(int key) { return key >= 0 && key < key_number_limit; }

graphics_event event_of_kind(int kind) {
    graphics_event event{};
    event.kind = kind;
    return event;
}

}  // namespace

// Callers hold lock_. Each event gets the latest pointer position and buttons and a number from an
// ever-growing counter; the side queues find it again by that number.
std::uint64_t WindowEvents::push(graphics_event event) {
    event.x = x_;
    event.y = y_;
    event.buttons = buttons_;
    // A full queue drops its oldest event; lost_ counts the drops until take_event reports and
    // clears them.
    if (events_.size() == capacity) {
        events_.pop_front();
        ++lost_;
    }
    const std::uint64_t number = next_number_++;
    events_.push_back(Stored{event, number});
    return number;
}

// Does nothing when the number is no longer queued, as after push dropped it.
void WindowEvents::forget_event(std::uint64_t number) {
    // The event is usually at the front: the roads take in the same order.
    for (auto stored = events_.begin(); stored != events_.end(); ++stored) {
        if (stored->number != number) continue;
        events_.erase(stored);
        return;
    }
}

void WindowEvents::key_typed(int code) {
    {
        const std::lock_guard<std::mutex> hold(lock_);
        graphics_event event = event_of_kind(GRAPHICS_EVENT_KEY_TYPED);
        // event.key holds only codes below 256: for example 300 gives key 0 while code keeps 300.
        event.key = code < 256 ? code : 0;
        event.code = code;
        const std::uint64_t number = push(event);
        if (keys_.size() == key_capacity) keys_.pop_front();
        keys_.push_back(TypedKey{code, number});
    }
    arrived_.notify_all();
}

void WindowEvents::key_changed(int key, bool down) {
    if (!is_key_number(key)) return;
    {
        const std::lock_guard<std::mutex> hold(lock_);
        (down ? pressed_ : released_)[key] = true;
        graphics_event event = event_of_kind(down ? GRAPHICS_EVENT_KEY_DOWN : GRAPHICS_EVENT_KEY_UP);
        event.code = key;
        push(event);
    }
    arrived_.notify_all();
}

graphics_mouse_handler WindowEvents::mouse(int kind, int x, int y, int buttons) {
    if (!is_mouse_kind(kind)) return nullptr;
    graphics_mouse_handler handler;
    {
        const std::lock_guard<std::mutex> hold(lock_);
        x_ = x;
        y_ = y;
        buttons_ = buttons;
        // push runs after x_, y_ and buttons_ are set, so the event carries this position; the
        // handler is returned rather than called here, under the lock.
        handler = mouse_.record(kind, x, y, push(event_of_kind(kind)));
    }
    arrived_.notify_all();
    return handler;
}

void WindowEvents::wheel(int notches) {
    {
        const std::lock_guard<std::mutex> hold(lock_);
        graphics_event event = event_of_kind(GRAPHICS_EVENT_WHEEL);
        event.wheel = notches;
        push(event);
    }
    arrived_.notify_all();
}

void WindowEvents::close_request() {
    {
        const std::lock_guard<std::mutex> hold(lock_);
        push(event_of_kind(GRAPHICS_EVENT_CLOSE_REQUEST));
    }
    arrived_.notify_all();
}

void WindowEvents::focus(bool gained) {
    {
        const std::lock_guard<std::mutex> hold(lock_);
        // Keys and buttons released while another window has the keyboard
        // are never reported: they count as up from here.
        if (!gained) buttons_ = 0;
        push(event_of_kind(gained ? GRAPHICS_EVENT_FOCUS_GAINED : GRAPHICS_EVENT_FOCUS_LOST));
    }
    arrived_.notify_all();
}

void WindowEvents::window_gone() {
    {
        const std::lock_guard<std::mutex> hold(lock_);
        // gone_ queues nothing: it ends waits and makes reads from an empty queue report closed.
        gone_ = true;
    }
    arrived_.notify_all();
}

WindowEvents::Taken WindowEvents::take_event(graphics_event& event, int timeout_ms) {
    std::unique_lock<std::mutex> hold(lock_);
    const auto ready = [this] { return !events_.empty() || gone_; };
    // A negative timeout waits without limit, a positive one up to that many milliseconds, zero
    // only polls.
    if (timeout_ms < 0)
        arrived_.wait(hold, ready);
    else if (timeout_ms > 0)
        arrived_.wait_for(hold, std::chrono::milliseconds(timeout_ms), ready);
    // Events queued before the window went are still delivered first; closed is reported only when
    // waiting was asked for, so a poll gets none.
    if (events_.empty()) return gone_ && timeout_ms != 0 ? Taken::closed : Taken::none;
    const Stored stored = events_.front();
    events_.pop_front();
    event = stored.event;
    event.lost = lost_;
    lost_ = 0;
    // The twin in the key or mouse side queue goes too, so the same input is not read twice.
    if (event.kind == GRAPHICS_EVENT_KEY_TYPED) {
        for (auto key = keys_.begin(); key != keys_.end(); ++key) {
            if (key->number != stored.number) continue;
            keys_.erase(key);
            break;
        }
    } else if (is_mouse_kind(event.kind)) {
        mouse_.forget(event.kind, stored.number);
    }
    return Taken::event;
}

WindowEvents::Taken WindowEvents::take_key(bool one_code, int& key) {
    std::unique_lock<std::mutex> hold(lock_);
    // Second half of a split code: 300 first returned 0 and left 44, which now comes back as 44,
    // or as 300 with one_code.
    if (pending_scan_code_ >= 0) {
        key = one_code ? 256 + pending_scan_code_ : pending_scan_code_;
        pending_scan_code_ = -1;
        return Taken::event;
    }
    // Waits only when key reads were set to wait; otherwise an empty queue answers at once.
    if (key_reads_wait_) arrived_.wait(hold, [this] { return !keys_.empty() || gone_; });
    if (keys_.empty()) {
        key = 0;
        return gone_ ? Taken::closed : Taken::none;
    }
    const TypedKey typed = keys_.front();
    keys_.pop_front();
    forget_event(typed.number);
    if (one_code) {
        key = typed.code;
    } else if (typed.code < 256) {
        // The signed char cast makes bytes 128 to 255 negative, 200 becoming -56.
        key = static_cast<signed char>(typed.code);  // read_key's bytes, as ever
    } else {
        key = 0;
        // Codes from 256 up are split: 0 now, the code minus 256 on the next call.
        pending_scan_code_ = typed.code - 256;
    }
    return Taken::event;
}

bool WindowEvents::key_waiting() {
    const std::lock_guard<std::mutex> hold(lock_);
    return pending_scan_code_ >= 0 || !keys_.empty();
}

bool WindowEvents::pressed(int key) {
    if (!is_key_number(key)) return false;
    const std::lock_guard<std::mutex> hold(lock_);
    // Reading clears the flag, so each press answers true once.
    const bool answer = pressed_[key];
    pressed_[key] = false;
    return answer;
}

bool WindowEvents::released(int key) {
    if (!is_key_number(key)) return false;
    const std::lock_guard<std::mutex> hold(lock_);
    const bool answer = released_[key];
    released_[key] = false;
    return answer;
}

bool WindowEvents::mouse_waiting(int kind) {
    const std::lock_guard<std::mutex> hold(lock_);
    return mouse_.waiting(kind);
}

bool WindowEvents::take_mouse(int kind, int& x, int& y) {
    const std::lock_guard<std::mutex> hold(lock_);
    std::uint64_t number = 0;
    if (!mouse_.take(kind, x, y, number)) return false;
    forget_event(number);
    return true;
}

void WindowEvents::clear_mouse(int kind) {
    const std::lock_guard<std::mutex> hold(lock_);
    mouse_.clear(kind);
}

void WindowEvents::keep_all_mouse(int kind, bool keep) {
    const std::lock_guard<std::mutex> hold(lock_);
    mouse_.keep_all(kind, keep);
}

void WindowEvents::set_mouse_handler(int kind, graphics_mouse_handler handler) {
    const std::lock_guard<std::mutex> hold(lock_);
    mouse_.set_handler(kind, handler);
}

std::size_t WindowEvents::key_bytes_queued() {
    const std::lock_guard<std::mutex> hold(lock_);
    // Counts as take_key without one_code hands them out: one byte per code below 256, two for the
    // rest, one for a pending half.
    std::size_t bytes = pending_scan_code_ >= 0 ? 1 : 0;
    for (const TypedKey& key : keys_) bytes += key.code < 256 ? 1 : 2;
    return bytes;
}

std::vector<std::uint32_t> WindowEvents::mouse_positions(int kind) {
    const std::lock_guard<std::mutex> hold(lock_);
    return mouse_.positions(kind);
}

// Only queued events go; the window's close_requested flag is left as it is.
void WindowEvents::forget_close_requests() {
    const std::lock_guard<std::mutex> hold(lock_);
    for (auto stored = events_.begin(); stored != events_.end();) {
        if (stored->event.kind == GRAPHICS_EVENT_CLOSE_REQUEST)
            stored = events_.erase(stored);
        else
            ++stored;
    }
}

void WindowEvents::set_key_reads_wait(bool wait) {
    const std::lock_guard<std::mutex> hold(lock_);
    key_reads_wait_ = wait;
}

// ---- Upcalls -------------------------------------------------------------------

void input_key_typed(WindowState& state, int code) { state.events.key_typed(code); }

void input_key_changed(WindowState& state, int key, bool down) {
    state.events.key_changed(key, down);
}

graphics_mouse_handler input_mouse(WindowState& state, int kind, int x, int y, int buttons) {
    // The packed position is stored before, and outside, the queue's lock.
    state.mouse_position = packed_mouse_position(x, y);
    return state.events.mouse(kind, x, y, buttons);
}

void input_wheel(WindowState& state, int notches) { state.events.wheel(notches); }

void input_close_request(WindowState& state) {
    state.close_requested = true;
    state.events.close_request();
}

void input_focus(WindowState& state, bool gained) { state.events.focus(gained); }

void input_window_gone(WindowState& state) { state.events.window_gone(); }
