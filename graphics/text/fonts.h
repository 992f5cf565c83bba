// The eleven numbered fonts, their sizes and the font of a window's pages.
#ifndef GRAPHICS_TEXT_FONTS_H
#define GRAPHICS_TEXT_FONTS_H

#include <windows.h>

struct WindowState;

constexpr int font_count = 11;
constexpr int char_size_count = 11;

struct FontFace {
    const char* face_name;
    int weight;
    BYTE pitch_and_family;
};
extern const FontFace font_table[font_count];

struct CharCell {
    int width;
    int height;
};
// Entry font * 11 + size: the character cell of a font at a size number.
extern const CharCell font_size_table[font_count * char_size_count];

// Everything CreateFontA is given for a text style.
struct FontRequest {
    int height;
    int width;
    int escapement;
    int orientation;
    int weight;
    BYTE pitch_and_family;
    const char* face_name;
};

// The font request for a valid font (0..10) and size (0..10); multipliers and
// divisors scale size 0 by whole factors, and a divisor of 0 gives factor 0.
// A scaled dimension beyond the range of int is held at INT_MAX or INT_MIN.
FontRequest font_request_for(int font, int direction, int char_size, int mult_x,
                             int div_x, int mult_y, int div_y);

// Creates the font of the state's text style and selects it into all four
// pages, deleting the one it replaces. The caller holds the page lock.
void select_text_font(WindowState& state);

#endif
