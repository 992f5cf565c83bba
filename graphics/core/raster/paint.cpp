/*
 * Turns a window state's fill into a Paint and lays Paint along page rows. fill_paint chooses one
 * colour, or an 8 x 8 two-colour cell taken from the hatch or pattern tables. fill_span writes one
 * already-clipped span of a row: plain stores for a solid copy, a per-pixel combine for any other
 * operation. fill_clipped_span and fill_rows first cut 64-bit coordinates to the target's clip and
 * then call fill_span; fill_rows can treat gapless whole rows as one run.
 */
#include "core/raster/paint.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "core/fill_hatches.h"
#include "core/raster/combine.h"
#include "core/fill_style.h"

namespace raster {

namespace {

// Sets `count` pixels from `at` to `pixel`: one by one up to a 16-byte
// boundary, then in blocks of 16 pixels (a cache line), which the compiler
// stores as whole vectors, then the rest one by one. One pass, no branch
// per pixel.
void fill_pixels(std::uint32_t* at, int count, std::uint32_t pixel) {
    std::uint32_t* const end = at + count;
    while (at != end && (reinterpret_cast<std::uintptr_t>(at) & 15u) != 0) *at++ = pixel;
    for (; end - at >= 16; at += 16)
        for (int i = 0; i < 16; ++i) at[i] = pixel;
    while (at != end) *at++ = pixel;
}

// Combines `count` pixels from `at` with `pixel`: one plain loop for each
// operation.
void combine_pixels(DrawOperation operation, std::uint32_t* at, int count, std::uint32_t pixel) {
    std::uint32_t* const end = at + count;
    switch (operation) {
    case DrawOperation::copy:
        fill_pixels(at, count, pixel);
        return;
    case DrawOperation::xor_with:
        // xor, or and not_copy clear the top byte of their results; and_with keeps whatever the
        // page and pixel give it.
        for (; at != end; ++at) *at = (*at ^ pixel) & 0x00FFFFFFu;
        return;
    case DrawOperation::or_with:
        for (; at != end; ++at) *at = (*at | pixel) & 0x00FFFFFFu;
        return;
    case DrawOperation::and_with:
        for (; at != end; ++at) *at &= pixel;
        return;
    case DrawOperation::not_copy:
        fill_pixels(at, count, ~pixel & 0x00FFFFFFu);
        return;
    }
}

}  // namespace

Paint fill_paint(const WindowState& state) {
    // After a reset the fill is white, whatever the style.
    if (state.stock_brush) return solid_paint(0xFFFFFF);
    // Style 0 takes the background colour stored with the style, not the current one.
    if (state.fill_style == 0) return solid_paint(pixel_of(state.fill_background_rgb));
    const std::uint32_t fore = pixel_of(state.fill_rgb);
    const std::uint32_t back = pixel_of(state.background_rgb);
    Paint paint{false, fore, back, {}};
    // A negative index means the style is not a hatch.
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
    // Reached when the style is neither a hatch nor a pattern.
    return solid_paint(fore);  // style 1
}

// `right - left` is the pixel count; `left == right` writes nothing.
void fill_span(const Target& target, const Paint& paint, int y, int left, int right) {
    std::uint32_t* row = target.row(y);
    const DrawOperation operation = target.page.operation;
    if (paint.solid) {
        if (operation == DrawOperation::copy)
            fill_pixels(row + left, right - left, paint.fore);
        else
            combine_pixels(operation, row + left, right - left, paint.fore);
        return;
    }
    // The row's eight pixels once, then laid along the span.
    const unsigned bits = paint.cell[y & 7];
    std::uint32_t eight[8];
    // Bit 7 is cell column 0, so column 3 tests 0x10.
    for (int i = 0; i < 8; ++i) eight[i] = (bits & (0x80u >> i)) ? paint.fore : paint.back;
    if (operation != DrawOperation::copy) {
        for (int x = left; x < right; ++x) row[x] = combine(operation, row[x], eight[x & 7]);
        return;
    }
    int x = left;
    // Single pixels up to a multiple of 8 let each block copy eight[] in order; for example, left
    // = 5 writes 5, 6 and 7 singly and then blocks from 8.
    for (; x < right && (x & 7) != 0; ++x) row[x] = eight[x & 7];
    for (; x + 8 <= right; x += 8)
        for (int i = 0; i < 8; ++i) row[x + i] = eight[i];
    for (; x < right; ++x) row[x] = eight[x & 7];
}

void fill_clipped_span(const Target& target, const Paint& paint, std::int64_t y,
                       std::int64_t left, std::int64_t right) {
    const Rect& clip = target.clip;
    // Clip rows are half-open: bottom itself is outside.
    if (y < clip.top || y >= clip.bottom) return;
    left = (std::max)(left, std::int64_t{clip.left});
    right = (std::min)(right, std::int64_t{clip.right});
    if (left >= right) return;
    fill_span(target, paint, static_cast<int>(y), static_cast<int>(left), static_cast<int>(right));
}

void fill_rows(const Target& target, const Paint& paint, std::int64_t top, std::int64_t bottom,
               std::int64_t left, std::int64_t right) {
    const Rect& clip = target.clip;
    top = (std::max)(top, std::int64_t{clip.top});
    bottom = (std::min)(bottom, std::int64_t{clip.bottom});
    left = (std::max)(left, std::int64_t{clip.left});
    right = (std::min)(right, std::int64_t{clip.right});
    if (top >= bottom || left >= right) return;
    // Whole rows of a page without gaps between them are one run.
    if (paint.solid && left == 0 && right == target.page.width &&
        target.page.stride == target.page.width &&
        (bottom - top) * right <= std::int64_t{2147483647}) {
        combine_pixels(target.page.operation, target.row(static_cast<int>(top)),
                       static_cast<int>((bottom - top) * right), paint.fore);
        return;
    }
    for (int y = static_cast<int>(top); y < bottom; ++y)
        fill_span(target, paint, y, static_cast<int>(left), static_cast<int>(right));
}

}  // namespace raster
