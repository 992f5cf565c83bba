// The page rectangle that saving and printing copy.
#ifndef GRAPHICS_CORE_PAGE_AREA_H
#define GRAPHICS_CORE_PAGE_AREA_H

// A rectangle of page pixels: top-left corner and size.
struct PageArea {
    int left;
    int top;
    int cx;
    int cy;
};

// The area of a width x height page that the corners (left, top) and
// (right, bottom), both included, name once each is clamped into the page.
// Corners given in either order name the same area.
PageArea clamp_to_page(int width, int height, int left, int top, int right, int bottom);

#endif
