// The record's holds: the core owns the record's lifetime (core/backend.h).
#include "core/backend.h"

void hold_record(WindowState& state) { state.holds.fetch_add(1, std::memory_order_relaxed); }

void release_record(WindowState& state) {
    // What every holder wrote is seen by the one that frees.
    if (state.holds.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    backend().destroy_window_part(state);
    delete &state;
}
