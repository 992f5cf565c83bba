// The 8 x 8 cells of the hatched fill styles, by hatch kind (FillHatch):
// top row first, most significant bit leftmost; 1-bits are the hatch lines
// (drawn in the fill colour), 0-bits the gaps (the background colour). Cells
// are laid from the page's top-left pixel.
#ifndef GRAPHICS_CORE_FILL_HATCHES_H
#define GRAPHICS_CORE_FILL_HATCHES_H

extern const unsigned char fill_hatch_cells[6][8];

#endif
