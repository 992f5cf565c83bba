// Text justification arithmetic.
#ifndef GRAPHICS_CORE_TEXT_H
#define GRAPHICS_CORE_TEXT_H

// Alignment flags, valued as the platform's text-alignment flags.
constexpr unsigned align_left = 0;
constexpr unsigned align_right = 2;
constexpr unsigned align_center = 6;
constexpr unsigned align_top = 0;
constexpr unsigned align_bottom = 8;
constexpr unsigned align_baseline = 24;

// Indexed by a justification 0..2.
extern const unsigned horizontal_align_flags[3];  // left, centre, right
extern const unsigned vertical_align_flags[3];    // bottom, centre (baseline), top

// Alignment flags for a justification (0..2 each) and a direction; a vertical
// direction swaps the roles of the two tables.
unsigned text_alignment_flags(int horizontal, int vertical, int direction);

#endif
