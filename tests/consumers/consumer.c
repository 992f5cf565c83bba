/* Uses the library from C through its installed files only: the pkg-config
   file, the CMake package or the DLL. With CONSUMER_DLL defined as the DLL's
   file name it also finds a call by name in the DLL, the way programs in
   other languages call it. */
#include "graphics.h"

#include <stdio.h>
#include <string.h>

#ifdef CONSUMER_DLL
#include <windows.h>
#endif

int main(void) {
    int code;
    if (open_window(64, 48, "consumer", 0, 0, false, false) != 0) return 1;
    set_draw_color(14);
    draw_rectangle(2, 2, 61, 45);
    set_fill_style(1, 0x00C08040);
    fill_bar(8, 8, 40, 30);
    set_line_style(9, 0, 1); /* rejected: recorded */
    code = get_error_code();
    close_window(-2);
    printf("error %d: %s\n", code, get_error_message(code));
    if (code != -11 || strcmp(get_error_message(0), get_error_message(-11)) == 0) return 2;
#ifdef CONSUMER_DLL
    {
        HMODULE library = GetModuleHandleA(CONSUMER_DLL);
        typedef const char* (*message_call)(int);
        message_call message;
        if (!library) return 3;
        message = (message_call)(void (*)(void))GetProcAddress(library, "get_error_message");
        if (!message || strcmp(message(-11), get_error_message(-11)) != 0) return 4;
        printf("get_error_message found by name in the DLL\n");
    }
#endif
    return 0;
}
