// The dash records and pixel dashes of the line styles: pure tables and
// arithmetic, shared by the platforms and the rasteriser.
#include "core/line_style.h"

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

namespace {

// Styles 0..3 as lit steps and cycle length.
struct PixelStyle {
    std::uint32_t lit;
    int period;
};
const PixelStyle pixel_styles[4] = {
    {0x1, 1},      // solid
    {0xF, 7},      // 4 lit, 3 dark
    {0x7F8F, 18},  // 4 lit, 3 dark, 8 lit, 3 dark
    {0xFF, 11},    // 8 lit, 3 dark
};

}  // namespace

bool pixel_dashes_for(int style, int pattern, PixelDashes& dashes) {
    if (style >= 0 && style < user_line_style) {
        dashes.lit = pixel_styles[style].lit;
        dashes.period = pixel_styles[style].period;
    } else if (style == user_line_style) {
        dashes.lit = static_cast<std::uint32_t>(pattern) & 0xFFFF;
        dashes.period = 16;
        if (dashes.lit == 0xFFFF) {  // every bit: the solid cycle
            dashes.lit = 1;
            dashes.period = 1;
        }
    } else {
        return false;
    }
    dashes.runs = DashRecord{};
    dashes.lead = dashes.lit ? 0 : dashes.period;
    if (dashes.none() || dashes.solid()) return true;
    // The first step that starts a lit run (its step before, around the
    // cycle, is dark).
    while (!dashes.lit_at(dashes.lead) || dashes.lit_at(dashes.lead + dashes.period - 1))
        ++dashes.lead;
    // Runs of equal bits around the cycle, from the first lit step.
    int step = 0;
    while (step < dashes.period) {
        const bool lit = dashes.lit_at(dashes.lead + step);
        int run = 0;
        while (step < dashes.period && dashes.lit_at(dashes.lead + step) == lit) {
            ++run;
            ++step;
        }
        dashes.runs.lengths[dashes.runs.count++] = static_cast<std::uint32_t>(run);
    }
    return true;
}
