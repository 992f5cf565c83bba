// Rows of decoded PNG samples, in the layouts a decoder hands them out,
// turned into the image's pixels with their alpha: from the samples' own
// alpha, from the colour table's, or from the transparency chunk's key
// colour. 16-bit samples are rounded to 8 bits.
#ifndef GRAPHICS_CORE_PNG_ROWS_H
#define GRAPHICS_CORE_PNG_ROWS_H

#include <cstddef>
#include <cstdint>

#include "core/png_check.h"

// How one row of samples is laid out. Grey and index samples of fewer than
// 8 bits are packed from each byte's highest bits; 16-bit samples are in
// the machine's own byte order, each one a 16-bit word.
enum class SampleRow {
    grey1,
    grey2,
    grey4,
    grey8,
    grey16,
    index1,
    index2,
    index4,
    index8,
    bgr8,    // blue, green, red
    bgra8,   // blue, green, red, alpha
    rgb16,   // red, green, blue
    rgba16,  // red, green, blue, alpha
};

// Bits of one pixel in `layout`.
unsigned sample_row_bits(SampleRow layout);

// What turns the samples into colours: the colour table as 0xAARRGGBB
// words (its alpha as the decoder gave it), and the file's header with its
// transparency chunk.
struct SampleColors {
    const std::uint32_t* palette = nullptr;
    std::uint32_t palette_count = 0;
    const PngHeader* header = nullptr;
};

// Writes `width` pixels of blue, green, red, alpha to `to` from the row at
// `from`. A grey or colour sample equal to the transparency chunk's key
// (compared at the file's own depth) becomes transparent, its colour kept;
// a colour table's entries take their alpha from the transparency chunk
// where it names them. False on an index beyond the table.
bool convert_sample_row(SampleRow layout, const unsigned char* from, std::uint32_t width,
                        const SampleColors& colors, unsigned char* to);

#endif
