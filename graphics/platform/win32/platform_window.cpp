/*
 * Sets up the window's three critical sections; teardown closes only the event handles that were
 * made and deletes the sections in reverse order.
 */
#include "platform/win32/platform_window.h"

WindowPlatform::WindowPlatform() {
    InitializeCriticalSection(&key_lock);
    InitializeCriticalSection(&mouse_lock);
    InitializeCriticalSection(&pending_repaint.lock);
}

WindowPlatform::~WindowPlatform() {
    if (key_event) CloseHandle(key_event);
    if (ready_event) CloseHandle(ready_event);
    DeleteCriticalSection(&pending_repaint.lock);
    DeleteCriticalSection(&mouse_lock);
    DeleteCriticalSection(&key_lock);
}
