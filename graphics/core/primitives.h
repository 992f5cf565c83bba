// The shared rules of the shape calls: the limits of their arguments.
#ifndef GRAPHICS_CORE_PRIMITIVES_H
#define GRAPHICS_CORE_PRIMITIVES_H

#include "core/window_state.h"

// Largest radius an ellipse, arc or pie slice takes; a larger one records
// error_code::bad_argument and draws nothing.
constexpr int largest_radius = 1 << 16;

// Largest radius of an arc that the platform draws as a curve. Its box is
// 2 r + 1 pixels wide, and only within the 16-bit coordinate range is the
// platform's arc sure to run from radial to radial; a larger arc is drawn as
// the polyline the core computes (arc_parts_near), of which only the parts
// near the page are computed and drawn.
constexpr int largest_platform_arc_radius = (1 << 15) - 1;

// Most points a polygon or polyline takes; more record
// error_code::bad_argument and draw nothing.
constexpr int largest_point_count = 1 << 22;

#endif
