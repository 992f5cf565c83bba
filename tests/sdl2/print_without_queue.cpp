// Opens a window and prints it; the exit status says what print_image did:
// 1 when it was true, otherwise 100 plus the negated error code recorded.
#include "graphics.h"

int main() {
    if (open_window(20, 20, "print", 0, 0, false, false) < 0) return 2;
    const bool sent = print_image(nullptr, 2.0, 1.0, 1.0, 0, 0, 19, 19, true, nullptr);
    const int code = get_error_code();
    close_window(-2);
    return sent ? 1 : 100 - code;
}
