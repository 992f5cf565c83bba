// The library's thread that owns SDL: it initialises the video subsystem,
// makes and destroys every window, presents pages and reads every event.
// It runs no code of the program: mouse handlers run on a thread of their
// own (handler_thread.h), so the event thread is never held up by a handler
// and a program that presents waits only for SDL's own calls.
#ifndef GRAPHICS_BACKENDS_SDL2_EVENT_THREAD_H
#define GRAPHICS_BACKENDS_SDL2_EVENT_THREAD_H

#include <functional>

#include "core/page_memory.h"
#include "core/window_state.h"

// Runs `task` on the event thread and returns once it has run (at once, in
// place, when called on that thread). Starts the thread on first use; false
// when SDL's video could not be initialised, with the reason in
// event_thread_failure().
bool run_on_event_thread(const std::function<void()>& task);

// The reason SDL gave when its video could not be initialised.
const char* event_thread_failure();

// Makes the SDL window, renderer and streaming texture of `state`, on the
// event thread; false with SDL's reason in `reason` on failure.
bool make_sdl_window(WindowState& state, std::string& reason);

// Destroys them; the window is forgotten by the event thread.
void destroy_sdl_window(WindowState& state);

// Copies `page` to the window and shows it. Event thread only.
void present_page(WindowState& state, const PageMemory& page);

// Wakes the event thread so that it repaints windows that want it soon.
void wake_event_thread();

#endif
