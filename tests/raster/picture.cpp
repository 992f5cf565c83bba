/*
 * Builds test pages padded with margin unused pixels past each row, renders them as text pictures
 * that rows reproduces, and sets a window record to a known start. The surface points into
 * pixels_, so pixels_ must stay declared before surface_.
 */
#include "raster/picture.h"

namespace picture {

namespace {
constexpr int margin = 3;
}

Page::Page(int width, int height)
    : pixels_(static_cast<std::size_t>(width + margin) * static_cast<std::size_t>(height), ground),
      surface_{pixels_.data(), width, height, width + margin} {}

std::string Page::text() const {
    std::string out;
    for (int y = 0; y < surface_.height; ++y) {
        if (y > 0) out += '\n';
        for (int x = 0; x < surface_.width; ++x) {
            const std::uint32_t p = at(x, y);
            out += p == ground ? '.' : p == pen ? '#' : p == fill ? 'o' : p == back ? '-' : '?';
        }
    }
    return out;
}

bool Page::margins_untouched() const {
    for (int y = 0; y < surface_.height; ++y)
        for (int x = surface_.width; x < surface_.stride; ++x)
            if (at(x, y) != ground) return false;
    return true;
}

std::string rows(std::initializer_list<const char*> lines) {
    std::string out;
    for (const char* line : lines) {
        if (!out.empty()) out += '\n';
        out += line;
    }
    return out;
}

// Viewport is the whole page with its origin at 0, 0 and no clip.
void reset(WindowState& state, int width, int height) {
    state.width = width;
    state.height = height;
    state.viewport_left = 0;
    state.viewport_top = 0;
    state.viewport_right = width;
    state.viewport_bottom = height;
    state.viewport_clip = false;
    state.line_style = 0;
    state.line_pattern = 0;
    state.line_thickness = 1;
    state.line_rgb = pen_rgb;
    state.stock_pen = false;
    state.stock_brush = false;
    state.fill_style = 1;
    state.fill_rgb = fill_rgb;
    state.fill_background_rgb = back_rgb;
    state.background_rgb = back_rgb;
}

}  // namespace picture
