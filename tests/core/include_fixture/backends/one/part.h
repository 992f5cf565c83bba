// A backend file: allowed to include the core.
#include "core/reaches_backend.h"
