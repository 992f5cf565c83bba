/*
 * Maps each DrawOperation to GDI's form of it: a binary mix mode for pens, a ternary raster code
 * for pattern fills, and the 24-bit resulting colour for pixels set one by one. Each switch falls
 * back to plain copy for a value outside the enum.
 */
#include "backends/win32/draw_operation.h"

namespace {

// Ternary raster operations of a pattern P and the page D without names of
// their own.
constexpr DWORD pattern_or_page = 0x00FA0089;   // D | P
constexpr DWORD pattern_and_page = 0x00A000C9;  // D & P
constexpr DWORD not_pattern = 0x000F0001;       // ~P

}  // namespace

int pen_mix_of(DrawOperation operation) {
    switch (operation) {
    case DrawOperation::copy: return R2_COPYPEN;
    case DrawOperation::xor_with: return R2_XORPEN;
    case DrawOperation::or_with: return R2_MERGEPEN;
    case DrawOperation::and_with: return R2_MASKPEN;
    case DrawOperation::not_copy: return R2_NOTCOPYPEN;
    }
    return R2_COPYPEN;
}

DWORD pattern_operation_of(DrawOperation operation) {
    switch (operation) {
    case DrawOperation::copy: return PATCOPY;
    case DrawOperation::xor_with: return PATINVERT;
    case DrawOperation::or_with: return pattern_or_page;
    case DrawOperation::and_with: return pattern_and_page;
    case DrawOperation::not_copy: return not_pattern;
    }
    return PATCOPY;
}

COLORREF combined_color(DrawOperation operation, COLORREF page, COLORREF color) {
    switch (operation) {
    case DrawOperation::copy: return color;
    case DrawOperation::xor_with: return (page ^ color) & 0xFFFFFF;
    case DrawOperation::or_with: return (page | color) & 0xFFFFFF;
    case DrawOperation::and_with: return page & color & 0xFFFFFF;
    // Inverting also sets the COLORREF's top byte, so the mask keeps only RGB: color 0x0000FF
    // gives 0xFFFFFF00, which is masked to 0xFFFF00.
    case DrawOperation::not_copy: return ~color & 0xFFFFFF;
    }
    return color;
}
