// Small pages for the rasteriser's tests, and pictures of them as text: one
// character per pixel, rows joined by newlines.
#ifndef TESTS_RASTER_PICTURE_H
#define TESTS_RASTER_PICTURE_H

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/raster/surface.h"
#include "core/window_state.h"

namespace picture {

// Colours as the record takes them (0x00BBGGRR) and as the pages hold them.
constexpr Rgb pen_rgb = 0x00FFFF;       // yellow
constexpr std::uint32_t pen = 0xFFFF00;
constexpr Rgb fill_rgb = 0x0000FF;      // red
constexpr std::uint32_t fill = 0xFF0000;
constexpr Rgb back_rgb = 0xFF0000;      // blue
constexpr std::uint32_t back = 0x0000FF;
constexpr std::uint32_t ground = 0x123456;  // what a page holds before drawing

// A page of width x height pixels in the ground colour, with a stride wider
// than its rows (what lies beyond a row must stay untouched).
class Page {
public:
    Page(int width, int height);
    const raster::Surface& surface() const { return surface_; }
    std::uint32_t at(int x, int y) const {
        return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(surface_.stride) +
                       static_cast<std::size_t>(x)];
    }
    // '.' ground, '#' pen, 'o' fill, '-' background; '?' anything else.
    std::string text() const;
    // True when no pixel beyond the rows' ends was written.
    bool margins_untouched() const;

private:
    std::vector<std::uint32_t> pixels_;
    raster::Surface surface_;
};

// Rows of a picture joined as Page::text gives them.
std::string rows(std::initializer_list<const char*> lines);

// A window record as a page of width x height gets it after a reset, with
// the pen, fill and background colours above and the one-pixel solid pen.
void reset(WindowState& state, int width, int height);

}  // namespace picture

#endif
