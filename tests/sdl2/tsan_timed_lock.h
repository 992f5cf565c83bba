// Force-included into the ThreadSanitizer build (scripts/test-sdl2.sh): the
// standard library then takes timed mutexes with pthread_mutex_timedlock,
// which ThreadSanitizer follows, instead of pthread_mutex_clocklock, which
// the sanitizer of GCC 12 does not intercept, so that it would see the page
// lock released but never taken, and every page access as a race.
#include <bits/c++config.h>
#undef _GLIBCXX_USE_PTHREAD_MUTEX_CLOCKLOCK
