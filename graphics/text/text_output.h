// Text justification and output.
#ifndef GRAPHICS_TEXT_TEXT_OUTPUT_H
#define GRAPHICS_TEXT_TEXT_OUTPUT_H

#include <windows.h>

struct WindowState;

// Indexed by a justification 0..2.
extern const UINT horizontal_align_flags[3];  // left, centre, right
extern const UINT vertical_align_flags[3];    // bottom, centre (baseline), top

// SetTextAlign flags for a justification (0..2 each) and a direction; a
// vertical direction swaps the roles of the two tables.
UINT text_alignment_flags(int horizontal, int vertical, int direction);

// Sets the alignment flags of the state on all four pages; the caller holds
// the page lock.
void apply_text_alignment(WindowState& state);

#endif
