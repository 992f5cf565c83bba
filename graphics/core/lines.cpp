#include "core/lines.h"

#include <cmath>

#include "core/errors.h"
#include "core/geometry.h"
#include "core/library_state.h"
#include "core/line_style.h"
#include "core/refresh.h"
#include "graphics.h"
#include "core/backend.h"

LinePlan plan_line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                   int style, int pattern, int thickness, const Bounds& page) {
    LinePlan plan{};
    const LineSteps line{x1, y1, x2, y2};
    const std::int64_t steps = line.steps();
    const bool thin = thickness <= 1;
    const int reach = pen_reach(thickness);
    const Bounds reachable{page.left - reach, page.top - reach, page.right + reach,
                           page.bottom + reach};
    // A line within reach of the page is drawn whole; others are cut to
    // the steps that can be seen.
    const auto within = [&](std::int64_t x, std::int64_t y) {
        return x >= reachable.left && x <= reachable.right && y >= reachable.top &&
               y <= reachable.bottom;
    };
    std::int64_t first = 0, last = steps;
    if (!(within(x1, y1) && within(x2, y2)) && !visible_steps(line, reachable, first, last))
        return plan;

    PixelDashes dashes;
    if (!pixel_dashes_for(style, pattern, dashes)) return plan;
    std::int64_t start = first;
    if (thin) {
        if (dashes.none()) return plan;
        // Start where the cycle's first lit step falls, so that every visible
        // step keeps the lit state it has in the whole line.
        if (!dashes.solid()) start = cycle_start_at_or_before(first, dashes.lead, dashes.period);
        for (std::int64_t k = first; k < start && k <= steps; ++k) {
            if (!dashes.lit_at(k)) continue;
            std::int64_t x, y;
            line.point(k, x, y);
            plan.extra_xy[2 * plan.extra_count] = static_cast<int>(x);
            plan.extra_xy[2 * plan.extra_count + 1] = static_cast<int>(y);
            ++plan.extra_count;
        }
        if (start > steps) return plan;
    } else if (!dashes.solid()) {
        // Thick dashes run along the line's length: go back to a whole number
        // of dash cycles from the first point.
        DashRecord record;
        dash_record_for(style, pattern, record);
        double period = 0;
        for (int i = 0; i < record.count; ++i) period += record.lengths[i];
        const double length = std::hypot(static_cast<double>(x2 - x1), static_cast<double>(y2 - y1));
        if (period > 0 && steps > 0 && first > 0) {
            const double per_step = length / static_cast<double>(steps);
            const double skipped = std::floor(static_cast<double>(first) * per_step / period) * period;
            start = static_cast<std::int64_t>(std::floor(skipped / per_step));
        }
    }
    std::int64_t sx, sy, ex, ey;
    line.point(start, sx, sy);
    line.point(last, ex, ey);
    plan.draws = true;
    plan.x1 = static_cast<int>(sx);
    plan.y1 = static_cast<int>(sy);
    plan.x2 = static_cast<int>(ex);
    plan.y2 = static_cast<int>(ey);
    // GDI leaves a one-pixel line's last point out: light it when it is the
    // line's own end and its step is lit.
    plan.light_end = thin && last == steps && dashes.lit_at(steps);
    return plan;
}

bool draw_line_on_page(WindowState& state, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                       std::int64_t y2) {
    const int style = state.stock_pen ? 0 : state.line_style;
    const int thickness = state.stock_pen ? 1 : state.line_thickness;
    const Bounds page = page_bounds(state, 0);
    const auto on_page = [&](std::int64_t x, std::int64_t y) {
        return x >= page.left && x <= page.right && y >= page.top && y <= page.bottom;
    };
    if (style == 0 && thickness <= 1 && on_page(x1, y1) && on_page(x2, y2)) {
        // The common line, solid, thin and on the page: what plan_line gives
        // for it is the whole line with its end lit.
        if (!platform_draw_line(state, true, static_cast<int>(x1), static_cast<int>(y1),
                                static_cast<int>(x2), static_cast<int>(y2), true, nullptr, 0))
            return false;
        refresh_touched(state, touched_area(state, bounds_of(x1, y1, x2, y2), pen_reach(1)));
        return true;
    }
    const LinePlan plan = plan_line(x1, y1, x2, y2, style, state.line_pattern, thickness, page);
    if ((plan.draws || plan.extra_count > 0) &&
        !platform_draw_line(state, plan.draws, plan.x1, plan.y1, plan.x2, plan.y2, plan.light_end,
                            plan.extra_xy, plan.extra_count))
        return false;
    refresh_touched(state, touched_area(state, bounds_of(x1, y1, x2, y2), pen_reach(thickness)));
    return true;
}
