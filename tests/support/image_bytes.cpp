/*
 * Lays out BMP and PNG test files byte by byte. Little- and big-endian writers fill fields in
 * place, so the buffer must already reach the field written. make_bmp sizes the whole file first,
 * then writes the header, palette, padded rows and codes. make_png chains the signature and
 * chunks, each checksummed by png_crc, with the image data wrapped by zlib_stored.
 */
#include "support/image_bytes.h"

#include "core/pixel_image.h"

namespace test {

void put_le16(Bytes& bytes, std::size_t at, std::uint32_t value) {
    bytes[at] = static_cast<unsigned char>(value & 0xFF);
    bytes[at + 1] = static_cast<unsigned char>((value >> 8) & 0xFF);
}

void put_le32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    // The low half goes at `at` and the high half two bytes on, so 0x11223344 is written as 44 33
    // 22 11.
    put_le16(bytes, at, value & 0xFFFF);
    put_le16(bytes, at + 2, value >> 16);
}

void put_be32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<unsigned char>((value >> (24 - 8 * i)) & 0xFF);
}

Bytes make_bmp(const BmpFields& f) {
    // A 12-byte core header keeps width and height in 16 bits and palette entries in 3 bytes.
    // Masks get their own room only after a 40-byte header; longer headers hold them inside.
    const bool core = f.header_size == 12;
    const std::size_t masks_after = f.header_size == 40 ? 4 * f.masks.size() : 0;
    const std::size_t entry = core ? 3 : 4;
    const std::size_t offset = 14 + f.header_size + masks_after + f.palette.size() * entry;
    // Rows pad to a multiple of 4 bytes: 3 pixels of 24 bits give (72 + 31) / 32 x 4 = 12 bytes,
    // and 5 pixels of 1 bit give 4.
    const std::size_t row_bytes = (static_cast<std::size_t>(f.width < 0 ? -f.width : f.width) * f.bits + 31) / 32 * 4;
    Bytes b(offset + row_bytes * f.rows.size() + f.codes.size(), 0);
    b[0] = 'B';
    b[1] = 'M';
    put_le32(b, 2, static_cast<std::uint32_t>(b.size()));
    put_le32(b, bmp_pixel_offset_at, static_cast<std::uint32_t>(offset));
    put_le32(b, bmp_header_size_at, f.header_size);
    if (core) {
        put_le16(b, 18, static_cast<std::uint32_t>(f.width));
        put_le16(b, 20, static_cast<std::uint32_t>(f.height));
        put_le16(b, 22, 1);
        put_le16(b, 24, f.bits);
    } else {
        put_le32(b, bmp_width_at, static_cast<std::uint32_t>(f.width));
        put_le32(b, bmp_height_at, static_cast<std::uint32_t>(f.height));
        put_le16(b, bmp_planes_at, 1);
        put_le16(b, bmp_bits_at, f.bits);
        // A shorter header (the second OS/2 version's, cut) has no room for
        // the later fields.
        if (f.header_size >= 20) put_le32(b, bmp_compression_at, f.compression);
        if (f.header_size >= 36) put_le32(b, bmp_colors_used_at, f.colors_used);
        // Masks start at 54, which is straight after a 40-byte header or 40 bytes into a longer
        // one.
        for (std::size_t i = 0; i < f.masks.size(); ++i) put_le32(b, 54 + 4 * i, f.masks[i]);
    }
    std::size_t at = 14 + f.header_size + masks_after;
    for (std::uint32_t color : f.palette) {
        // Colours come as 0x00BBGGRR and are stored blue, green, red, leaving the fourth byte of a
        // 4-byte entry zero.
        b[at] = static_cast<unsigned char>((color >> 16) & 0xFF);  // blue
        b[at + 1] = static_cast<unsigned char>((color >> 8) & 0xFF);
        b[at + 2] = static_cast<unsigned char>(color & 0xFF);       // red
        at += entry;
    }
    for (const Bytes& row : f.rows) {
        // Longer rows are cut to the padded width and shorter ones stay zero-filled; the file
        // holds as many rows as are listed, whatever the height.
        for (std::size_t i = 0; i < row.size() && i < row_bytes; ++i) b[at + i] = row[i];
        at += row_bytes;
    }
    for (std::size_t i = 0; i < f.codes.size(); ++i) b[at + i] = f.codes[i];
    return b;
}

std::uint32_t png_crc(const unsigned char* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // 0u - (crc & 1) is all ones when the low bit is set and zero otherwise, so the constant
        // is XORed in only then, one bit at a time.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

Bytes png_chunk(const std::string& type, const Bytes& data) {
    Bytes chunk(12 + data.size(), 0);
    put_be32(chunk, 0, static_cast<std::uint32_t>(data.size()));
    for (int i = 0; i < 4; ++i) chunk[4 + i] = static_cast<unsigned char>(type[i]);
    for (std::size_t i = 0; i < data.size(); ++i) chunk[8 + i] = data[i];
    // The checksum covers the type and the data but not the length; `type` needs at least four
    // characters.
    put_be32(chunk, 8 + data.size(), png_crc(&chunk[4], 4 + data.size()));
    return chunk;
}

Bytes png_header_data(std::uint32_t width, std::uint32_t height, unsigned depth,
                      unsigned color_type, unsigned interlace) {
    Bytes data(13, 0);
    put_be32(data, 0, width);
    put_be32(data, 4, height);
    data[8] = static_cast<unsigned char>(depth);
    data[9] = static_cast<unsigned char>(color_type);
    // Compression and filter method stay 0.
    data[12] = static_cast<unsigned char>(interlace);
    return data;
}

Bytes zlib_stored(const Bytes& raw) {
    Bytes z = {0x78, 0x01};
    std::size_t at = 0;
    do {
        // A stored block holds at most 65535 bytes, so 70000 bytes make one block of 65535 and a
        // final one of 4465; empty input still gets one final empty block.
        const std::size_t n = raw.size() - at < 65535 ? raw.size() - at : 65535;
        const bool last = at + n == raw.size();
        // Each block starts with a byte whose bit 0 marks the last block and whose type bits are
        // zero, followed by the length and its complement, little-endian.
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<unsigned char>(n & 0xFF));
        z.push_back(static_cast<unsigned char>(n >> 8));
        z.push_back(static_cast<unsigned char>(~n & 0xFF));
        z.push_back(static_cast<unsigned char>((~n >> 8) & 0xFF));
        z.insert(z.end(), raw.begin() + at, raw.begin() + at + n);
        at += n;
    } while (at < raw.size());
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        // The Adler-32 of the raw bytes ends the stream, big-endian, as zlib requires.
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    const std::size_t end = z.size();
    z.resize(end + 4);
    put_be32(z, end, (b << 16) | a);
    return z;
}

Bytes make_png(std::uint32_t width, std::uint32_t height, unsigned depth, unsigned color_type,
               const Bytes& scanlines, const std::vector<Bytes>& before_data) {
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    auto append = [&png](const Bytes& chunk) { png.insert(png.end(), chunk.begin(), chunk.end()); };
    append(png_chunk("IHDR", png_header_data(width, height, depth, color_type)));
    for (const Bytes& chunk : before_data) append(chunk);
    append(png_chunk("IDAT", zlib_stored(scanlines)));
    append(png_chunk("IEND", {}));
    return png;
}

void fix_png_crc(Bytes& png, std::size_t at) {
    if (png.size() < at + 12) return;
    const std::uint32_t length = (std::uint32_t{png[at]} << 24) | (std::uint32_t{png[at + 1]} << 16) |
                                 (std::uint32_t{png[at + 2]} << 8) | png[at + 3];
    // The length is read big-endian. A chunk whose data would run past the file is left alone; the
    // subtraction cannot wrap, because the first test ensured 12 bytes.
    if (png.size() - at - 12 < length) return;
    put_be32(png, at + 8 + length, png_crc(&png[at + 4], 4 + length));
}

std::vector<std::uint32_t> colors_of(const PixelImage& image) {
    std::vector<std::uint32_t> colors;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) colors.push_back(pixel_color(image, x, y));
    return colors;
}

std::vector<unsigned> alphas_of(const PixelImage& image) {
    std::vector<unsigned> alphas;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) alphas.push_back(pixel_alpha(image, x, y));
    return alphas;
}

}  // namespace test
