// The drawing operation as GDI's raster operations: the pen's mix mode for
// lines, outlines and shapes, the pattern operation for bars and thick
// points, and the combined colour for the pixels set one by one.
#ifndef GRAPHICS_BACKENDS_WIN32_DRAW_OPERATION_H
#define GRAPHICS_BACKENDS_WIN32_DRAW_OPERATION_H

#include <windows.h>

#include "core/window_state.h"

// R2_COPYPEN, R2_XORPEN, R2_MERGEPEN, R2_MASKPEN or R2_NOTCOPYPEN.
int pen_mix_of(DrawOperation operation);

// PATCOPY, PATINVERT, pattern OR page, pattern AND page or NOT pattern.
DWORD pattern_operation_of(DrawOperation operation);

// The colour `page` becomes when `color` is drawn on it.
COLORREF combined_color(DrawOperation operation, COLORREF page, COLORREF color);

#endif
