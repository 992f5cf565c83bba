// The shared rules of the shape calls: the limits of their arguments.
#ifndef GRAPHICS_CORE_PRIMITIVES_H
#define GRAPHICS_CORE_PRIMITIVES_H

#include "core/window_state.h"

// Largest radius an ellipse, arc or pie slice takes; a larger one records
// error_code::bad_argument and draws nothing.
constexpr int largest_radius = 1 << 16;

// Most points a polygon or polyline takes; more record
// error_code::bad_argument and draw nothing.
constexpr int largest_point_count = 1 << 22;

#endif
