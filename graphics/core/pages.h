// Pages: which page is drawn on and which is shown, and the areas that the
// clearing calls fill. Pure arithmetic here; the public calls are in
// core/pages.cpp.
#ifndef GRAPHICS_CORE_PAGES_H
#define GRAPHICS_CORE_PAGES_H

#include "core/window_state.h"

// True for a page number the window has: 0..page_count-1.
bool is_page_number(int page);

// The part of the rectangle with corners (left, top) and (right, bottom), in
// any order, right and bottom exclusive, that lies on a width x height page;
// empty (right <= left or bottom <= top) when none does.
Box area_on_page(int left, int top, int right, int bottom, int width, int height);

#endif
