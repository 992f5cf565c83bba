// shapes_bench: the shape and pixel calls timed side by side with the raw GDI
// calls that draw the same thing into a memory DC of the same size (Ellipse,
// Arc, Pie, Polygon, Polyline, SetPixel/GetPixel; arcs with the end pixels
// they light, a huge arc as the polyline it is drawn as), a flood fill of a
// 640 x 480 region, lines reaching far beyond the page, and the screen
// refresh of thick and huge shapes. Each figure is the median of several
// batches; library and GDI batches alternate.
//
// Usage: shapes_bench [batch [repetitions]]   (defaults 200 and 21)
#include <windows.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench_clock.h"
#include "raw_page.h"
#include "graphics.h"
#include "core/arcs.h"
#include "core/library_state.h"

namespace {

constexpr int width = 640;
constexpr int height = 480;
int batch = 200;
int repetitions = 21;



template <typename Body>
double time_batch(Body& body, int count) {
    GdiFlush();
    const double start = now_us();
    for (int i = 0; i < count; ++i) body(i);
    GdiFlush();
    return (now_us() - start) / count;
}

bool over_goal = false;

// Library against GDI, alternating; the ratio is the median of neighbouring
// pairs' ratios.
template <typename Library, typename Gdi>
void compare(const char* name, Library library, Gdi gdi, int count = 0) {
    if (count == 0) count = batch;
    time_batch(library, count);
    time_batch(gdi, count);
    std::vector<double> lib, raw, ratios;
    for (int rep = 0; rep < repetitions; ++rep) {
        const double a = time_batch(library, count);
        const double b = time_batch(gdi, count);
        lib.push_back(a);
        raw.push_back(b);
        ratios.push_back(a / b);
    }
    const double ratio = median(ratios);
    over_goal = over_goal || ratio > 1.3;
    std::printf("  %-36s %10.2f %10.2f %7.2fx   %s\n", name, median(lib), median(raw), ratio,
                ratio <= 1.3 ? "yes" : "NO");
}

// A memory DC of the page's size with a pen and brush like the library's.
struct Reference {
    HDC dc;
    HBITMAP saved;
    Reference() {
        HDC screen = GetDC(nullptr);
        dc = CreateCompatibleDC(screen);
        saved = static_cast<HBITMAP>(
            SelectObject(dc, make_raw_page_bitmap(width, height)));
        ReleaseDC(nullptr, screen);
        LOGBRUSH brush{BS_SOLID, RGB(255, 255, 0), 0};
        SelectObject(dc, ExtCreatePen(PS_COSMETIC | PS_SOLID, 1, &brush, 0, nullptr));
        SelectObject(dc, CreateSolidBrush(RGB(255, 0, 0)));
    }
    ~Reference() {
        DeleteObject(SelectObject(dc, GetStockObject(WHITE_PEN)));
        DeleteObject(SelectObject(dc, GetStockObject(WHITE_BRUSH)));
        DeleteObject(SelectObject(dc, saved));
        DeleteDC(dc);
    }
};

void measure_shapes() {
    std::printf("Shapes on a shown %d x %d page (microseconds per call)\n", width, height);
    std::printf("  %-36s %10s %10s %8s   %s\n", "operation", "library", "raw GDI", "ratio",
                "within 1.3x");
    Reference ref;
    HDC dc = ref.dc;
    set_draw_color(14);
    set_line_style(0, 0, 1);
    set_fill_style(1, 0x0000FF);

    compare("draw_circle (r 40)", [](int i) { draw_circle(100 + (i & 63), 100, 40); },
            [dc](int i) {
                const HGDIOBJ before = SelectObject(dc, GetStockObject(NULL_BRUSH));
                const int x = 100 + (i & 63);
                Ellipse(dc, x - 40, 60, x + 41, 141);
                SelectObject(dc, before);
            });
    compare("fill_ellipse (40 x 25)", [](int i) { fill_ellipse(100 + (i & 63), 100, 40, 25); },
            [dc](int i) {
                const int x = 100 + (i & 63);
                Ellipse(dc, x - 40, 75, x + 41, 126);
            });
    // Arcs and pies light their end pieces' pixels after the curve: the raw
    // side sets the same pixels with SetPixelV.
    const EndPieces arc_ends_lit = arc_end_piece_pixels({300, 100, 40, 40, 30, 170});
    const EndPieces pie_ends_lit = arc_end_piece_pixels({300, 300, 40, 40, 30, 170});
    compare("draw_arc (r 40, 30..200)", [](int i) { draw_arc(300 + (i & 63), 100, 30, 200, 40); },
            [&](int i) {
                const int x = 300 + (i & 63);
                Arc(dc, x - 40, 60, x + 41, 141, x + 56756, 100 - 32768, x - 61584, 100 + 22415);
                for (int k = 0; k < arc_ends_lit.count; ++k)
                    SetPixelV(dc, static_cast<int>(arc_ends_lit.pixels[k].x) + (i & 63),
                              static_cast<int>(arc_ends_lit.pixels[k].y), RGB(255, 255, 0));
            });
    compare("fill_pie (r 40, 30..200)", [](int i) { fill_pie(300 + (i & 63), 300, 30, 200, 40); },
            [&](int i) {
                const int x = 300 + (i & 63);
                Pie(dc, x - 40, 260, x + 41, 341, x + 56756, 300 - 32768, x - 61584, 300 + 22415);
                for (int k = 0; k < pie_ends_lit.count; ++k)
                    SetPixelV(dc, static_cast<int>(pie_ends_lit.pixels[k].x) + (i & 63),
                              static_cast<int>(pie_ends_lit.pixels[k].y), RGB(255, 255, 0));
            });
    // An arc of radius 40,000 across the page is drawn as the core's
    // polyline: the raw side draws the same clipped runs with Polyline,
    // computed once (both end pixels are off the page).
    {
        const ArcGeometry big{600 - 40000, 240, 40000, 40000, 270, 180};
        const Bounds near_page{-4, -4, width + 3, height + 3};
        std::vector<std::vector<POINT>> runs;
        std::vector<std::vector<Point64>> clipped;
        for (const std::vector<Point64>& part : arc_parts_near(big, near_page))
            for (const std::vector<Point64>& run : clip_polyline(part, near_page))
                clipped.push_back(run);
        for (const std::vector<Point64>& run : clipped) {
            std::vector<POINT> points;
            for (const Point64& p : run)
                points.push_back(POINT{static_cast<int>(p.x), static_cast<int>(p.y)});
            // The cosmetic pen lights the last point through one more.
            points.push_back(POINT{points.back().x + 1, points.back().y});
            runs.push_back(points);
        }
        compare("draw_arc (r 40000, -90..90, polyline)",
                [](int) { draw_arc(600 - 40000, 240, -90, 90, 40000); },
                [&](int) {
                    for (const std::vector<POINT>& run : runs)
                        Polyline(dc, run.data(), static_cast<int>(run.size()));
                });
    }
    const int star[] = {100, 10, 140, 140, 35, 55, 165, 55, 60, 140};
    const POINT star_points[] = {{100, 10}, {140, 140}, {35, 55}, {165, 55}, {60, 140}};
    compare("fill_polygon (5-point star)", [&](int) { fill_polygon(5, star); },
            [&](int) { Polygon(dc, star_points, 5); });
    // GDI leaves a polyline's last point unlit; the library lights it. The
    // raw side draws the same pixels the cheapest way: one more point, one
    // pixel to the right of the last.
    const POINT star_points_lit[] = {{100, 10}, {140, 140}, {35, 55}, {165, 55}, {60, 140},
                                     {61, 140}};
    compare("draw_polyline (5 points)", [&](int) { draw_polyline(5, star); },
            [&](int) { Polyline(dc, star_points_lit, 6); });
    compare("put_pixel", [](int i) { put_pixel(i & 511, 400, 14); },
            [dc](int i) { SetPixelV(dc, i & 511, 400, RGB(255, 255, 0)); });
    int sink = 0;
    compare("get_pixel", [&](int i) { sink += get_pixel(i & 511, 400); },
            [&](int i) { sink += static_cast<int>(GetPixel(dc, i & 511, 400)); });

    // Flood fill of the whole page (640 x 480) against GDI's own flood fill.
    set_fill_style(1, 0);
    fill_bar(0, 0, width, height);
    compare("flood_fill (640 x 480 region)",
            [](int i) {
                set_fill_style(1, i & 1 ? 0x0000FF : 0x00FF00);
                flood_fill(320, 240, 14);
            },
            [dc](int i) {
                DeleteObject(SelectObject(dc, CreateSolidBrush(i & 1 ? RGB(255, 0, 0) : RGB(0, 255, 0))));
                ExtFloodFill(dc, 320, 240, RGB(255, 255, 0), FLOODFILLBORDER);
            },
            5);
    std::printf("  (get_pixel checksum %d)\n", sink & 1);
}

void measure_long_lines() {
    std::printf("\nLines reaching far beyond the page (microseconds per call, library only)\n");
    for (int thickness : {1, 15})
        for (int style : {0, 1, 4}) {
            set_line_style(style, 0x1C47, thickness);
            const double start = now_us();
            draw_line(0, 0, 30000, 30000);
            draw_line(0, 0, INT_MAX, INT_MAX);
            draw_line(INT_MIN, 240, INT_MAX, 240);
            std::printf("  style %d thickness %2d: three lines to 30000 / INT_MAX: %10.1f\n", style,
                        thickness, now_us() - start);
        }
}

// Until the client pixel at (x, y) shows `want`, or 2 s.
double until_shown(HWND window, int x, int y, COLORREF want, double start) {
    HDC client = GetDC(window);
    double waited = -1;
    while (now_us() - start < 2e6) {
        if (GetPixel(client, x, y) == want) {
            waited = now_us() - start;
            break;
        }
        Sleep(0);
    }
    ReleaseDC(window, client);
    return waited;
}

void measure_refresh(HWND window) {
    std::printf("\nThick and huge shapes: time until a pixel at their far edge is on the "
                "screen (ms; -1: never within 2 s)\n");
    struct Case {
        const char* name;
        int x, y;
        void (*draw)(int color);
    };
    const Case cases[] = {
        {"15-pixel line, pixel 7 above it", 100, 93,
         [](int c) { set_draw_color(c); set_line_style(0, 0, 15); draw_line(50, 100, 300, 100); }},
        {"11-pixel rectangle, outer corner", 45, 45,
         [](int c) { set_draw_color(c); set_line_style(0, 0, 11); draw_rectangle(50, 50, 300, 200); }},
        {"fill_bar(10, 40, INT_MAX, 60), right edge", width - 1, 50,
         [](int c) { set_fill_style(1, c); fill_bar(10, 40, INT_MAX, 60); }},
    };
    for (const Case& c : cases) {
        std::vector<double> times;
        for (int rep = 0; rep < 5; ++rep) {
            const int color = rep % 2 ? 12 : 10;
            const double start = now_us();
            c.draw(color);
            const double waited =
                until_shown(window, c.x, c.y, library.palette[color], start);
            times.push_back(waited < 0 ? -1000 : waited);
        }
        std::printf("  %-44s %8.2f\n", c.name, median(times) / 1000.0);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) batch = std::max(1, std::atoi(argv[1]));
    if (argc > 2) repetitions = std::max(1, std::atoi(argv[2]));
    if (open_window(width, height, "Shapes benchmark", 0, 0, false, false) < 0) return 1;
    measure_shapes();
    measure_long_lines();
    measure_refresh(static_cast<HWND>(library.window_handles[static_cast<std::size_t>(library.current_window)]));
    close_window(-2);
    std::printf("\n%s\n", over_goal ? "Some calls are more than 1.3x raw GDI."
                                     : "Every call is within 1.3x of raw GDI.");
    return 0;
}
