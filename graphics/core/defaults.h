// The default drawing state and the start state of a new window.
#ifndef GRAPHICS_CORE_DEFAULTS_H
#define GRAPHICS_CORE_DEFAULTS_H

// Puts the current window's drawing state back to its defaults.
void reset_graphics_state();

// Reset, then clear the active page to black with white drawing colour and a
// solid white fill; the last step of open_window.
void apply_start_state();

#endif
