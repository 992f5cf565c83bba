/*
 * Places a print job's title and image in printer pixels, and fits that layout to a printable area
 * by narrowing the print width. fit_print_layout checks its numbers, takes the widest width the
 * room beside and below the margins allows, calls print_layout with it and keeps the result only
 * when the image is at least one printer pixel each way.
 */
#include "core/print_layout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double title_height_inches = 0.25;

int truncated(double value) { return static_cast<int>(value); }

}  // namespace

PrintLayout print_layout(int dpi_x, int dpi_y, double width_inches, double left_margin,
                         double top_margin, int cx, int cy, bool has_title) {
    PrintLayout layout{};
    // Each product is stored before it is truncated so that it is rounded to
    // double precision on every floating-point unit.
    const double scale_x = dpi_x * width_inches / cx;
    // The vertical scale follows the horizontal one: at 600 by 300 dpi, a 100-pixel-wide image
    // printed 2 inches wide gets scale_x 12 and scale_y 6, keeping its proportions.
    const double scale_y = dpi_y * scale_x / dpi_x;
    const double left = dpi_x * left_margin;
    layout.title_shown = has_title;
    if (has_title) {
        const double title_top = dpi_y * top_margin;
        layout.title = PrintPoint{truncated(left), truncated(title_top)};
        // The image then starts a quarter inch lower, below the title's line.
        top_margin += title_height_inches;
    }
    const double image_top = dpi_y * top_margin;
    const double image_width = cx * scale_x;
    const double image_height = cy * scale_y;
    layout.image = PrintPoint{truncated(left), truncated(image_top)};
    layout.image_size = PrintSize{truncated(image_width), truncated(image_height)};
    return layout;
}

bool print_arguments_valid(double width_inches, double left_margin, double top_margin) {
    return std::isfinite(width_inches) && width_inches > 0 && std::isfinite(left_margin) &&
           left_margin >= 0 && std::isfinite(top_margin) && top_margin >= 0;
}

bool fit_print_layout(PrintLayout& layout, int dpi_x, int dpi_y, double width_inches,
                      double left_margin, double top_margin, int cx, int cy, bool has_title,
                      int printable_cx, int printable_cy) {
    if (dpi_x <= 0 || dpi_y <= 0 || cx <= 0 || cy <= 0) return false;
    // Inches left right of and below the margins (and the title's line).
    const double room_x = static_cast<double>(printable_cx) / dpi_x - left_margin;
    const double room_y = static_cast<double>(printable_cy) / dpi_y - top_margin -
                          (has_title ? title_height_inches : 0.0);
    // The image is width_inches x width_inches * cy / cx on paper.
    const double width = (std::min)({width_inches, room_x, room_y * cx / cy});
    // Room goes negative when the margins pass the printable area; the negated test also turns
    // away NaN.
    if (!(width > 0)) return false;
    const PrintLayout fitted =
        print_layout(dpi_x, dpi_y, width, left_margin, top_margin, cx, cy, has_title);
    // Truncation can still leave a very narrow width at zero printer pixels.
    if (fitted.image_size.cx < 1 || fitted.image_size.cy < 1) return false;
    layout = fitted;
    return true;
}
