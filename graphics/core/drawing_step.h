// How a public call ends each drawing step on the active page: the one path
// by which a step that could not draw records why, and a step that drew has
// the screen refreshed.
#ifndef GRAPHICS_CORE_DRAWING_STEP_H
#define GRAPHICS_CORE_DRAWING_STEP_H

#include "core/window_state.h"

// Ends a step that refreshes nothing itself (its caller refreshes once for
// several steps, or the step's drawing refreshed already). `drawn` false
// means the step's wait for the page lock timed out and nothing was drawn:
// error_code::page_lock_timed_out is recorded. Returns `drawn`.
bool finish_step(WindowState& state, bool drawn);

// finish_step, then, when drawn, has `touched` (viewport coordinates, right
// and bottom exclusive; an empty area repaints nothing) refreshed as
// refresh_touched does: only while automatic refresh is on.
bool finish_step(WindowState& state, bool drawn, Box touched);

// finish_step for a step whose extent is not known: when drawn, the whole
// client area is refreshed (refresh_region with no rectangle).
bool finish_step_whole(WindowState& state, bool drawn);

#endif
