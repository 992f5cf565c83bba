// The eleven numbered fonts, their sizes, and the font request a text style
// makes, in the core's own terms: a weight, a pitch and a family for each
// font, and cells in pixels. The faces that stand for the fonts, and the
// numbers a window system gives these terms, belong to each backend.
#ifndef GRAPHICS_CORE_FONTS_H
#define GRAPHICS_CORE_FONTS_H


constexpr int font_count = 11;
constexpr int char_size_count = 11;

enum class FontWeight { normal, bold };
// Fixed: every letter as wide as the next; variable: each its own width.
enum class FontPitch { fixed, variable };
// The kind of face a font asks for where its own face is missing: any, with
// serifs (roman), without (swiss), plain strokes of even width (modern), or
// joined handwriting (script).
enum class FontFamily { any, roman, swiss, modern, script };

// How a numbered font looks, whatever face a backend gives it.
struct FontLook {
    FontWeight weight;
    FontPitch pitch;
    FontFamily family;
};
// Indexed by font number.
extern const FontLook font_looks[font_count];

struct CharCell {
    int width;
    int height;
};
// Entry font * 11 + size: the character cell of a font at a size number.
extern const CharCell font_size_table[font_count * char_size_count];

// What a text style asks of a backend's font. Sizes are in pixels: a
// positive height is the character cell's, a negative one the letters' own
// (the em), 0 leaves it to the face; a width is the average character's, 0
// leaves it to the face's own proportions.
struct FontRequest {
    int font;  // 0..10: the face a backend gives the font
    int height;
    int width;
    // Quarter turns anticlockwise of the line of writing: the direction of
    // the text style, as it was given.
    int direction;
    // Quarter turns anticlockwise of each letter: 1 for an odd direction
    // (negative ones too), 0 for an even one.
    int letter_turns;
    FontWeight weight;
    FontPitch pitch;
    FontFamily family;
};

// The font request for a valid font (0..10) and size (0..10); multipliers and
// divisors scale size 0 by whole factors, and a divisor of 0 gives factor 0.
// A scaled dimension beyond the range of int is held at INT_MAX or INT_MIN.
FontRequest font_request_for(int font, int direction, int char_size, int mult_x,
                             int div_x, int mult_y, int div_y);


#endif
