#include "core/bmp_decode.h"

#include <array>
#include <cstdint>
#include <utility>

#include "core/bmp_run_length.h"
#include "core/byte_order.h"

namespace {

constexpr std::size_t file_header_bytes = 14;
constexpr std::uint32_t core_header_bytes = 12;
constexpr std::uint32_t longest_os2_header = 64;
constexpr std::uint32_t opaque = 0xFF000000u;

// Compression values of the info header.
constexpr std::uint32_t plain_rgb = 0;
constexpr std::uint32_t run_length_8 = 1;
constexpr std::uint32_t run_length_4 = 2;
constexpr std::uint32_t channel_masks = 3;
constexpr std::uint32_t channel_masks_with_alpha = 6;

// One channel of a 16- or 32-bit pixel: a run of contiguous bits, or no
// bits at all (mask 0) for an alpha channel the file does not have.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    int bits = 0;
};

// Fails for an empty mask or one whose bits are not contiguous.
bool make_channel(std::uint32_t mask, Channel& channel) {
    if (mask == 0) return false;
    int shift = 0;
    while (((mask >> shift) & 1u) == 0) ++shift;
    const std::uint64_t run = mask >> shift;
    if ((run & (run + 1)) != 0) return false;
    int bits = 0;
    while ((run >> bits) & 1u) ++bits;
    channel = Channel{mask, shift, bits};
    return true;
}

// The channel's value in `pixel`, scaled to 0..255 and rounded: a channel
// of any width from 1 to 32 bits maps its largest value to 255.
std::uint32_t channel_value(std::uint32_t pixel, const Channel& channel) {
    const std::uint64_t value = (pixel & channel.mask) >> channel.shift;
    if (channel.bits == 8) return static_cast<std::uint32_t>(value);
    const std::uint64_t top = (std::uint64_t{1} << channel.bits) - 1;
    return static_cast<std::uint32_t>((value * 255 + top / 2) / top);
}

// The kinds of header, told apart by their size.
enum class Header { core, os2, info };

// What the headers describe, once checked against each other and the buffer.
struct Layout {
    std::int64_t width = 0;
    std::int64_t height = 0;
    bool top_down = false;
    unsigned bits = 0;
    std::uint32_t compression = plain_rgb;
    std::array<Channel, 4> channels{};  // 16 and 32 bits: red, green, blue, alpha (mask 0: opaque)
    std::array<std::uint32_t, 256> palette{};  // opaque | red << 16 | green << 8 | blue
    std::uint32_t palette_count = 0;
    std::size_t pixel_offset = 0;
    std::uint64_t row_bytes = 0;
};

// 40 and the later info headers; 16 to 64 bytes otherwise are the second
// version's header cut after any of its fields (its fields begin like the
// info header's); 12 the first version's.
ImageError header_kind(std::uint32_t size, Header& kind) {
    if (size == 40 || size == 52 || size == 56 || size == 108 || size == 124) {
        kind = Header::info;
    } else if (size == core_header_bytes) {
        kind = Header::core;
    } else if (size >= 16 && size <= longest_os2_header) {
        kind = Header::os2;
    } else {
        return size < 40 ? ImageError::malformed : ImageError::unsupported;
    }
    return ImageError::none;
}

// The masks at `at`: red, green, blue, then alpha when `with_alpha`.
ImageError read_channel_masks(const unsigned char* at, bool with_alpha, Layout& layout) {
    for (int i = 0; i < 3; ++i)
        if (!make_channel(read_le32(at + 4 * i), layout.channels[i])) return ImageError::malformed;
    const std::uint32_t alpha = with_alpha ? read_le32(at + 12) : 0;
    if (alpha != 0 && !make_channel(alpha, layout.channels[3])) return ImageError::malformed;
    return ImageError::none;
}

// Checks the compression against the depth and the kind of header.
ImageError check_compression(Header kind, unsigned bits, std::uint32_t compression,
                             bool top_down) {
    switch (compression) {
        case plain_rgb: return ImageError::none;
        case run_length_8:
        case run_length_4:
            if (bits != (compression == run_length_8 ? 8u : 4u)) return ImageError::malformed;
            // Runs fill rows from the bottom up only.
            return top_down ? ImageError::malformed : ImageError::none;
        case channel_masks:
        case channel_masks_with_alpha:
            // The second version's 3 is a one-dimensional code for 1 bit.
            if (kind == Header::os2) return ImageError::unsupported;
            return bits == 16 || bits == 32 ? ImageError::none : ImageError::malformed;
        default:
            // Embedded compressed pictures, and the second version's
            // 24-bit runs.
            return ImageError::unsupported;
    }
}

// Reads the colour table: at most 2^bits entries are used, however many
// the header declares, and those must lie before the pixels.
ImageError read_palette(const unsigned char* data, std::size_t size, Header kind,
                        std::size_t table_at, std::uint32_t colors_used, Layout& layout) {
    const std::uint32_t most = 1u << layout.bits;
    const std::size_t entry_bytes = kind == Header::core ? 3 : 4;
    std::uint32_t count = colors_used == 0 || colors_used > most ? most : colors_used;
    if (kind == Header::core) {
        // The first version's header has no count: the table fills the room
        // before the pixels, up to 2^bits entries.
        const std::size_t room = (layout.pixel_offset - table_at) / entry_bytes;
        if (room < count) count = static_cast<std::uint32_t>(room);
        if (count == 0) return ImageError::malformed;
    }
    const std::size_t table_bytes = count * entry_bytes;
    if (layout.pixel_offset - table_at < table_bytes) return ImageError::malformed;
    if (size - table_at < table_bytes) return ImageError::truncated;
    for (std::uint32_t i = 0; i < count; ++i) {
        const unsigned char* entry = data + table_at + i * entry_bytes;
        layout.palette[i] = opaque | entry[0] | (std::uint32_t{entry[1]} << 8) |
                            (std::uint32_t{entry[2]} << 16);
    }
    layout.palette_count = count;
    return ImageError::none;
}

// Checks the headers and fills `layout`; reads nothing outside data[0, size).
ImageError read_layout(const unsigned char* data, std::size_t size, Layout& layout) {
    if (size < 2) return ImageError::truncated;
    if (!has_bmp_signature(data, size)) return ImageError::malformed;
    if (size < file_header_bytes + 4) return ImageError::truncated;
    const std::uint32_t header_size = read_le32(data + file_header_bytes);
    Header kind = Header::info;
    const ImageError sized = header_kind(header_size, kind);
    if (sized != ImageError::none) return sized;
    // Every header size above is small, so this sum cannot overflow.
    if (size < file_header_bytes + header_size) return ImageError::truncated;

    const unsigned char* header = data + file_header_bytes;
    // A field of a cut second-version header that is not there reads as 0.
    auto field32 = [&](std::uint32_t at) { return at + 4 <= header_size ? read_le32(header + at) : 0u; };
    std::int64_t width = 0;
    std::int64_t height = 0;
    unsigned planes = 0;
    std::uint32_t colors_used = 0;
    if (kind == Header::core) {
        width = read_le16(header + 4);
        height = read_le16(header + 6);
        planes = read_le16(header + 8);
        layout.bits = read_le16(header + 10);
    } else {
        width = read_le32_signed(header + 4);
        height = read_le32_signed(header + 8);
        planes = read_le16(header + 12);
        layout.bits = read_le16(header + 14);
        layout.compression = field32(16);
        colors_used = field32(32);
    }
    if (planes != 1) return ImageError::malformed;
    if (height < 0) {
        layout.top_down = true;
        height = -height;  // 64-bit, so the most negative 32-bit height is fine
    }
    const unsigned bits = layout.bits;
    if (bits == 0 || bits == 64) return ImageError::unsupported;
    const bool known_bits = bits == 1 || bits == 2 || bits == 4 || bits == 8 || bits == 16 ||
                            bits == 24 || bits == 32;
    if (!known_bits) return ImageError::malformed;
    if (kind == Header::core && bits != 1 && bits != 4 && bits != 8 && bits != 24)
        return ImageError::malformed;
    const ImageError compression =
        check_compression(kind, bits, layout.compression, layout.top_down);
    if (compression != ImageError::none) return compression;

    std::size_t image_bytes = 0;
    const ImageError dimensions = image_byte_count(width, height, image_bytes);
    if (dimensions != ImageError::none) return dimensions;
    layout.width = width;
    layout.height = height;

    // Channel masks: after a 40-byte header they follow it; the later headers
    // hold them at the same place, inside the header, the alpha mask from 56
    // bytes on.
    std::size_t tables = file_header_bytes + header_size;
    const bool masks = layout.compression == channel_masks ||
                       layout.compression == channel_masks_with_alpha;
    if (masks) {
        const bool alpha_follows = layout.compression == channel_masks_with_alpha;
        if (header_size == 40) {
            tables += alpha_follows ? 16 : 12;
            if (size < tables) return ImageError::truncated;
        }
        // A 52-byte header has no room for the alpha mask.
        const bool alpha_mask = header_size >= 56 || (header_size == 40 && alpha_follows);
        const ImageError read = read_channel_masks(header + 40, alpha_mask, layout);
        if (read != ImageError::none) return read;
    } else if (bits == 16 || bits == 32) {
        // Plain pixels: 5-5-5 or 8-8-8, the top bits unused; the masks that
        // a later header holds do not apply.
        const std::uint32_t plain_masks[2][3] = {{0x7C00, 0x03E0, 0x001F},
                                                 {0xFF0000, 0x00FF00, 0x0000FF}};
        for (int i = 0; i < 3; ++i) make_channel(plain_masks[bits == 16 ? 0 : 1][i], layout.channels[i]);
    }

    const std::uint32_t pixel_offset = read_le32(data + 10);
    if (pixel_offset < tables) return ImageError::malformed;
    if (pixel_offset > size) return ImageError::truncated;
    layout.pixel_offset = pixel_offset;
    if (bits <= 8) {
        const ImageError palette = read_palette(data, size, kind, tables, colors_used, layout);
        if (palette != ImageError::none) return palette;
    }
    if (layout.compression == run_length_4 || layout.compression == run_length_8) return ImageError::none;

    // Rows are padded to whole 4-byte words.
    layout.row_bytes = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
    const std::uint64_t pixel_bytes = layout.row_bytes * static_cast<std::uint64_t>(height);
    if (size - pixel_offset < pixel_bytes) return ImageError::truncated;
    return ImageError::none;
}

// Decodes one row of `layout.width` pixels; fails on a colour-table index
// beyond the table.
bool decode_row(const Layout& layout, const unsigned char* from, unsigned char* to) {
    const std::int64_t width = layout.width;
    switch (layout.bits) {
        case 1:
        case 2:
        case 4:
        case 8: {
            const unsigned bits = layout.bits;
            const unsigned per_byte = 8 / bits;
            const unsigned value_mask = (1u << bits) - 1;
            for (std::int64_t x = 0; x < width; ++x) {
                const unsigned byte = from[x / per_byte];
                // The leftmost pixel sits in the byte's highest bits.
                const unsigned shift = 8 - bits * (static_cast<unsigned>(x % per_byte) + 1);
                const unsigned index = (byte >> shift) & value_mask;
                if (index >= layout.palette_count) return false;
                store_pixel(to + x * 4, layout.palette[index]);
            }
            return true;
        }
        case 24:
            for (std::int64_t x = 0; x < width; ++x) {
                const unsigned char* p = from + x * 3;
                store_pixel(to + x * 4, opaque | p[0] | (std::uint32_t{p[1]} << 8) |
                                            (std::uint32_t{p[2]} << 16));
            }
            return true;
        default: {
            const unsigned bytes = layout.bits / 8;
            const Channel& alpha = layout.channels[3];
            for (std::int64_t x = 0; x < width; ++x) {
                const unsigned char* p = from + x * bytes;
                const std::uint32_t pixel = bytes == 2 ? read_le16(p) : read_le32(p);
                const std::uint32_t a = alpha.mask ? channel_value(pixel, alpha) : 0xFF;
                store_pixel(to + x * 4, a << 24 | channel_value(pixel, layout.channels[0]) << 16 |
                                            channel_value(pixel, layout.channels[1]) << 8 |
                                            channel_value(pixel, layout.channels[2]));
            }
            return true;
        }
    }
}

}  // namespace

bool has_bmp_signature(const unsigned char* data, std::size_t size) {
    return size >= 2 && data[0] == 'B' && data[1] == 'M';
}

ImageError decode_bmp(const unsigned char* data, std::size_t size, PixelImage& out) {
    out = PixelImage{};
    Layout layout;
    const ImageError read = read_layout(data, size, layout);
    if (read != ImageError::none) return read;
    PixelImage image;
    const ImageError allocated = allocate_pixels(image, layout.width, layout.height);
    if (allocated != ImageError::none) return allocated;
    if (layout.compression == run_length_4 || layout.compression == run_length_8) {
        const ImageError runs = decode_bmp_run_length(
            data + layout.pixel_offset, size - layout.pixel_offset, layout.bits,
            layout.palette.data(), layout.palette_count, image);
        if (runs != ImageError::none) return runs;
        out = std::move(image);
        return ImageError::none;
    }
    const std::size_t out_row_bytes = static_cast<std::size_t>(layout.width) * 4;
    for (std::int64_t row = 0; row < layout.height; ++row) {
        const std::int64_t y = layout.top_down ? row : layout.height - 1 - row;
        const unsigned char* from =
            data + layout.pixel_offset + static_cast<std::size_t>(row * layout.row_bytes);
        if (!decode_row(layout, from, &image.pixels[static_cast<std::size_t>(y) * out_row_bytes]))
            return ImageError::malformed;
    }
    out = std::move(image);
    return ImageError::none;
}
