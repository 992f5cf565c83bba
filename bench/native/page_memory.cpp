// page_memory_bench: the core's work on page memory, on the memory backend,
// side by side in one run with the plain memory operations that do the same
// bytes' work:
//   - clear_page of a 1920 x 1080 page against memset of its bytes;
//   - put_image copy of a 64 x 64 block against memcpy of its 64 rows;
//   - get_image of a 64 x 64 block (allocation, copy, free) against
//     operator new, memcpy of the rows and delete;
//   - put_pixel against a store through a pointer into a page-sized buffer.
// Medians of 31 runs. Usage: page_memory_bench
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "graphics.h"

namespace {

double now_us() {
    return std::chrono::duration<double, std::micro>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

// Microseconds per call of `work(i)`, the median of 31 runs of `count` calls.
double time_per_call(int count, const std::function<void(int)>& work) {
    std::vector<double> runs;
    for (int run = 0; run < 31; ++run) {
        const double start = now_us();
        for (int i = 0; i < count; ++i) work(i);
        runs.push_back((now_us() - start) / count);
    }
    return median(runs);
}

volatile std::uint32_t sink;

void compare(const char* what, int count, const std::function<void(int)>& library,
             const std::function<void(int)>& raw) {
    const double ours = time_per_call(count, library);
    const double theirs = time_per_call(count, raw);
    std::printf("| %s | %.3f | %.3f | %.2f |\n", what, ours, theirs, ours / theirs);
}

}  // namespace

int main() {
    const int width = 1920, height = 1080;
    if (open_window(width, height, "bench", 0, 0, false, false) < 0) return 1;
    set_auto_refresh(false);
    std::vector<std::uint32_t> page(static_cast<std::size_t>(width) * height);
    std::vector<std::uint32_t> block(64 * 64, 0x123456);
    std::printf("| operation (memory backend) | library us | raw us | ratio |\n|---|---|---|---|\n");

    compare("clear_page 1920 x 1080 / memset", 20, [](int) { clear_page(); },
            [&](int i) {
                std::memset(page.data(), i & 0xFF, page.size() * 4);
                sink = page[static_cast<std::size_t>(i) % page.size()];
            });

    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) put_pixel(x, y, 0x123456 + x);
    graphics_image* sprite = get_image(0, 0, 63, 63);
    compare("put_image copy 64 x 64 / memcpy of its rows", 2000,
            [sprite](int i) { put_image(100 + (i & 63), 200, sprite, IMAGE_COPY); },
            [&](int i) {
                for (int y = 0; y < 64; ++y)
                    std::memcpy(&page[static_cast<std::size_t>(200 + y) * width + 100 + (i & 63)],
                                &block[static_cast<std::size_t>(y) * 64], 64 * 4);
                sink = page[200 * width + 100];
            });
    free_image(sprite);

    compare("get_image + free_image 64 x 64 / new, memcpy, delete", 2000,
            [](int i) { free_image(get_image(i & 63, 0, (i & 63) + 63, 63)); },
            [&](int i) {
                auto* copy = new std::uint32_t[64 * 64];
                for (int y = 0; y < 64; ++y)
                    std::memcpy(&copy[y * 64], &page[static_cast<std::size_t>(y) * width + (i & 63)],
                                64 * 4);
                sink = copy[i & 63];
                delete[] copy;
            });

    compare("put_pixel / a store", 200000,
            [](int i) { put_pixel(i & 1023, (i >> 10) & 511, i & 0xFFFFFF); },
            [&](int i) {
                page[static_cast<std::size_t>((i >> 10) & 511) * width + (i & 1023)] =
                    static_cast<std::uint32_t>(i);
                sink = page[static_cast<std::size_t>(i & 1023)];
            });
    close_window(-2);
    return 0;
}
