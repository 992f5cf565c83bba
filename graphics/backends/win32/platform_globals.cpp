#include "backends/win32/platform_globals.h"

// The single process-wide instance of the platform's globals.
PlatformGlobals platform_globals;
