// The fonts this backend asks GDI for: a font request of the core turned
// into the arguments of CreateFontA, with the face name of each numbered
// font.
#ifndef GRAPHICS_BACKENDS_WIN32_GDI_FONTS_H
#define GRAPHICS_BACKENDS_WIN32_GDI_FONTS_H

#include <windows.h>

#include "core/fonts.h"

// Everything CreateFontA is given for a font request, but for the quality
// (crisp or smooth text, core/text_smoothing.h) and the fixed defaults:
// no italics, underline or strike-out, the default character set and
// precisions.
struct GdiFont {
    int height;
    int width;
    int escapement;   // tenths of a degree
    int orientation;  // tenths of a degree
    int weight;       // FW_NORMAL or FW_BOLD
    BYTE pitch_and_family;
    const char* face_name;
};
GdiFont gdi_font_for(const FontRequest& request);

// Whether two fonts would be made alike.
bool same_gdi_font(const GdiFont& a, const GdiFont& b);

#endif
