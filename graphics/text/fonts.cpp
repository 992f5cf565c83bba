/*
 * Maps a numbered font and size to the arguments of CreateFontA. font_table gives the face, weight
 * and pitch, and font_size_table gives each font's eleven cells. font_request_for scales size 0 by
 * the window's whole factors. select_text_font creates that font and selects it into every page of
 * the window. set_text_style checks the numbers, records them in the window state and reselects
 * the font under the page lock.
 */
#include "text/fonts.h"

#include <climits>

#include "graphics.h"
#include "window/window_state.h"

// The row index is the font number that set_text_style accepts; a face may appear in several rows
// with different family flags.
const FontFace font_table[font_count] = {
    {"Console", FW_BOLD, FIXED_PITCH | FF_DONTCARE},
    {"Times New Roman", FW_NORMAL, VARIABLE_PITCH | FF_ROMAN},
    {"Small Fonts", FW_NORMAL, VARIABLE_PITCH | FF_MODERN},
    {"MS Sans Serif", FW_NORMAL, VARIABLE_PITCH | FF_DONTCARE},
    {"Arial", FW_NORMAL, VARIABLE_PITCH | FF_SWISS},
    {"Script", FW_NORMAL, VARIABLE_PITCH | FF_SCRIPT},
    {"Times New Roman", FW_NORMAL, VARIABLE_PITCH | FF_DONTCARE},
    {"Script", FW_NORMAL, VARIABLE_PITCH | FF_SCRIPT},
    {"Courier New", FW_NORMAL, VARIABLE_PITCH | FF_DONTCARE},
    {"Times New Roman", FW_NORMAL, VARIABLE_PITCH | FF_DONTCARE},
    {"Courier New Bold", FW_BOLD, VARIABLE_PITCH | FF_DONTCARE},
};

namespace {

// The five distinct sets of sizes; fonts share them as font_size_table says.
#define SQUARE_SIZES {0, 0}, {8, 8}, {16, 16}, {24, 24}, {32, 32}, {40, 40}, \
    {48, 48}, {56, 56}, {64, 64}, {72, 72}, {80, 80}
#define ROMAN_SIZES {0, 0}, {13, 18}, {14, 20}, {16, 23}, {22, 31}, {29, 41}, \
    {36, 51}, {44, 62}, {55, 77}, {66, 93}, {88, 124}
#define SMALL_SIZES {0, 0}, {3, 5}, {4, 6}, {4, 6}, {6, 9}, {8, 12}, \
    {10, 15}, {12, 18}, {15, 22}, {18, 27}, {24, 36}
#define SANS_SIZES {0, 0}, {11, 19}, {12, 21}, {14, 24}, {19, 32}, {25, 42}, \
    {31, 53}, {38, 64}, {47, 80}, {57, 96}, {76, 128}
#define SWISS_SIZES {0, 0}, {13, 19}, {14, 21}, {16, 24}, {22, 32}, {29, 42}, \
    {36, 53}, {44, 64}, {55, 80}, {66, 96}, {88, 128}

}  // namespace

// Rows follow font order, so each macro's eleven cells start at font * 11; for example font 2 at
// size 3 is entry 25, SMALL_SIZES {4, 6}.
const CharCell font_size_table[font_count * char_size_count] = {
    SQUARE_SIZES,  // 0
    ROMAN_SIZES,   // 1
    SMALL_SIZES,   // 2
    SANS_SIZES,    // 3
    SWISS_SIZES,   // 4
    SANS_SIZES,    // 5
    SANS_SIZES,    // 6
    ROMAN_SIZES,   // 7
    SANS_SIZES,    // 8
    SANS_SIZES,    // 9
    SANS_SIZES,    // 10
};

namespace {

// Whole factor multiplier / divisor, truncated toward zero; a divisor of 0
// gives 0. Formed in 64 bits so that no quotient can trap.
long long whole_factor(int multiplier, int divisor) {
    // Truncation gives 7/2 = 3 and -7/2 = -3; with 64-bit operands, INT_MIN / -1 yields 2^31
    // instead of trapping.
    return divisor == 0 ? 0 : static_cast<long long>(multiplier) / divisor;
}

// A cell dimension times a factor, held to the range of int.
int scaled(int dimension, long long factor) {
    const long long product = dimension * factor;  // |dimension| <= 128: no overflow
    // A factor can be near 2^31, so a 128-pixel cell times such a factor is clamped here instead
    // of wrapping in the int cast.
    if (product > INT_MAX) return INT_MAX;
    if (product < INT_MIN) return INT_MIN;
    return static_cast<int>(product);
}

}  // namespace

FontRequest font_request_for(int font, int direction, int char_size, int mult_x,
                             int div_x, int mult_y, int div_y) {
    int size = char_size;
    long long factor_x = 1, factor_y = 1;
    // Size 0 is the user size: fonts other than 0 start from their size-4 cell and font 0 from its
    // {0, 0} cell, each scaled by whole factors. For example, font 4 with mult_x 3 and div_x 2
    // gets factor 1 and width 22.
    if (char_size == 0) {
        size = font != 0 ? 4 : 0;
        factor_x = whole_factor(mult_x, div_x);
        factor_y = whole_factor(mult_y, div_y);
    }
    const CharCell cell = font_size_table[font * char_size_count + size];
    const FontFace& face = font_table[font];
    // Tenths of a degree; formed in 64 bits so that any direction is defined.
    const long long escapement = static_cast<long long>(direction) * 900;
    // Each direction step adds 900 tenths of escapement, while orientation is 900 only for odd
    // directions: direction 1 gives 900/900 and direction 2 gives 1800/0.
    const long long orientation = static_cast<long long>(direction & 1) * 900;
    // CharCell stores width then height, but FontRequest takes height first, hence the crossed
    // order.
    return FontRequest{scaled(cell.height, factor_y), scaled(cell.width, factor_x),
                       static_cast<int>(escapement), static_cast<int>(orientation),
                       face.weight, face.pitch_and_family, face.face_name};
}

void select_text_font(WindowState& state) {
    const FontRequest request = font_request_for(
        state.font, state.text_direction, state.char_size, state.user_char_mult_x,
        state.user_char_div_x, state.user_char_mult_y, state.user_char_div_y);
    HFONT font = CreateFontA(request.height, request.width, request.escapement,
                             request.orientation, request.weight, 0, 0, 0, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             request.pitch_and_family, request.face_name);
    // When creation fails the pages keep their current font.
    if (!font) return;
    HGDIOBJ replaced = nullptr;
    // Every SelectObject returns that page's previous font; only the last one returned is deleted.
    for (HDC page : state.page_dc) replaced = SelectObject(page, font);
    if (replaced) DeleteObject(replaced);  // all four pages shared it
}

void set_text_style(int font, int direction, int char_size) {
    WindowState& state = *current_window_state(nullptr);
    // Out-of-range numbers only set the error code and leave the style unchanged; -14 reads as
    // "Invalid font number". The direction is not range-checked.
    if (font < 0 || font >= font_count) {
        state.error_code = -14;
        return;
    }
    if (char_size < 0 || char_size >= char_size_count) {
        state.error_code = -11;
        return;
    }
    state.font = font;
    state.text_direction = direction;
    state.char_size = char_size;
    // The font is swapped under the page lock so that no drawing call uses a page while its font
    // is being replaced.
    state.page_mutex.acquire(page_lock_timeout_ms);
    select_text_font(state);
    state.page_mutex.release();
}
