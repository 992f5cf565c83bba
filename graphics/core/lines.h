// Lines as the pages get them: clipped to the page first, so that their time
// is bounded by the part that can be seen, with the dash cycle kept.
#ifndef GRAPHICS_CORE_LINES_H
#define GRAPHICS_CORE_LINES_H

#include <cstdint>

#include "core/geometry.h"
#include "core/window_state.h"

// The part of a line from (x1, y1) to (x2, y2) (viewport coordinates) that a
// page draws, both end points included.
struct LinePlan {
    bool draws;      // false: the pen draws nothing of it (extra pixels aside)
    int x1, y1;      // where drawing starts: on the line, at a step where the
    int x2, y2;      //   dash cycle starts again; and where it ends
    bool light_end;  // a one-pixel pen lights (x2, y2) too
    // Lit pixels before the start (the part of a lit run that wraps around
    // the cycle to the line's first steps), as x, y pairs.
    int extra_count;
    int extra_xy[2 * 16];
};

// What a line of `thickness` (below 2: one pixel), line style `style` and
// `pattern` draws on a page whose pixels are `page` (viewport coordinates,
// edges included).
LinePlan plan_line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                   int style, int pattern, int thickness, const Bounds& page);

// Draws the line with the window's pen and hands the touched area on for
// the screen; false when the page lock was not had (nothing is drawn).
bool draw_line_on_page(WindowState& state, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                       std::int64_t y2);

#endif
