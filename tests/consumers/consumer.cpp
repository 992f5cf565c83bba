// Uses the library from outside: only the public header is reachable, and
// nothing is defined for this program on the library's behalf.
#include "graphics.h"

#if defined(__has_include)
#if __has_include("core/window_state.h") || __has_include("core/backend.h") || __has_include("backends/win32/active_page.h")
#error "a private header of the library is on the user's include path"
#endif
#endif
#ifdef NOMINMAX
#error "the library forced NOMINMAX on its user"
#endif

#include <cstdio>

int main() {
    if (open_window(64, 48, "consumer", 0, 0, false, false) != 0) return 1;
    set_draw_color(14);
    draw_rectangle(2, 2, 61, 45);
    set_line_style(9, 0, 1);  // rejected: recorded
    const int code = get_error_code();
    close_window(-2);
    std::printf("error %d: %s\n", code, get_error_message(code));
    return code == -11 ? 0 : 2;
}
