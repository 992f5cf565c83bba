// A window's input as the program takes it: the ordered event queue, the
// typed keys of read_key and read_key_code, the ten mouse queues, and the
// keys pressed and released since the program last asked. One lock guards
// them all, so that an event taken by one road is gone from the other in
// the same step (graphics.h, "Events").
//
// Threads: the backend's thread that reads the window system (the window
// thread, SDL's event thread, or a test's injecting thread) pushes through
// the input_ calls below; the program's threads take. Nothing here takes the
// library lock or calls out while holding its own; a call that waits does
// so on this lock's condition, with the library lock let go by its caller.
#ifndef GRAPHICS_CORE_WINDOW_EVENTS_H
#define GRAPHICS_CORE_WINDOW_EVENTS_H

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

#include "core/mouse_queues.h"
#include "graphics.h"

struct WindowState;

// Key numbers of key_down: characters below 256, 256 + scan code above.
constexpr int key_number_limit = 512;

class WindowEvents {
public:
    static constexpr std::size_t capacity = GRAPHICS_EVENT_CAPACITY;
    // read_key's queue is bounded on its own, so that a program reading keys
    // alone loses none to a flood of mouse moves in the event queue.
    static constexpr std::size_t key_capacity = 1024;

    // ---- Pushed by the backend (through the input_ calls) --------------------
    void key_typed(int code);
    void key_changed(int key, bool down);
    graphics_mouse_handler mouse(int kind, int x, int y, int buttons);
    void wheel(int notches);
    void close_request();
    void focus(bool gained);
    // The window is gone: every wait ends, and later ones end at once once
    // what is queued has been taken.
    void window_gone();

    // ---- Taken by the program --------------------------------------------------
    enum class Taken { event, none, closed };
    // The oldest event, waiting up to timeout_ms (0: not, negative: for ever).
    Taken take_event(graphics_event& event, int timeout_ms);

    // The next typed key: as read_key gives it (special keys as 0 and then
    // the scan code) or, with one_code, as read_key_code does. Waits for one
    // unless the backend said key reads never wait (then `none` at once).
    Taken take_key(bool one_code, int& key);
    bool key_waiting();

    // Whether `key` (0..key_number_limit-1) went down, or up, since the last
    // ask; asking clears it.
    bool pressed(int key);
    bool released(int key);

    bool mouse_waiting(int kind);
    bool take_mouse(int kind, int& x, int& y);
    void clear_mouse(int kind);
    void keep_all_mouse(int kind, bool keep);
    void set_mouse_handler(int kind, graphics_mouse_handler handler);

    // What is queued, looked at without taking anything (tests): the bytes
    // read_key would give without waiting, and the packed positions of the
    // mouse queue of `kind`.
    std::size_t key_bytes_queued();
    std::vector<std::uint32_t> mouse_positions(int kind);

    // close_requested answered true: the close requests queued are seen.
    void forget_close_requests();

    // For a backend where nobody types (the memory backend): a key read with
    // nothing queued gives 0 at once instead of waiting for ever.
    void set_key_reads_wait(bool wait);

private:
    struct Stored {
        graphics_event event;
        std::uint64_t number;
    };
    struct TypedKey {
        int code;
        std::uint64_t number;  // of its key-typed event
    };

    // Queues `event` (position and buttons filled in here) and gives its
    // number. Called with lock_ held.
    std::uint64_t push(graphics_event event);
    void forget_event(std::uint64_t number);

    std::mutex lock_;
    std::condition_variable arrived_;
    std::deque<Stored> events_;
    std::uint64_t next_number_ = 1;
    int lost_ = 0;
    std::deque<TypedKey> keys_;
    int pending_scan_code_ = -1;  // read_key gave a special key's 0, not yet its scan code
    MouseQueues mouse_;
    bool pressed_[key_number_limit] = {};
    bool released_[key_number_limit] = {};
    int x_ = 0;
    int y_ = 0;
    int buttons_ = 0;
    bool gone_ = false;
    bool key_reads_wait_ = true;
};

// ---- Upcalls: what a backend reports, from its own thread ---------------------
// Each records into the window's queues; none runs a handler or takes the
// library lock.

// A key typed: a character byte 1..255, or 256 + the scan code of a special
// key, once per press (a held key's repeats each count).
void input_key_typed(WindowState& state, int code);
// A key of key_down (a key number, letters upper case) went down or up;
// repeats of a held key are not reported.
void input_key_changed(WindowState& state, int key, bool down);
// A mouse event of `kind` at (x, y) with `buttons` (1 left, 2 right, 4
// middle) held after it; also made the record's last mouse position. Gives
// the kind's handler, which the backend runs outside every lock.
graphics_mouse_handler input_mouse(WindowState& state, int kind, int x, int y, int buttons);
void input_wheel(WindowState& state, int notches);
// The user asked to close a window opened without close_exits.
void input_close_request(WindowState& state);
void input_focus(WindowState& state, bool gained);
// The window is gone: waits for its keys and events end.
void input_window_gone(WindowState& state);

#endif
