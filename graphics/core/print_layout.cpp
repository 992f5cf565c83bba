#include "core/print_layout.h"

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
    const double scale_y = dpi_y * scale_x / dpi_x;
    const double left = dpi_x * left_margin;
    layout.title_shown = has_title;
    if (has_title) {
        const double title_top = dpi_y * top_margin;
        layout.title = PrintPoint{truncated(left), truncated(title_top)};
        top_margin += title_height_inches;
    }
    const double image_top = dpi_y * top_margin;
    const double image_width = cx * scale_x;
    const double image_height = cy * scale_y;
    layout.image = PrintPoint{truncated(left), truncated(image_top)};
    layout.image_size = PrintSize{truncated(image_width), truncated(image_height)};
    return layout;
}
