// Drawing that combines each pixel once. Thick lines are laid piece by
// piece, a filled shape's outline over its interior and an arc's end pixels
// over its curve, so a call can draw a pixel more than once: in copy that
// leaves the last colour, but combined each time (XOR above all) it would
// not. Here the call draws in copy on the page's own memory, over a marker
// no colour has, within the area it can reach; then every marked pixel gets
// its saved value back and every drawn one the saved value combined with
// the colour drawn last.
#ifndef GRAPHICS_CORE_RASTER_DRAWN_ONCE_H
#define GRAPHICS_CORE_RASTER_DRAWN_ONCE_H

#include <cstdint>
#include <vector>

#include "core/raster/surface.h"
#include "core/raster/target.h"

namespace raster {

class DrawnOnce {
public:
    // `area`: page pixels the drawing can reach, already cut to the page.
    // When the saved pixels' memory cannot be had the drawing combines each
    // time it draws a pixel instead.
    DrawnOnce(const Surface& page, const Rect& area);
    ~DrawnOnce();
    DrawnOnce(const DrawnOnce&) = delete;
    DrawnOnce& operator=(const DrawnOnce&) = delete;
    // The page to draw on.
    const Surface& surface() const { return held_ ? plain_ : page_; }
    // True when the drawing is to be done in copy (the pixels are saved).
    bool held() const { return held_; }

private:
    const Surface& page_;
    Surface plain_;  // the page in copy
    Rect area_;
    bool held_ = false;
    std::vector<std::uint32_t> saved_;
};

}  // namespace raster

#endif
