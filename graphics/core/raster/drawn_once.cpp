/*
 * Lets a drawing under an operation other than copy touch each pixel of an area once. The
 * constructor saves the area and fills it with the marker; plain_ is a copy of the page set to the
 * copy operation; the destructor then combines each drawn pixel with its saved value by the page's
 * own operation.
 */
#include "core/raster/drawn_once.h"

#include <algorithm>
#include <new>

#include "core/raster/combine.h"

namespace raster {

namespace {

// The drawing writes 0x00RRGGBB pixels only.
constexpr std::uint32_t marker = 0xFF000000u;

}  // namespace

DrawnOnce::DrawnOnce(const Surface& page, const Rect& area)
    : page_(page), plain_(page), area_(area) {
    plain_.operation = DrawOperation::copy;
    if (page.operation == DrawOperation::copy || area.empty()) return;
    const std::size_t width = static_cast<std::size_t>(area.right - area.left);
    const std::size_t height = static_cast<std::size_t>(area.bottom - area.top);
    try {
        saved_.resize(width * height);
    } catch (const std::bad_alloc&) {
        // Without the memory, held_ stays false and the destructor leaves the page as drawn.
        return;
    }
    held_ = true;
    std::uint32_t* saved = saved_.data();
    for (int y = area.top; y < area.bottom; ++y, saved += width) {
        std::uint32_t* row = page.pixels + static_cast<std::ptrdiff_t>(y) * page.stride + area.left;
        std::copy(row, row + width, saved);
        std::fill(row, row + width, marker);
    }
}

DrawnOnce::~DrawnOnce() {
    if (!held_) return;
    const std::size_t width = static_cast<std::size_t>(area_.right - area_.left);
    const DrawOperation operation = page_.operation;
    const std::uint32_t* saved = saved_.data();
    for (int y = area_.top; y < area_.bottom; ++y, saved += width) {
        std::uint32_t* row =
            page_.pixels + static_cast<std::ptrdiff_t>(y) * page_.stride + area_.left;
        // Pixels still equal to the marker were left undrawn and get their saved value back; each
        // drawn one is combined once with what the page held before.
        for (std::size_t x = 0; x < width; ++x)
            row[x] = row[x] == marker ? saved[x] : combine(operation, saved[x], row[x]);
    }
}

}  // namespace raster
