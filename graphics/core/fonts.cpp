#include "core/fonts.h"

#include <climits>

#include "core/errors.h"
#include "core/library_lock.h"
#include "core/library_state.h"
#include "graphics.h"

const FontLook font_looks[font_count] = {
    {FontWeight::bold, FontPitch::fixed, FontFamily::any},         // 0: the console font
    {FontWeight::normal, FontPitch::variable, FontFamily::roman},  // 1
    {FontWeight::normal, FontPitch::variable, FontFamily::modern}, // 2: the small font
    {FontWeight::normal, FontPitch::variable, FontFamily::any},    // 3
    {FontWeight::normal, FontPitch::variable, FontFamily::swiss},  // 4
    {FontWeight::normal, FontPitch::variable, FontFamily::script}, // 5
    {FontWeight::normal, FontPitch::variable, FontFamily::any},    // 6
    {FontWeight::normal, FontPitch::variable, FontFamily::script}, // 7
    {FontWeight::normal, FontPitch::variable, FontFamily::any},    // 8
    {FontWeight::normal, FontPitch::variable, FontFamily::any},    // 9
    {FontWeight::bold, FontPitch::variable, FontFamily::any},      // 10
};

namespace {

// The five distinct sets of sizes; fonts share them as font_size_table says.
#define SQUARE_SIZES {0, 0}, {8, 8}, {16, 16}, {24, 24}, {32, 32}, {40, 40}, \
    {48, 48}, {56, 56}, {64, 64}, {72, 72}, {80, 80}
#define ROMAN_SIZES {0, 0}, {13, 18}, {14, 20}, {16, 23}, {22, 31}, {29, 41}, \
    {36, 51}, {44, 62}, {55, 77}, {66, 93}, {88, 124}
// The small font's cells grow at every size, from the smallest height at
// which a scalable face still draws its letters whole; its width is left to
// the face (0): an average width taken from a bitmap face's cells squeezes
// or stretches a scalable one, and at these heights its rounding made a
// smaller size wider than a larger one.
#define SMALL_SIZES {0, 0}, {0, 8}, {0, 10}, {0, 11}, {0, 13}, {0, 15}, \
    {0, 18}, {0, 21}, {0, 25}, {0, 30}, {0, 36}
#define SANS_SIZES {0, 0}, {11, 19}, {12, 21}, {14, 24}, {19, 32}, {25, 42}, \
    {31, 53}, {38, 64}, {47, 80}, {57, 96}, {76, 128}
#define SWISS_SIZES {0, 0}, {13, 19}, {14, 21}, {16, 24}, {22, 32}, {29, 42}, \
    {36, 53}, {44, 64}, {55, 80}, {66, 96}, {88, 128}

}  // namespace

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
    return divisor == 0 ? 0 : static_cast<long long>(multiplier) / divisor;
}

// A cell dimension times a factor, held to the range of int.
int scaled(int dimension, long long factor) {
    const long long product = dimension * factor;  // |dimension| <= 128: no overflow
    if (product > INT_MAX) return INT_MAX;
    if (product < INT_MIN) return INT_MIN;
    return static_cast<int>(product);
}

}  // namespace

FontRequest font_request_for(int font, int direction, int char_size, int mult_x,
                             int div_x, int mult_y, int div_y) {
    int size = char_size;
    long long factor_x = 1, factor_y = 1;
    if (char_size == 0) {
        size = font != 0 ? 4 : 0;
        factor_x = whole_factor(mult_x, div_x);
        factor_y = whole_factor(mult_y, div_y);
    }
    const CharCell cell = font_size_table[font * char_size_count + size];
    const FontLook& look = font_looks[font];
    FontRequest request{};
    request.font = font;
    request.height = scaled(cell.height, factor_y);
    request.width = scaled(cell.width, factor_x);
    request.direction = direction;
    request.letter_turns = direction & 1;
    request.weight = look.weight;
    request.pitch = look.pitch;
    request.family = look.family;
    return request;
}

void set_text_style(int font, int direction, int char_size) {
    const LibraryGuard guard;
    WindowState& state = *current_window_state(nullptr);
    if (font < 0 || font >= font_count) {
        record_error(state, error_code::bad_font);
        return;
    }
    if (char_size < 0 || char_size >= char_size_count) {
        record_error(state, error_code::bad_argument);
        return;
    }
    state.font = font;
    state.text_direction = direction;
    state.char_size = char_size;
    // Even the same style again makes a new font: the one before is dropped.
    ++state.stamps.font;
}
