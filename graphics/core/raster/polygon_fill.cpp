#include "core/raster/polygon_fill.h"

#include <algorithm>
#include <cmath>

#include "core/raster/scratch.h"

namespace raster {

namespace {

// An edge going down: it crosses the rows from ceil(top) to ceil(bottom) - 1.
struct Edge {
    double top_x, top, bottom;
    double slope;  // x per row
};

// Doubles far outside the page are held to a range where rows are counted
// safely; the clip is far inside it.
constexpr double far_row = 1e15;

}  // namespace

void fill_polygon(const Target& target, const Paint& paint, const PointF* points,
                  std::size_t count) {
    if (count < 3 || target.clip.empty()) return;
    const Rect& clip = target.clip;
    Scratch<Edge> edge_memory(count);
    Edge* const edges = edge_memory.data();
    std::size_t edge_count = 0;
    for (std::size_t i = 0; i < count; ++i) {
        PointF a = points[i], b = points[(i + 1) % count];
        if (a.y == b.y) continue;
        if (a.y > b.y) std::swap(a, b);
        if (b.y <= clip.top || a.y >= clip.bottom) continue;  // crosses no row in the clip
        edges[edge_count++] = Edge{a.x, a.y, b.y, (b.x - a.x) / (b.y - a.y)};
    }
    if (edge_count == 0) return;
    std::sort(edges, edges + edge_count,
              [](const Edge& p, const Edge& q) { return p.top < q.top; });
    double top = (std::max)(edges[0].top, -far_row), bottom = top;
    for (std::size_t i = 0; i < edge_count; ++i)
        bottom = (std::max)(bottom, (std::min)(edges[i].bottom, far_row));
    const int first_row = static_cast<int>((std::max)(std::ceil(top), static_cast<double>(clip.top)));
    const int end_row = static_cast<int>((std::min)(std::ceil(bottom), static_cast<double>(clip.bottom)));

    Scratch<const Edge*> active_memory(edge_count);
    const Edge** const active = active_memory.data();
    std::size_t active_count = 0;
    Scratch<double> crossing_memory(edge_count);
    double* const crossings = crossing_memory.data();
    std::size_t next = 0;
    for (int y = first_row; y < end_row; ++y) {
        const double row = y;
        while (next < edge_count && edges[next].top <= row) active[active_count++] = &edges[next++];
        std::size_t kept = 0;
        for (std::size_t i = 0; i < active_count; ++i)
            if (active[i]->bottom > row) active[kept++] = active[i];
        active_count = kept;
        for (std::size_t i = 0; i < active_count; ++i)
            crossings[i] = active[i]->top_x + (row - active[i]->top) * active[i]->slope;
        // Few crossings (most rows of most shapes): sorted by insertion.
        if (active_count <= 16) {
            for (std::size_t i = 1; i < active_count; ++i)
                for (std::size_t j = i; j > 0 && crossings[j] < crossings[j - 1]; --j)
                    std::swap(crossings[j], crossings[j - 1]);
        } else {
            std::sort(crossings, crossings + active_count);
        }
        for (std::size_t i = 0; i + 1 < active_count; i += 2) {
            const double left = (std::max)(std::ceil(crossings[i]), static_cast<double>(clip.left));
            const double right = (std::min)(std::ceil(crossings[i + 1]), static_cast<double>(clip.right));
            if (left < right)
                fill_span(target, paint, y, static_cast<int>(left), static_cast<int>(right));
        }
        if (next == edge_count && active_count == 0) break;
    }
}

}  // namespace raster
