// The record's drawing state applied to a page.
#ifndef GRAPHICS_BACKENDS_WIN32_DRAWING_OBJECTS_H
#define GRAPHICS_BACKENDS_WIN32_DRAWING_OBJECTS_H

#include <windows.h>

#include "core/window_state.h"

// Thick lines: geometric pens with square end caps and mitred joins (whole
// corners), dashed by a user dash record, or solid with no dashes at all.
constexpr DWORD line_pen_style = PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_SQUARE | PS_JOIN_MITER;
constexpr DWORD thick_solid_pen_style = PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_SQUARE | PS_JOIN_MITER;
// One-pixel lines: a cosmetic pen when solid; when dashed a one-unit
// geometric pen with flat caps, whose dash lengths are logical units (the
// pixels here) and not stretched by the caps, dashed by the pixel dashes'
// runs. (A cosmetic pen's dash lengths are in the device's own style units,
// which need not be pixels.) A pattern that lights nothing draws with the
// null pen.
constexpr DWORD thin_solid_pen_style = PS_COSMETIC | PS_SOLID;
constexpr DWORD thin_dashed_pen_style = PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT | PS_JOIN_MITER;

// Makes the brush of style 0..11 in `color` (style 0: in `background`);
// null when it cannot be made.
HBRUSH make_fill_brush(int style, COLORREF color, COLORREF background);

// Brings `page` up to the record's drawing state: whatever kind of state has
// changed since the page last had it applied is applied now, making the
// shared pen, brush or font first when its state is newer than it. Returns
// the page's DC, or null once the pages are gone. The caller holds the page
// lock.
HDC bring_page_up_to_date(WindowState& state, int page);

// The DC in which text is measured with the record's text style, once the
// shared font is brought up to date: the kept font's measuring DC, or `page`
// itself, brought up to date, when the font has none (docs/design.md,
// "Measuring text"). Null once the pages are gone. The caller holds the page
// lock.
HDC text_measuring_dc(WindowState& state, int page);

// Puts the pages' own stock objects back and deletes every object made from
// the drawing state, with the kept fonts' measuring DCs. The caller holds
// the page lock; the pages are about to be deleted.
void release_drawing_objects(WindowState& state);

#endif
