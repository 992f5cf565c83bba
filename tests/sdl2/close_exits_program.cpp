// Opens a window that ends the program when its close control is used, with
// the title given, and waits up to twenty seconds for that.
#include "graphics.h"

int main(int argc, char** argv) {
    if (argc != 2 || open_window(80, 60, argv[1], 200, 10, false, true) < 0) return 3;
    for (int i = 0; i < 400; ++i) sleep_ms(50);
    return 4;
}
