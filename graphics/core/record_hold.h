// A hold on a window's record for a scope: the record is not freed while it
// lasts, even when the window is closed meanwhile. Taken under the library
// lock by a call that then lets the lock go for a wait (read_key, saving and
// printing); the window may be closed during the wait, and the call then
// finds it closed, never freed.
#ifndef GRAPHICS_CORE_RECORD_HOLD_H
#define GRAPHICS_CORE_RECORD_HOLD_H

#include "core/window_state.h"
#include "core/backend.h"

class RecordHold {
public:
    explicit RecordHold(WindowState& state) : state_(state) { hold_record(state_); }
    ~RecordHold() { release_record(state_); }
    RecordHold(const RecordHold&) = delete;
    RecordHold& operator=(const RecordHold&) = delete;

    WindowState& state() const { return state_; }

private:
    WindowState& state_;
};

#endif
