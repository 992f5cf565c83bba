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

// An edge where it crosses the current row.
struct Crossing {
    double x;
    const Edge* edge;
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

    // The edges crossing the row, kept in the order of their crossings: from
    // row to row that order rarely changes, so sorting it again by insertion
    // moves little and mispredicts little.
    Scratch<Crossing> active_memory(edge_count);
    Crossing* const active = active_memory.data();
    std::size_t active_count = 0;
    // A crossing's first column at or right of it, held to the clip's columns
    // (rounded inline: the library's ceil is a call on some platforms).
    const double clip_left = clip.left, clip_right = clip.right;
    const auto column = [&](double x) {
        const double held = (std::min)((std::max)(x, clip_left), clip_right);
        const int whole = static_cast<int>(held);
        return whole + (static_cast<double>(whole) < held);
    };
    std::size_t next = 0;
    for (int y = first_row; y < end_row; ++y) {
        const double row = y;
        while (next < edge_count && edges[next].top <= row) active[active_count++].edge = &edges[next++];
        std::size_t kept = 0;
        for (std::size_t i = 0; i < active_count; ++i)
            if (active[i].edge->bottom > row) active[kept++] = active[i];
        active_count = kept;
        for (std::size_t i = 0; i < active_count; ++i) {
            const Edge& edge = *active[i].edge;
            active[i].x = edge.top_x + (row - edge.top) * edge.slope;
        }
        if (active_count <= 32) {
            for (std::size_t i = 1; i < active_count; ++i) {
                const Crossing crossing = active[i];
                std::size_t j = i;
                for (; j > 0 && crossing.x < active[j - 1].x; --j) active[j] = active[j - 1];
                active[j] = crossing;
            }
        } else {
            std::sort(active, active + active_count,
                      [](const Crossing& p, const Crossing& q) { return p.x < q.x; });
        }
        for (std::size_t i = 0; i + 1 < active_count; i += 2) {
            const int left = column(active[i].x), right = column(active[i + 1].x);
            if (left < right) fill_span(target, paint, y, left, right);
        }
        if (next == edge_count && active_count == 0) break;
    }
}

}  // namespace raster
