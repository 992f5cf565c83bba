// The library built with GRAPHICS_BACKEND=sdl2 runs on this backend.
#include "backends/sdl2/sdl2_backend.h"

const Backend& backend() { return sdl2_backend; }
