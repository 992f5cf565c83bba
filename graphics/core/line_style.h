// Line styles and user dash patterns: the dash records the pens are made with.
#ifndef GRAPHICS_CORE_LINE_STYLE_H
#define GRAPHICS_CORE_LINE_STYLE_H

#include <cstdint>

// Dash and gap lengths in pixels, alternating, a dash first.
struct DashRecord {
    int count;            // entries in use, 2 to 16
    std::uint32_t lengths[16];
};

constexpr int user_line_style = 4;

// Built-in records of styles 0 to 3.
extern const DashRecord line_style_dashes[4];

// Record for the low 16 bits of a user pattern, bit 0 first; with the square
// end caps of the pens it lights exactly the pattern's 1-bits.
DashRecord pattern_to_dash_record(int pattern);

// Record for a style 0..4 (4 uses `pattern`); false for any other style.
bool dash_record_for(int style, int pattern, DashRecord& record);


#endif
