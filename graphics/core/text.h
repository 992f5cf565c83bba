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

// A point on the page.
struct TextPoint {
    int x;
    int y;
};

// Where a text drawn with left-top alignment must start so that (x, y) lies
// on its box as the justification asks: horizontal 0..2 (left edge, centre,
// right edge), vertical 0..3 (bottom edge, centre, top edge, baseline). The
// text is `along` pixels long in its writing direction, `across` pixels high
// and its baseline `ascent` pixels below its top; direction turns it by
// direction x 90 degrees anticlockwise. A right or bottom edge is the first
// pixel past the box, as for rectangles of GDI. The baseline of vertical text
// is upright: vertical 3 then places like the bottom edge.
TextPoint justified_text_origin(int x, int y, int horizontal, int vertical, int direction,
                                int along, int across, int ascent);

// Width and height of the box a text covers on the page, from its extent
// along and across the writing direction.
TextPoint text_box_size(int along, int across, int direction);

#endif
