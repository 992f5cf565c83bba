/*
 * Converts one decoded row of samples into the image's blue, green, red, alpha bytes.
 * sample_row_bits gives each layout's bits per pixel. convert_sample_row reads grey, indexed,
 * 8-bit colour or 16-bit samples, brings them to 8 bits, and takes alpha from the samples, the
 * palette entries or the PNG transparency chunk. A key colour makes matching pixels transparent,
 * and indexed rows take per-entry alpha from the chunk. An index past the palette fails the row.
 */
#include "core/png_rows.h"

#include <cstring>

namespace {

// A 16-bit sample rounded to 8 bits: the nearest of v x 255 / 65535.
unsigned to8(unsigned v) { return (v * 255 + 32767) / 65535; }

// No byte swap is done, so 16-bit samples must already be in the machine's order; memcpy lets the
// address be unaligned.
unsigned read16(const unsigned char* p) {
    std::uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}

// Writes in the image's byte order: blue, green, red, then alpha.
void put(unsigned char* to, unsigned red, unsigned green, unsigned blue, unsigned alpha) {
    to[0] = static_cast<unsigned char>(blue);
    to[1] = static_cast<unsigned char>(green);
    to[2] = static_cast<unsigned char>(red);
    to[3] = static_cast<unsigned char>(alpha);
}

// The packed sample x of `bits` bits (1, 2, 4 or 8).
unsigned packed(const unsigned char* from, std::uint32_t x, unsigned bits) {
    // The first sample sits in the high bits. Example: bits 2 and x 5 give per_byte 4 and shift 8
    // - 2 x 2 = 4, so bits 5..4 of byte 1.
    const unsigned per_byte = 8 / bits;
    const unsigned shift = 8 - bits * (x % per_byte + 1);
    return (from[x / per_byte] >> shift) & ((1u << bits) - 1);
}

// The key colour of the transparency chunk at a depth of `bits`, when the
// samples at that depth can be compared with it exactly: the file's own
// depth, or a deeper one that the decoder widened the samples to.
struct Key {
    bool present = false;
    unsigned sample[3] = {};
};

Key key_at(const PngHeader* header, unsigned bits) {
    Key key;
    // No header, or no kept transparency chunk, means no key, so nothing turns transparent.
    if (!header || header->transparency_bytes == 0) return key;
    if (header->color_type != 0 && header->color_type != 2) return key;
    const unsigned depth = header->bit_depth;
    // A row shallower than the file's depth has lost bits, so an exact comparison is impossible
    // and no key is used.
    if (depth > bits) return key;
    const unsigned top = (1u << depth) - 1;
    const unsigned wide = (1u << bits) - 1;
    for (unsigned i = 0; i < 3; ++i) {
        // Grey uses key sample 0 for all three, which is why grey rows compare v three times. The
        // & top drops bits beyond the file's depth.
        const unsigned stored = png_key_sample(*header, header->color_type == 0 ? 0 : i) & top;
        // Example: a 4-bit key of 5 compared at 8 bits becomes 5 x (255 / 15) = 85.
        key.sample[i] = stored * (wide / top);  // exact: 2^d - 1 divides 2^b - 1 here
    }
    key.present = true;
    return key;
}

bool matches(const Key& key, unsigned red, unsigned green, unsigned blue) {
    return key.present && red == key.sample[0] && green == key.sample[1] && blue == key.sample[2];
}

}  // namespace

unsigned sample_row_bits(SampleRow layout) {
    switch (layout) {
        case SampleRow::grey1: case SampleRow::index1: return 1;
        case SampleRow::grey2: case SampleRow::index2: return 2;
        case SampleRow::grey4: case SampleRow::index4: return 4;
        case SampleRow::grey8: case SampleRow::index8: return 8;
        case SampleRow::grey16: return 16;
        case SampleRow::bgr8: return 24;
        case SampleRow::bgra8: return 32;
        case SampleRow::rgb16: return 48;
        case SampleRow::rgba16: return 64;
    }
    // Reached only for a value outside the listed layouts.
    return 0;
}

bool convert_sample_row(SampleRow layout, const unsigned char* from, std::uint32_t width,
                        const SampleColors& colors, unsigned char* to) {
    const PngHeader* header = colors.header;
    switch (layout) {
        case SampleRow::grey1:
        case SampleRow::grey2:
        case SampleRow::grey4:
        case SampleRow::grey8: {
            const unsigned bits = sample_row_bits(layout);
            // Spreads samples across 0..255: 1-bit by 255, 2-bit by 85, 4-bit by 17, 8-bit by 1,
            // so 3 at 2 bits becomes 255.
            const unsigned scale = 255 / ((1u << bits) - 1);
            const Key key = key_at(header, bits);
            for (std::uint32_t x = 0; x < width; ++x, to += 4) {
                const unsigned v = packed(from, x, bits);
                const unsigned grey = v * scale;
                // The key is compared with the raw sample at the row's depth, before scaling.
                put(to, grey, grey, grey, matches(key, v, v, v) ? 0 : 255);
            }
            return true;
        }
        case SampleRow::grey16: {
            const Key key = key_at(header, 16);
            for (std::uint32_t x = 0; x < width; ++x, to += 4) {
                const unsigned v = read16(from + 2 * x);
                const unsigned grey = to8(v);
                // The key is matched on the full 16-bit sample, before rounding to 8 bits.
                put(to, grey, grey, grey, matches(key, v, v, v) ? 0 : 255);
            }
            return true;
        }
        case SampleRow::index1:
        case SampleRow::index2:
        case SampleRow::index4:
        case SampleRow::index8: {
            const unsigned bits = sample_row_bits(layout);
            // Only a colour-table PNG's chunk replaces alpha; otherwise the entry's top byte gives
            // it.
            const bool table_alpha = header && header->color_type == 3;
            for (std::uint32_t x = 0; x < width; ++x, to += 4) {
                const unsigned i = packed(from, x, bits);
                // Fails mid-row; the pixels already written stay in `to`.
                if (i >= colors.palette_count) return false;
                const std::uint32_t entry = colors.palette[i];
                unsigned alpha = entry >> 24;
                // Entries past the chunk's length are opaque.
                if (table_alpha) alpha = i < header->transparency_bytes ? header->transparency[i] : 255;
                // Each palette entry is read as 0xAARRGGBB.
                put(to, (entry >> 16) & 0xFF, (entry >> 8) & 0xFF, entry & 0xFF, alpha);
            }
            return true;
        }
        case SampleRow::bgr8:
        case SampleRow::bgra8: {
            const bool has_alpha = layout == SampleRow::bgra8;
            const unsigned step = has_alpha ? 4 : 3;
            const Key key = key_at(header, 8);
            for (std::uint32_t x = 0; x < width; ++x, to += 4, from += step) {
                const unsigned alpha = has_alpha ? from[3] : 255;
                // from[2] is red and from[0] blue, so the key is compared in red, green, blue
                // order, and a match overrides any alpha sample.
                put(to, from[2], from[1], from[0], matches(key, from[2], from[1], from[0]) ? 0 : alpha);
            }
            return true;
        }
        case SampleRow::rgb16:
        case SampleRow::rgba16: {
            const bool has_alpha = layout == SampleRow::rgba16;
            const unsigned step = has_alpha ? 8 : 6;
            const Key key = key_at(header, 16);
            for (std::uint32_t x = 0; x < width; ++x, to += 4, from += step) {
                const unsigned r = read16(from), g = read16(from + 2), b = read16(from + 4);
                const unsigned alpha = has_alpha ? to8(read16(from + 6)) : 255;
                // Colour and the key test use the full 16-bit samples; alpha is rounded to 8 bits
                // like the colour.
                put(to, to8(r), to8(g), to8(b), matches(key, r, g, b) ? 0 : alpha);
            }
            return true;
        }
    }
    // Reached only for a layout outside the switch, and it fails the row.
    return false;
}
