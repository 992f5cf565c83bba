// Where a print job puts the title and the image.
#ifndef GRAPHICS_CORE_PRINT_LAYOUT_H
#define GRAPHICS_CORE_PRINT_LAYOUT_H

struct PrintPoint {
    int x;
    int y;
};
struct PrintSize {
    int cx;
    int cy;
};

// In printer pixels.
struct PrintLayout {
    bool title_shown;
    PrintPoint title;       // the title's top-left corner
    PrintPoint image;       // the image's top-left corner
    PrintSize image_size;   // the image's printed size
};

// Layout of a cx x cy pixel image printed width_inches wide on a printer of
// dpi_x by dpi_y dots per inch, at the margins (inches); a title takes a
// quarter inch above the image. Proportions are kept when dpi_x and dpi_y
// differ. Positions and sizes are truncated toward zero.
PrintLayout print_layout(int dpi_x, int dpi_y, double width_inches, double left_margin,
                         double top_margin, int cx, int cy, bool has_title);

// True when a print width is finite and positive and both margins finite and
// not negative.
bool print_arguments_valid(double width_inches, double left_margin, double top_margin);

// print_layout within a printable area of printable_cx x printable_cy printer
// pixels: an image that would reach beyond it is made narrower, keeping its
// proportions, until it fits. False when no image of at least one printer
// pixel fits beside and below the margins (and title); `layout` is then
// untouched. The arguments are valid ones (print_arguments_valid).
bool fit_print_layout(PrintLayout& layout, int dpi_x, int dpi_y, double width_inches,
                      double left_margin, double top_margin, int cx, int cy, bool has_title,
                      int printable_cx, int printable_cy);

#endif
