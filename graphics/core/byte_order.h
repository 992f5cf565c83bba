// Reading and writing little- and big-endian integers in bytes whose bounds
// the caller has already checked.
#ifndef GRAPHICS_CORE_BYTE_ORDER_H
#define GRAPHICS_CORE_BYTE_ORDER_H

#include <cstdint>

inline std::uint16_t read_le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

inline std::uint32_t read_le32(const unsigned char* p) {
    return p[0] | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
           (std::uint32_t{p[3]} << 24);
}

inline std::int32_t read_le32_signed(const unsigned char* p) {
    const std::uint32_t u = read_le32(p);
    // Two's complement without relying on how a conversion of a large
    // unsigned value to a signed type behaves.
    return u <= 0x7FFFFFFFu ? static_cast<std::int32_t>(u)
                            : -static_cast<std::int32_t>(~u) - 1;
}

inline std::uint32_t read_be32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) |
           (std::uint32_t{p[2]} << 8) | p[3];
}

inline void write_le16(unsigned char* p, std::uint32_t value) {
    p[0] = static_cast<unsigned char>(value & 0xFF);
    p[1] = static_cast<unsigned char>((value >> 8) & 0xFF);
}

inline void write_le32(unsigned char* p, std::uint32_t value) {
    write_le16(p, value & 0xFFFF);
    write_le16(p + 2, value >> 16);
}

#endif
