#include "core/raster/paint.h"

#include <algorithm>

#include "core/fill_hatches.h"
#include "core/fill_style.h"

namespace raster {

Paint fill_paint(const WindowState& state) {
    if (state.stock_brush) return solid_paint(0xFFFFFF);
    if (state.fill_style == 0) return solid_paint(pixel_of(state.fill_background_rgb));
    const std::uint32_t fore = pixel_of(state.fill_rgb);
    const std::uint32_t back = pixel_of(state.background_rgb);
    Paint paint{false, fore, back, {}};
    const int hatch = fill_hatch_for(state.fill_style);
    if (hatch >= 0) {
        for (int row = 0; row < 8; ++row) paint.cell[row] = fill_hatch_cells[hatch][row];
        return paint;
    }
    if (const FillPattern* pattern = fill_pattern_for(state.fill_style)) {
        // The patterns' 0-bits take the fill colour.
        for (int row = 0; row < 8; ++row)
            paint.cell[row] = static_cast<unsigned char>(~pattern->rows[row]);
        return paint;
    }
    return solid_paint(fore);  // style 1
}

void fill_span(const Target& target, const Paint& paint, int y, int left, int right) {
    std::uint32_t* row = target.row(y);
    if (paint.solid) {
        std::fill(row + left, row + right, paint.fore);
        return;
    }
    // The row's eight pixels once, then copied along the span.
    const unsigned bits = paint.cell[y & 7];
    std::uint32_t eight[8];
    for (int i = 0; i < 8; ++i) eight[i] = (bits & (0x80u >> i)) ? paint.fore : paint.back;
    int x = left;
    for (; x < right && (x & 7) != 0; ++x) row[x] = eight[x & 7];
    for (; x + 8 <= right; x += 8)
        for (int i = 0; i < 8; ++i) row[x + i] = eight[i];
    for (; x < right; ++x) row[x] = eight[x & 7];
}

void fill_clipped_span(const Target& target, const Paint& paint, std::int64_t y,
                       std::int64_t left, std::int64_t right) {
    const Rect& clip = target.clip;
    if (y < clip.top || y >= clip.bottom) return;
    left = (std::max)(left, std::int64_t{clip.left});
    right = (std::min)(right, std::int64_t{clip.right});
    if (left >= right) return;
    fill_span(target, paint, static_cast<int>(y), static_cast<int>(left), static_cast<int>(right));
}

}  // namespace raster
