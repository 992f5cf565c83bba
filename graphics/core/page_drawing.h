// The core's own drawing into page memory, for a backend that leaves a
// drawing entry of its table out: the rasteriser (core/raster/) on the active
// page, held by LockedPage. Same meaning and arguments as the entries of
// core/backend.h.
#ifndef GRAPHICS_CORE_PAGE_DRAWING_H
#define GRAPHICS_CORE_PAGE_DRAWING_H

#include "core/backend.h"

bool core_draw_line(WindowState& state, bool segment, int x1, int y1, int x2, int y2,
                    bool light_end, const int* extra_xy, int extra_count);
bool core_draw_points(WindowState& state, const int* xy, int count, PointsShape shape);
bool core_draw_curve(WindowState& state, CurveShape shape, const Box& box, int start_x,
                     int start_y, int end_x, int end_y, const int* lit_xy, int lit_count);
bool core_fill_bar(WindowState& state, const Box& area);

#endif
