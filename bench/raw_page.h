// The bitmap of a raw GDI page in the benchmarks: the format of the library's
// pages, a 32-bit top-down DIB section, so that both sides draw into the same
// kind of memory.
#ifndef BENCH_RAW_PAGE_H
#define BENCH_RAW_PAGE_H

#include <windows.h>

#include <cstdint>

inline HBITMAP make_raw_page_bitmap(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
}

// A raw page selected into a memory DC of its own, with its pixels (rows top
// to bottom); both are deleted with it.
struct RawPageDc {
    HBITMAP bitmap;
    HDC dc;
    std::uint32_t* pixels = nullptr;

    RawPageDc(int width, int height)
        : bitmap(make_raw_page_bitmap(width, height)), dc(CreateCompatibleDC(nullptr)) {
        SelectObject(dc, bitmap);
        DIBSECTION section{};
        GetObject(bitmap, sizeof section, &section);
        pixels = static_cast<std::uint32_t*>(section.dsBm.bmBits);
    }
    ~RawPageDc() {
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
    RawPageDc(const RawPageDc&) = delete;
    RawPageDc& operator=(const RawPageDc&) = delete;
};

#endif
