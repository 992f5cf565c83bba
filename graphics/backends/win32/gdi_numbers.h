// The core's own numbering turned into GDI's: text alignment, hatch kinds and
// colours. The core never sees GDI's values; only this backend maps them.
#ifndef GRAPHICS_BACKENDS_WIN32_GDI_NUMBERS_H
#define GRAPHICS_BACKENDS_WIN32_GDI_NUMBERS_H

#include <windows.h>

#include "core/fill_style.h"
#include "core/text.h"
#include "core/window_state.h"

// The SetTextAlign flags of an alignment.
UINT gdi_text_align(TextAlign align);

// The CreateHatchBrush style of a hatch kind.
int gdi_hatch_style(FillHatch hatch);

// A colour of the core (Rgb, 0x00BBGGRR) as GDI takes it. The layouts agree;
// the conversion is spelt out so that neither depends on the other.
inline COLORREF colorref_of(Rgb color) {
    return RGB(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

#endif
