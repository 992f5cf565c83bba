// The library built with GRAPHICS_BACKEND=win32 draws through this backend.
#include "backends/win32/win32_backend.h"

const Backend& backend() { return win32_backend; }
