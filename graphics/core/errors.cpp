/*
 * Stores and reports window error codes, and maps codes to messages through a table built from
 * GRAPHICS_ERROR_TABLE.
 */
#include "core/errors.h"

#include "core/library_lock.h"
#include "core/library_state.h"

namespace {

struct ErrorEntry {
    int code;
    const char* message;
};

constexpr ErrorEntry error_table[] = {
#define GRAPHICS_ERROR_ENTRY(name, code, message) {code, message},
    GRAPHICS_ERROR_TABLE(GRAPHICS_ERROR_ENTRY)
#undef GRAPHICS_ERROR_ENTRY
};

}  // namespace

// A later failure overwrites an earlier code that has not yet been read.
void record_error(WindowState& state, int code) { state.error_code.store(code); }

int get_error_code() {
    const LibraryGuard guard;
    WindowState& state = *current_window_state(nullptr);
    // Read once: the next check sees only new failures.
    return state.error_code.exchange(error_code::none);
}

// The table is searched in order; a code missing from it gets the fixed text below.
const char* get_error_message(int code) {
    for (const ErrorEntry& entry : error_table)
        if (entry.code == code) return entry.message;
    return "Unknown error code";
}
