// The library built with GRAPHICS_BACKEND=memory runs on this backend.
#include "backends/memory/memory_backend.h"

const Backend& backend() { return memory_backend; }
