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
// Thick lines are dashed by it.
bool dash_record_for(int style, int pattern, DashRecord& record);

// One-pixel lines: which of the line's pixels are lit, counted in steps along
// the line's longer axis from its first point. Step k is lit when bit
// (k mod period) of `lit` is set. Style 4 lights exactly the pattern's
// 1-bits (bit 0 at the first point); styles 1..3 light dashes of 4 with gaps
// of 3, 4-3-8-3, and 8-3 pixels.
struct PixelDashes {
    std::uint32_t lit;  // one bit per step of the cycle
    int period;         // steps in a cycle, 1..18
    int lead;           // the cycle's first step that starts a lit run;
                        //   `period` when none is lit
    // The cycle from `lead` on as pixel runs, lit first, for the pen's record.
    DashRecord runs;
    bool solid() const { return lit == (1u << period) - 1; }
    bool none() const { return lead == period; }
    bool lit_at(long long step) const {
        return (lit >> static_cast<int>(step % period)) & 1u;
    }
};

// The pixel dashes of a style 0..4 (4 uses `pattern`); false for any other.
bool pixel_dashes_for(int style, int pattern, PixelDashes& dashes);


#endif
