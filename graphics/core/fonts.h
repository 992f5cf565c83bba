// The eleven numbered fonts, their sizes, and the font request a text style
// makes. Weights and pitch-and-family values are numbered as the platform's
// font requests number them.
#ifndef GRAPHICS_CORE_FONTS_H
#define GRAPHICS_CORE_FONTS_H


constexpr int font_count = 11;
constexpr int char_size_count = 11;

constexpr int font_weight_normal = 400;
constexpr int font_weight_bold = 700;
constexpr unsigned char fixed_pitch = 1;
constexpr unsigned char variable_pitch = 2;
constexpr unsigned char family_any = 0x00;
constexpr unsigned char family_roman = 0x10;
constexpr unsigned char family_swiss = 0x20;
constexpr unsigned char family_modern = 0x30;
constexpr unsigned char family_script = 0x40;

struct FontFace {
    const char* face_name;
    int weight;
    unsigned char pitch_and_family;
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
    unsigned char pitch_and_family;
    const char* face_name;
};

// The font request for a valid font (0..10) and size (0..10); multipliers and
// divisors scale size 0 by whole factors, and a divisor of 0 gives factor 0.
// A scaled dimension beyond the range of int is held at INT_MAX or INT_MIN.
FontRequest font_request_for(int font, int direction, int char_size, int mult_x,
                             int div_x, int mult_y, int div_y);


#endif
