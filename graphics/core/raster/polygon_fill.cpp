#include "core/raster/polygon_fill.h"

#include <algorithm>
#include <cmath>
#include <vector>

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
    std::vector<Edge> edges;
    edges.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        PointF a = points[i], b = points[(i + 1) % count];
        if (a.y == b.y) continue;
        if (a.y > b.y) std::swap(a, b);
        if (b.y <= clip.top || a.y >= clip.bottom) continue;  // crosses no row in the clip
        edges.push_back(Edge{a.x, a.y, b.y, (b.x - a.x) / (b.y - a.y)});
    }
    if (edges.empty()) return;
    std::sort(edges.begin(), edges.end(),
              [](const Edge& p, const Edge& q) { return p.top < q.top; });
    double top = (std::max)(edges.front().top, -far_row), bottom = top;
    for (const Edge& e : edges) bottom = (std::max)(bottom, (std::min)(e.bottom, far_row));
    const int first_row = static_cast<int>((std::max)(std::ceil(top), static_cast<double>(clip.top)));
    const int end_row = static_cast<int>((std::min)(std::ceil(bottom), static_cast<double>(clip.bottom)));

    std::vector<const Edge*> active;
    active.reserve(edges.size());
    std::vector<double> crossings;
    crossings.reserve(edges.size());
    std::size_t next = 0;
    for (int y = first_row; y < end_row; ++y) {
        const double row = y;
        while (next < edges.size() && edges[next].top <= row) active.push_back(&edges[next++]);
        active.erase(std::remove_if(active.begin(), active.end(),
                                    [&](const Edge* e) { return e->bottom <= row; }),
                     active.end());
        crossings.clear();
        for (const Edge* e : active) crossings.push_back(e->top_x + (row - e->top) * e->slope);
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            const double left = (std::max)(std::ceil(crossings[i]), static_cast<double>(clip.left));
            const double right = (std::min)(std::ceil(crossings[i + 1]), static_cast<double>(clip.right));
            if (left < right)
                fill_span(target, paint, y, static_cast<int>(left), static_cast<int>(right));
        }
        if (next == edges.size() && active.empty()) break;
    }
}

}  // namespace raster
