#include "core/bmp_decode.h"

#include <array>
#include <cstdint>
#include <utility>

#include "core/byte_order.h"

namespace {

constexpr std::size_t file_header_bytes = 14;
constexpr std::uint32_t core_header_bytes = 12;

// Compression values of the info header.
constexpr std::uint32_t plain_rgb = 0;
constexpr std::uint32_t run_length_8 = 1;
constexpr std::uint32_t run_length_4 = 2;
constexpr std::uint32_t channel_masks = 3;

// One colour channel of a 16- or 32-bit pixel: a run of contiguous bits.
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

// The channel's value in `pixel`, scaled to 0..255.
unsigned char channel_value(std::uint32_t pixel, const Channel& channel) {
    const std::uint32_t value = (pixel & channel.mask) >> channel.shift;
    if (channel.bits >= 8) return static_cast<unsigned char>(value >> (channel.bits - 8));
    const std::uint32_t top = (1u << channel.bits) - 1;
    return static_cast<unsigned char>((value * 255 + top / 2) / top);
}

// What the headers describe, once checked against each other and the buffer.
struct Layout {
    std::int64_t width = 0;
    std::int64_t height = 0;
    bool top_down = false;
    unsigned bits = 0;
    bool masked = false;                 // 16 or 32 bits through `channels`
    std::array<Channel, 3> channels{};   // red, green, blue
    std::array<std::uint32_t, 256> palette{};  // blue | green << 8 | red << 16
    std::uint32_t palette_count = 0;
    std::size_t pixel_offset = 0;
    std::uint64_t row_bytes = 0;
};

bool is_info_header_size(std::uint32_t size) {
    return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

ImageError read_channel_masks(const unsigned char* at, Layout& layout) {
    for (int i = 0; i < 3; ++i)
        if (!make_channel(read_le32(at + 4 * i), layout.channels[i])) return ImageError::malformed;
    return ImageError::none;
}

// Checks the headers and fills `layout`; reads nothing outside data[0, size).
ImageError read_layout(const unsigned char* data, std::size_t size, Layout& layout) {
    if (size < 2) return ImageError::truncated;
    if (!has_bmp_signature(data, size)) return ImageError::malformed;
    if (size < file_header_bytes + 4) return ImageError::truncated;
    const std::uint32_t header_size = read_le32(data + file_header_bytes);
    const bool core = header_size == core_header_bytes;
    if (!core && !is_info_header_size(header_size))
        return header_size < 40 ? ImageError::malformed : ImageError::unsupported;
    // Every header size above is small, so this sum cannot overflow.
    if (size < file_header_bytes + header_size) return ImageError::truncated;

    const unsigned char* header = data + file_header_bytes;
    std::int64_t width = 0;
    std::int64_t height = 0;
    unsigned planes = 0;
    std::uint32_t compression = plain_rgb;
    std::uint32_t colors_used = 0;
    if (core) {
        width = read_le16(header + 4);
        height = read_le16(header + 6);
        planes = read_le16(header + 8);
        layout.bits = read_le16(header + 10);
    } else {
        width = read_le32_signed(header + 4);
        height = read_le32_signed(header + 8);
        planes = read_le16(header + 12);
        layout.bits = read_le16(header + 14);
        compression = read_le32(header + 16);
        colors_used = read_le32(header + 32);
    }
    if (planes != 1) return ImageError::malformed;
    if (height < 0) {
        layout.top_down = true;
        height = -height;  // 64-bit, so the most negative 32-bit height is fine
    }
    const unsigned bits = layout.bits;
    const bool known_bits =
        bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    if (bits == 0 || bits == 2) return ImageError::unsupported;
    if (!known_bits) return ImageError::malformed;
    if (core && bits != 1 && bits != 4 && bits != 8 && bits != 24) return ImageError::malformed;
    if (compression == run_length_8 || compression == run_length_4) return ImageError::unsupported;
    if (compression != plain_rgb && compression != channel_masks) return ImageError::unsupported;
    if (compression == channel_masks && bits != 16 && bits != 32) return ImageError::malformed;

    std::size_t image_bytes = 0;
    const ImageError dimensions = image_byte_count(width, height, image_bytes);
    if (dimensions != ImageError::none) return dimensions;
    layout.width = width;
    layout.height = height;

    // Channel masks: after a 40-byte header they follow it; the later headers
    // hold them at the same place, inside the header.
    std::size_t tables = file_header_bytes + header_size;
    if (compression == channel_masks) {
        if (header_size == 40) {
            tables += 12;
            if (size < tables) return ImageError::truncated;
        }
        const ImageError masks = read_channel_masks(header + 40, layout);
        if (masks != ImageError::none) return masks;
        layout.masked = true;
    } else if (bits == 16) {
        layout.channels = {Channel{0x7C00, 10, 5}, Channel{0x03E0, 5, 5}, Channel{0x001F, 0, 5}};
        layout.masked = true;
    }

    const std::uint32_t pixel_offset = read_le32(data + 10);
    if (pixel_offset < tables) return ImageError::malformed;
    if (bits <= 8) {
        const std::uint32_t most = 1u << bits;
        const std::size_t entry_bytes = core ? 3 : 4;
        std::uint32_t count = colors_used == 0 ? most : colors_used;
        if (core) {
            // The core header has no count: the table fills the room before
            // the pixels, up to 2^bits entries.
            const std::size_t room = (pixel_offset - tables) / entry_bytes;
            if (room < count) count = static_cast<std::uint32_t>(room);
            if (count == 0) return ImageError::malformed;
        }
        if (count > most) return ImageError::malformed;
        const std::size_t table_bytes = count * entry_bytes;
        if (pixel_offset - tables < table_bytes) return ImageError::malformed;
        if (size - tables < table_bytes) return ImageError::truncated;
        for (std::uint32_t i = 0; i < count; ++i) {
            const unsigned char* entry = data + tables + i * entry_bytes;
            layout.palette[i] = entry[0] | (std::uint32_t{entry[1]} << 8) |
                                (std::uint32_t{entry[2]} << 16);
        }
        layout.palette_count = count;
    }

    // Rows are padded to whole 4-byte words.
    layout.row_bytes = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
    const std::uint64_t pixel_bytes = layout.row_bytes * static_cast<std::uint64_t>(height);
    if (pixel_offset > size || size - pixel_offset < pixel_bytes) return ImageError::truncated;
    layout.pixel_offset = pixel_offset;
    return ImageError::none;
}

void store(unsigned char* to, std::uint32_t bgr) {
    to[0] = static_cast<unsigned char>(bgr & 0xFF);
    to[1] = static_cast<unsigned char>((bgr >> 8) & 0xFF);
    to[2] = static_cast<unsigned char>((bgr >> 16) & 0xFF);
    to[3] = 0;
}

// Decodes one row of `layout.width` pixels; fails on a colour-table index
// beyond the table.
bool decode_row(const Layout& layout, const unsigned char* from, unsigned char* to) {
    const std::int64_t width = layout.width;
    switch (layout.bits) {
        case 1:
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
                store(to + x * 4, layout.palette[index]);
            }
            return true;
        }
        case 24:
            for (std::int64_t x = 0; x < width; ++x) {
                const unsigned char* p = from + x * 3;
                store(to + x * 4, p[0] | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16));
            }
            return true;
        default: {
            const unsigned bytes = layout.bits / 8;
            for (std::int64_t x = 0; x < width; ++x) {
                const unsigned char* p = from + x * bytes;
                unsigned char* q = to + x * 4;
                if (!layout.masked) {  // 32 bits: blue, green, red, unused
                    store(q, p[0] | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16));
                    continue;
                }
                const std::uint32_t pixel = bytes == 2 ? read_le16(p) : read_le32(p);
                q[0] = channel_value(pixel, layout.channels[2]);
                q[1] = channel_value(pixel, layout.channels[1]);
                q[2] = channel_value(pixel, layout.channels[0]);
                q[3] = 0;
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
