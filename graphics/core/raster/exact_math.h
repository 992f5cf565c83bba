// Exact integer arithmetic for any page coordinates: products that do not fit
// 64 bits are reduced as they are formed.
#ifndef GRAPHICS_CORE_RASTER_EXACT_MATH_H
#define GRAPHICS_CORE_RASTER_EXACT_MATH_H

#include <cstdint>

namespace raster {

// quotient and remainder of a * b / c, for a <= c, b <= c and 0 < c < 2^62.
inline void mul_div(std::uint64_t a, std::uint64_t b, std::uint64_t c, std::uint64_t& quotient,
                    std::uint64_t& remainder) {
    std::uint64_t q = 0, r = 0;
    for (int bit = 63; bit >= 0; --bit) {
        q <<= 1;
        r <<= 1;
        if (r >= c) {
            r -= c;
            ++q;
        }
        if ((a >> bit) & 1u) {
            r += b;
            if (r >= c) {
                r -= c;
                ++q;
            }
        }
    }
    quotient = q;
    remainder = r;
}

}  // namespace raster

#endif
