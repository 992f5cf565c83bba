#include "core/line_style.h"

#include "core/colors.h"
#include "core/errors.h"
#include "core/library_state.h"
#include "graphics.h"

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

void set_line_style(int style, int pattern, int thickness) {
    WindowState& state = *current_window_state(nullptr);
    if (style < 0 || style > user_line_style) {
        // No dash record exists for it: the pens stay as they are.
        record_error(state, error_code::bad_argument);
        return;
    }
    state.line_style = style;
    state.line_pattern = pattern;
    state.line_thickness = thickness;
    // The pen is made again in the drawing colour as it resolves now.
    state.line_rgb = resolve_color(state.draw_color);
    state.stock_pen = false;
    ++state.stamps.pen;
}
