/*
 * Finds the area a flood fill covers as row spans, reading the pixels without changing them. Each
 * popped seed grows sideways into the whole fillable run on its row. That run is marked in a
 * byte-per-pixel map and recorded, and each separate fillable run touching it in the rows above
 * and below gets one new seed. The marks keep any pixel from joining two spans. If memory runs
 * out, the result is false with no spans.
 */
#include "core/flood_fill.h"

#include <algorithm>
#include <new>

bool flood_fill_spans(const std::uint32_t* pixels, int width, int height, int stride,
                      const Box& limit,
                      int x, int y, std::uint32_t border, std::vector<FillSpan>& spans) {
    spans.clear();
    // The limit is cut to the pixel array, so a limit larger than the page is fine: a left of -5
    // becomes 0.
    const int left = (std::max)(limit.left, 0), top = (std::max)(limit.top, 0);
    const int right = (std::min)(limit.right, width), bottom = (std::min)(limit.bottom, height);
    // A seed outside the limit is not a failure: it gives true with no spans.
    if (x < left || x >= right || y < top || y >= bottom) return true;
    border &= 0xFFFFFF;
    const auto row_of = [&](int row) {
        // The row offset is formed in size_t so that a large page cannot overflow int.
        return pixels + static_cast<size_t>(row) * static_cast<size_t>(stride);
    };
    if ((row_of(y)[x] & 0xFFFFFF) == border) return true;
    try {
        // The marks are indexed by width, not by stride; a failed allocation here or in either
        // vector lands in the catch below.
        std::vector<unsigned char> done(static_cast<size_t>(width) * height, 0);
        const auto fillable = [&](int px, int py) {
            return !done[static_cast<size_t>(py) * width + px] &&
                   (row_of(py)[px] & 0xFFFFFF) != border;
        };
        struct Seed {
            int x, y;
        };
        std::vector<Seed> stack;
        stack.push_back(Seed{x, y});
        while (!stack.empty()) {
            const Seed seed = stack.back();
            stack.pop_back();
            // A seed can be stale, because it was pushed twice or a later run covered it; it is
            // then skipped.
            if (!fillable(seed.x, seed.y)) continue;
            // The whole run through the seed: the run is filled at once, so a
            // pixel already done means its run is done.
            int run_left = seed.x, run_right = seed.x + 1;
            while (run_left > left && fillable(run_left - 1, seed.y)) --run_left;
            while (run_right < right && fillable(run_right, seed.y)) ++run_right;
            unsigned char* marks = &done[static_cast<size_t>(seed.y) * width];
            std::fill(marks + run_left, marks + run_right, static_cast<unsigned char>(1));
            spans.push_back(FillSpan{seed.y, run_left, run_right});
            // One seed per run of fillable pixels in the rows above and below.
            for (int next_y : {seed.y - 1, seed.y + 1}) {
                if (next_y < top || next_y >= bottom) continue;
                bool in_run = false;
                for (int px = run_left; px < run_right; ++px) {
                    const bool can = fillable(px, next_y);
                    // A seed goes only at the start of each fillable stretch: above a run over
                    // pixels 0..4 that are fillable, fillable, border, fillable, fillable, seeds
                    // go at 0 and 3. The popped seed later extends past this run's ends.
                    if (can && !in_run) stack.push_back(Seed{px, next_y});
                    in_run = can;
                }
            }
        }
    } catch (const std::bad_alloc&) {
        // Nothing partial is returned, and the freed capacity goes back.
        spans.clear();
        spans.shrink_to_fit();
        return false;
    }
    return true;
}
