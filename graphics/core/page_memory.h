// A page as memory: 32-bit pixels, rows top to bottom.
#ifndef GRAPHICS_CORE_PAGE_MEMORY_H
#define GRAPHICS_CORE_PAGE_MEMORY_H

#include <cstdint>

// Rows of `width` pixels 0x00RRGGBB (the unused byte is not read), `stride`
// pixels apart, top row first. Null pixels: no page (gone, or not held).
struct PageMemory {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
};

// How long every page user but a backend's painter waits for the page lock.
constexpr int page_wait_limit_ms = 5000;

#endif
