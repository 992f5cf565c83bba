// Crisp or smooth text: the window's choice and what it means for a font.
#ifndef GRAPHICS_CORE_TEXT_SMOOTHING_H
#define GRAPHICS_CORE_TEXT_SMOOTHING_H

#include "core/window_state.h"

// Whether the record's text is drawn crisp (only the drawing colour) rather
// than anti-aliased: as set_text_smoothing chose, or by default for font 0.
bool text_is_crisp(const WindowState& state);

#endif
