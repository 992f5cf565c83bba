/*
 * Builds GDI pens from a window's line style, pattern, thickness and drawing colour. A style
 * becomes a DashRecord, built in for styles 0..3 or derived from the user's 16-bit pattern for
 * style 4. rebuild_line_pens makes one pen per page from that record and selects it, deleting the
 * pen it replaces; set_draw_color and set_line_style both end there.
 */
#include "draw/line_style.h"

#include "draw/colors.h"
#include "graphics.h"
#include "window/window_state.h"

const DashRecord line_style_dashes[4] = {
    {2, {16, 0}},
    {2, {3, 4}},
    {4, {3, 4, 7, 4}},
    {2, {7, 4}},
};

DashRecord pattern_to_dash_record(int pattern) {
    const unsigned bits = static_cast<unsigned>(pattern) & 0xFFFF;
    DashRecord record{};
    if (bits == 0) {
        record.count = 2;
        record.lengths[0] = 0;
        record.lengths[1] = 16;
        return record;
    }
    // Because bits is not zero here, both a lowest and a highest 1-bit exist, so both scans stop
    // within 0..15.
    int lowest = 0;
    while (!(bits & (1u << lowest))) ++lowest;
    int highest = 15;
    while (!(bits & (1u << highest))) --highest;

    // Runs of equal bits from the lowest 1-bit to the highest, starting lit.
    int bit = lowest;
    while (bit <= highest) {
        const bool lit = bits & (1u << bit);
        int run = 0;
        while (bit <= highest && static_cast<bool>(bits & (1u << bit)) == lit) {
            ++run;
            ++bit;
        }
        // A lit run is shortened by one and a dark run lengthened by one, because each dash's
        // square caps reach past its ends. For 0x00F0, the run of bits 4..7 gives a dash of 3.
        record.lengths[record.count++] = lit ? run - 1 : run + 1;
    }
    // The 0-bits above the highest and below the lowest 1-bit close the pattern.
    record.lengths[record.count++] = (15 - highest) + lowest + 1;
    return record;
}

bool dash_record_for(int style, int pattern, DashRecord& record) {
    if (style >= 0 && style < 4) {
        record = line_style_dashes[style];
        return true;
    }
    if (style == user_line_style) {
        record = pattern_to_dash_record(pattern);
        return true;
    }
    return false;
}

void rebuild_line_pens() {
    WindowState& state = *current_window_state(nullptr);
    LOGBRUSH brush{};
    brush.lbStyle = BS_SOLID;
    brush.lbColor = resolve_color(state.draw_color);
    DashRecord record;
    if (!dash_record_for(state.line_style, state.line_pattern, record)) return;
    state.page_mutex.acquire(page_lock_timeout_ms);
    for (HDC page : state.page_dc) {
        HPEN pen = ExtCreatePen(line_pen_style, static_cast<DWORD>(state.line_thickness),
                                &brush, static_cast<DWORD>(record.count), record.lengths);
        HGDIOBJ replaced = SelectObject(page, pen);
        if (replaced) DeleteObject(replaced);
    }
    state.page_mutex.release();
}

void set_draw_color(int color) {
    WindowState& state = *current_window_state(nullptr);
    state.draw_color = color;
    const COLORREF resolved = resolve_color(color);
    state.page_mutex.acquire(page_lock_timeout_ms);
    for (HDC page : state.page_dc) SetTextColor(page, resolved);
    state.page_mutex.release();
    rebuild_line_pens();
}

void set_line_style(int style, int pattern, int thickness) {
    WindowState& state = *current_window_state(nullptr);
    if (style < 0 || style > user_line_style) {
        // No dash record exists for it: the pens stay as they are.
        state.error_code = -11;
        return;
    }
    state.line_style = style;
    state.line_pattern = pattern;
    state.line_thickness = thickness;
    rebuild_line_pens();
}
