// Sized fonts for text: the numbered font's face at the size a text style
// asks for, with its glyphs rendered once and kept. One cache for the
// process, used under the library lock (every text call holds it).
#ifndef GRAPHICS_BACKENDS_SDL2_TEXT_FONTS_H
#define GRAPHICS_BACKENDS_SDL2_TEXT_FONTS_H

#include <vector>

// A glyph as coverage: `rows` rows of `width` bytes 0..255 (crisp glyphs
// only 0 and 255), its top-left corner `left` pixels right of the pen and
// `top` rows above the baseline; the pen then moves `advance` pixels.
struct Glyph {
    bool loaded = false;
    int left = 0;
    int top = 0;
    int width = 0;
    int rows = 0;
    int advance = 0;
    std::vector<unsigned char> coverage;
};

// What a sized font is made for: the font number, the font request's height
// (positive: cell height; negative: character height; 0: the default) and
// width (the average character width; 0: the face's own proportions), and
// whether its glyphs are crisp (one bit) or smooth (anti-aliased).
struct FontKey {
    int font;
    int height;
    int width;
    bool crisp;
};

class SizedFont {
public:
    virtual ~SizedFont() = default;
    // Pixels above and below the baseline of the font's cells.
    int ascent = 0;
    int descent = 0;
    // The glyph of a character byte (the Windows Western code page).
    virtual const Glyph& glyph(unsigned char byte) = 0;
};

// The sized font for `key`, made on first use and kept; null when the
// font's face cannot be had. The pointer stays good until the next call.
SizedFont* sized_font(const FontKey& key);

#endif
