#include "core/bmp_run_length.h"

namespace {

// Where the next pixel goes: x along the row, y counted from the bottom.
struct Cursor {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

class RunWriter {
public:
    RunWriter(const std::uint32_t* palette, std::uint32_t palette_count, PixelImage& image)
        : palette_(palette), palette_count_(palette_count), image_(image) {}

    // Paints `count` pixels from the cursor on; index(i) is the i-th one's
    // colour-table index. False when they leave the row or an index is
    // beyond the table.
    template <typename Index>
    bool paint(Cursor& at, std::int64_t count, Index index) {
        if (at.y >= image_.height || count > image_.width - at.x) return false;
        const std::size_t row = static_cast<std::size_t>(image_.height - 1 - at.y);
        unsigned char* to =
            &image_.pixels[(row * static_cast<std::size_t>(image_.width) +
                            static_cast<std::size_t>(at.x)) * 4];
        for (std::int64_t i = 0; i < count; ++i, to += 4) {
            const unsigned value = index(i);
            if (value >= palette_count_) return false;
            store_pixel(to, palette_[value]);
        }
        at.x += count;
        return true;
    }

private:
    const std::uint32_t* palette_;
    std::uint32_t palette_count_;
    PixelImage& image_;
};

}  // namespace

ImageError decode_bmp_run_length(const unsigned char* data, std::size_t size, unsigned bits,
                                 const std::uint32_t* palette, std::uint32_t palette_count,
                                 PixelImage& image) {
    RunWriter writer(palette, palette_count, image);
    const std::int64_t width = image.width;
    const std::int64_t height = image.height;
    Cursor at;
    std::size_t i = 0;
    for (;;) {
        if (size - i < 2) return ImageError::truncated;
        const unsigned count = data[i];
        const unsigned value = data[i + 1];
        i += 2;
        if (count > 0) {
            const bool painted =
                bits == 8 ? writer.paint(at, count, [value](std::int64_t) { return value; })
                          : writer.paint(at, count, [value](std::int64_t n) {
                                return n % 2 == 0 ? value >> 4 : value & 0x0F;
                            });
            if (!painted) return ImageError::malformed;
            continue;
        }
        switch (value) {
            case 0:  // end of the row
                at.x = 0;
                ++at.y;
                if (at.y > height) return ImageError::malformed;
                break;
            case 1:  // end of the image
                return ImageError::none;
            case 2: {  // move right and up
                if (size - i < 2) return ImageError::truncated;
                at.x += data[i];
                at.y += data[i + 1];
                i += 2;
                // Landing just past the last row is allowed, as after the
                // last row's end code; drawing there is not.
                if (at.x > width || at.y > height) return ImageError::malformed;
                break;
            }
            default: {  // `value` literal pixels
                const std::size_t bytes = bits == 8 ? value : (value + 1) / 2;
                const std::size_t padded = (bytes + 1) & ~std::size_t{1};
                if (size - i < padded) return ImageError::truncated;
                const unsigned char* literal = data + i;
                const bool painted =
                    bits == 8 ? writer.paint(at, value, [literal](std::int64_t n) { return literal[n]; })
                              : writer.paint(at, value, [literal](std::int64_t n) {
                                    const unsigned byte = literal[n / 2];
                                    return n % 2 == 0 ? byte >> 4 : byte & 0x0F;
                                });
                if (!painted) return ImageError::malformed;
                i += padded;
                break;
            }
        }
    }
}
