// Text justification arithmetic.
#ifndef GRAPHICS_CORE_TEXT_H
#define GRAPHICS_CORE_TEXT_H

// Which point of a text's box its drawing point is: the core's own values,
// which each backend maps to its window system's.
enum class HorizontalAlign : unsigned char { left, center, right };
enum class VerticalAlign : unsigned char { top, baseline, bottom };
struct TextAlign {
    HorizontalAlign horizontal = HorizontalAlign::left;
    VerticalAlign vertical = VerticalAlign::top;
};

// The alignment for a justification (0..2 each: left, centre, right and
// bottom, centre, top) and a direction. The centre of the vertical
// justification is the baseline; a vertical direction swaps the roles of the
// two justifications.
TextAlign text_alignment_for(int horizontal, int vertical, int direction);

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
