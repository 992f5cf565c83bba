// Rectangles that the primitives hand to refresh_region.
#ifndef GRAPHICS_CORE_PRIMITIVES_H
#define GRAPHICS_CORE_PRIMITIVES_H

#include "core/window_state.h"

// Bounding box of a line's end points, right and bottom exclusive; the pen's
// thickness is not added.
Box line_refresh_rect(int x1, int y1, int x2, int y2);

// Area of a rectangle or bar with its corners in any order, right and bottom
// exclusive (one beyond the larger corner).
Box box_refresh_rect(int left, int top, int right, int bottom);

#endif
