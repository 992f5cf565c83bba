/*
 * Initialises the record's three critical sections on construction and deletes them in reverse
 * order on destruction.
 */
#include "window/window_state.h"

WindowState::WindowState() {
    InitializeCriticalSection(&key_lock);
    InitializeCriticalSection(&mouse_lock);
    InitializeCriticalSection(&pending_repaint.lock);
}

WindowState::~WindowState() {
    DeleteCriticalSection(&pending_repaint.lock);
    DeleteCriticalSection(&mouse_lock);
    DeleteCriticalSection(&key_lock);
}
