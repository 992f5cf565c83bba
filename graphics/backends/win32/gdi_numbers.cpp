/*
 * Maps the core's text alignment and hatch kinds to GDI's SetTextAlign flags and CreateHatchBrush
 * styles.
 */
#include "backends/win32/gdi_numbers.h"

UINT gdi_text_align(TextAlign align) {
    // One horizontal and one vertical flag are ORed together; for example, center and baseline
    // give TA_CENTER | TA_BASELINE.
    UINT flags = 0;
    switch (align.horizontal) {
    case HorizontalAlign::left: flags |= TA_LEFT; break;
    case HorizontalAlign::center: flags |= TA_CENTER; break;
    case HorizontalAlign::right: flags |= TA_RIGHT; break;
    }
    switch (align.vertical) {
    case VerticalAlign::top: flags |= TA_TOP; break;
    case VerticalAlign::baseline: flags |= TA_BASELINE; break;
    case VerticalAlign::bottom: flags |= TA_BOTTOM; break;
    }
    return flags;
}

int gdi_hatch_style(FillHatch hatch) {
    switch (hatch) {
    case hatch_horizontal: return HS_HORIZONTAL;
    case hatch_vertical: return HS_VERTICAL;
    case hatch_forward_diagonal: return HS_FDIAGONAL;
    case hatch_backward_diagonal: return HS_BDIAGONAL;
    case hatch_cross: return HS_CROSS;
    case hatch_diagonal_cross: return HS_DIAGCROSS;
    }
    // A value outside the listed hatch kinds falls back to HS_HORIZONTAL.
    return HS_HORIZONTAL;
}
