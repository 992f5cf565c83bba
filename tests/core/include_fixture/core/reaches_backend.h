// A core file that reaches into a backend: the check must refuse it.
#include "backends/one/part.h"
