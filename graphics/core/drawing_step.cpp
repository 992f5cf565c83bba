/*
 * Ends drawing steps: a step that failed records the page-lock timeout, and a drawn one may
 * refresh either a touched box or the whole client area.
 */
#include "core/drawing_step.h"

#include "core/errors.h"
#include "core/refresh.h"

bool finish_step(WindowState& state, bool drawn) {
    if (!drawn) record_error(state, error_code::page_lock_timed_out);
    return drawn;
}

bool finish_step(WindowState& state, bool drawn, Box touched) {
    if (!finish_step(state, drawn)) return false;
    refresh_touched(state, touched);
    return true;
}

bool finish_step_whole(WindowState& state, bool drawn) {
    if (!finish_step(state, drawn)) return false;
    refresh_region(state, nullptr);
    return true;
}
