#include "core/errors.h"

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

void record_error(WindowState& state, int code) { state.error_code = code; }

int get_error_code() {
    WindowState& state = *current_window_state(nullptr);
    const int code = state.error_code;
    state.error_code = error_code::none;  // read once: the next check sees only new failures
    return code;
}

const char* get_error_message(int code) {
    for (const ErrorEntry& entry : error_table)
        if (entry.code == code) return entry.message;
    return "Unknown error code";
}
