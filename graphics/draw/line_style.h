// Line styles, user dash patterns and the pens built from them.
#ifndef GRAPHICS_DRAW_LINE_STYLE_H
#define GRAPHICS_DRAW_LINE_STYLE_H

#include <windows.h>

// Dash and gap lengths in pixels, alternating, a dash first.
struct DashRecord {
    int count;            // entries in use, 2 to 16
    DWORD lengths[16];
};

constexpr int user_line_style = 4;
constexpr DWORD line_pen_style = PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_SQUARE | PS_JOIN_BEVEL;

// Built-in records of styles 0 to 3.
extern const DashRecord line_style_dashes[4];

// Record for the low 16 bits of a user pattern, bit 0 first; with the square
// end caps of the pens it lights exactly the pattern's 1-bits.
DashRecord pattern_to_dash_record(int pattern);

// Record for a style 0..4 (4 uses `pattern`); false for any other style.
bool dash_record_for(int style, int pattern, DashRecord& record);

// Makes and selects a new pen on each page of the current window.
void rebuild_line_pens();

#endif
