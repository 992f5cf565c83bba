// Pure arithmetic of arcs and pie slices: where an arc's radials cross its
// ellipse, how long it is, the pixels that finish its ends, and the arc as a
// polyline for radii the platform's own arc cannot take.
#ifndef GRAPHICS_CORE_ARCS_H
#define GRAPHICS_CORE_ARCS_H

#include <cstdint>
#include <vector>

#include "core/geometry.h"

// The arc of the ellipse of radii rx, ry (both at least 1) around (x, y),
// from the radial at `start` degrees counter-clockwise through `sweep`
// degrees (1..360), y growing downwards as on the page.
struct ArcGeometry {
    std::int64_t x, y;
    int rx, ry;
    int start;
    int sweep;
};

// The pixel where the radial at `degrees` crosses the ellipse: the crossing
// point rounded to the nearest pixel.
Point64 arc_radial_pixel(const ArcGeometry& arc, double degrees);

// Its two end pixels: where the start and the end radials cross the ellipse.
struct ArcEnds {
    Point64 start;
    Point64 end;
};
ArcEnds arc_ends(const ArcGeometry& arc);

// Length of the arc along the ellipse, in pixels (within a hundredth).
double arc_length(const ArcGeometry& arc);

// An arc shorter than this many pixels is the line between its end pixels:
// its two end pieces (below) would cover it.
constexpr double shortest_curved_arc = 4.0;

// True when the arc is shorter than shortest_curved_arc. Its length lies
// between the sweep times the smaller and times the larger radius; only
// between the two is it measured.
bool arc_is_short(const ArcGeometry& arc);

// Points on the arc's start and end radials from (x, y), as the platform's
// arc and pie calls take them: 65,536 pixels out, far enough that their
// direction is exact to well under a pixel on any ellipse the public calls
// pass.
struct ArcRadials {
    int start_x, start_y, end_x, end_y;
};
ArcRadials arc_radials(int x, int y, const ArcSweep& sweep);

// Pixels of the arc's end pieces: at each end, the line from the point of
// the arc `end_piece_length` pixels inside it to its end pixel, both
// included; the start piece first, beginning at the start pixel, the end
// piece last, ending at the end pixel. Lit in the pen's colour after the
// curve, they make both end pixels part of the outline whatever the
// platform's curve stops short of.
constexpr double end_piece_length = 2.0;
struct EndPieces {
    int count;
    Point64 pixels[16];
};
EndPieces arc_end_piece_pixels(const ArcGeometry& arc);

// The parts of the arc inside `visible`, as polylines of points of the
// ellipse, each no more than max_piece pixels from the next (a part that
// reaches an end of the arc begins at its start pixel or ends at its end
// pixel). A part ends at its last point inside `visible`: with `visible`
// the page grown by the pen's reach and 2 more, what is cut off lies off the
// page, and the parts need no clipping. They are found on chords a
// sixteenth of a pixel from the curve (a whole turn of radius 65,536 is
// under 2,300 of them, and runs of them far from `visible` are passed over
// at once), so the time is that of the length near the page.
constexpr double max_piece = 2.0;
std::vector<std::vector<Point64>> arc_parts_near(const ArcGeometry& arc, const Bounds& visible);

#endif
