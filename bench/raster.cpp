// raster_bench: the core's rasteriser timed side by side with what it stands
// in for, in one run. Under Windows (or Wine): GDI drawing the same pixels
// into a memory DC holding a 32-bit top-down DIB section, and the raster
// drawing into that DIB's own bits. Everywhere: a solid bar over a whole
// 1920 x 1080 page against memset of the same bytes, and drawn with XOR
// against a plain loop that XORs them.
//
// raster_bench [repetitions]  (default 15; each repetition times a batch)
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>
#include <algorithm>

#include "core/image_combine.h"
#include "core/raster/raster.h"
#include "core/backend.h"

#ifdef _WIN32
#include <windows.h>

#include "raw_page.h"
#include "backends/win32/drawing_objects.h"
#endif

namespace {

// Number of timed batches per measurement, read from argv[1] in main and kept at least 1. With an
// odd count such as 15, the medians below land on one measured batch, not an average of two.
int repetitions = 15;

// Only differences between two readings are used; steady_clock never goes backwards, so a change
// of the wall clock during a run cannot make a batch look negative or huge.
double now_us() {
    using clock = std::chrono::steady_clock;
    return std::chrono::duration<double, std::micro>(clock::now().time_since_epoch()).count();
}

// Microseconds per call: the median over the repetitions of a batch of
// `batch` calls.
double per_call(int batch, const std::function<void()>& call) {
    // One untimed call first, so costs paid only once, such as first touches of a freshly
    // allocated page, fall outside every timed batch.
    call();  // warm
    std::vector<double> times;
    for (int r = 0; r < repetitions; ++r) {
        const double start = now_us();
        for (int i = 0; i < batch; ++i) call();
        // Time per call of this batch: for example 20 calls taking 3000 us in all record 150 us.
        times.push_back((now_us() - start) / batch);
    }
    std::sort(times.begin(), times.end());
    // Index size / 2 of the sorted times: the 8th of 15. With an even count it takes the upper of
    // the two middle values, without averaging.
    return times[times.size() / 2];
}

void row(const std::string& name, double ours, double theirs) {
    // The ratio is raster over the other side, so below 1 means the raster was faster: 2.0 us
    // against 4.0 us prints 0.50.
    std::printf("| %s | %.3f | %.3f | %.2f |\n", name.c_str(), ours, theirs, ours / theirs);
}

// A record as a page gets it: yellow pen and red fill on blue.
void plain_state(WindowState& state, int width, int height) {
    // The viewport spans the whole page, so it clips nothing. Colours are in GDI's COLORREF order,
    // red in the low byte, which is why against_gdi passes these fields straight to SetTextColor
    // and SetBkColor.
    state.width = width;
    state.height = height;
    state.viewport_right = width;
    state.viewport_bottom = height;
    state.line_rgb = 0x00FFFF;
    state.fill_rgb = 0x0000FF;
    state.fill_background_rgb = 0xFF0000;
    state.background_rgb = 0xFF0000;
    state.draw_rgb = 0x00FFFF;
}

// Batches of `ours` and `theirs` in turn, so that a burst of load from other
// programs falls on both: each one's median time per call, and the median of
// the ratios of neighbouring batches.
struct Paired {
    double ours, theirs, ratio;
};

Paired alternating(int batch, const std::function<void()>& ours,
                   const std::function<void()>& theirs) {
    // Each side runs once untimed before the pairs, for the same reason as the warm call in
    // per_call.
    ours();
    theirs();
    std::vector<double> our_times, their_times, ratios;
    for (int r = 0; r < repetitions; ++r) {
        double start = now_us();
        // The raster's batch always runs first in each pair, and the other side's batch follows at
        // once, so both see nearly the same load.
        for (int i = 0; i < batch; ++i) ours();
        const double a = (now_us() - start) / batch;
        start = now_us();
        for (int i = 0; i < batch; ++i) theirs();
        const double b = (now_us() - start) / batch;
        our_times.push_back(a);
        their_times.push_back(b);
        // The median of the ratios can differ from the ratio of the medians. Pairs (10, 5), (12,
        // 12), (20, 8) give medians 12 and 8, hence 1.5, but ratios 2, 1 and 2.5, hence 2.
        ratios.push_back(a / b);
    }
    // Sorts its vector in place and takes the upper middle element, as per_call does.
    const auto median = [](std::vector<double>& v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    return Paired{median(our_times), median(their_times), median(ratios)};
}

void whole_page_against_memset() {
    const int width = 1920, height = 1080;
    // 1920 x 1080 is 2,073,600 pixels; at 4 bytes each that is 8,294,400 bytes, the 8 MB the table
    // heading names.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    // Stride equal to width keeps the rows contiguous, so one memset covers exactly the bytes the
    // bar and the clear write.
    const raster::Surface page{pixels.data(), width, height, width};
    WindowState state;
    plain_state(state, width, height);
    // Style 1 is the solid fill the printed row names. Fill and background share one colour, so
    // the bar and the page clear both write a single grey value over the page.
    state.fill_style = 1;
    state.fill_rgb = 0x7F7F7F;
    state.background_rgb = 0x7F7F7F;
    const auto memset_page = [&] { std::memset(pixels.data(), 0x7F, pixels.size() * 4); };
    const Paired bar = alternating(
        20, [&] { raster::fill_bar(page, state, Box{0, 0, width, height}); }, memset_page);
    const Paired clear =
        alternating(20, [&] { raster::clear_page(page, state, nullptr); }, memset_page);
    std::printf("Solid bar and page clear over a whole 1920 x 1080 page against memset of its "
                "8 MB, batches in turn (microseconds per call, medians; the ratio is the median "
                "of neighbouring batches' ratios; goal: within 1.5x):\n\n"
                "| operation | raster | memset | ratio |\n|---|---:|---:|---:|\n");
    std::printf("| `fill_bar` solid, 1920 x 1080 | %.3f | %.3f | %.2f |\n", bar.ours, bar.theirs,
                bar.ratio);
    std::printf("| `clear_page`, 1920 x 1080 | %.3f | %.3f | %.2f |\n", clear.ours, clear.theirs,
                clear.ratio);
    std::printf("\n");
}

// The shapes the raster is slowest at, on a 640 x 480 page of its own
// memory: the raster's time alone (no GDI to stand beside it natively).
void shapes_alone() {
    const int width = 640, height = 480;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    const raster::Surface page{pixels.data(), width, height, width};
    WindowState state;
    plain_state(state, width, height);
    state.fill_style = 1;
    // The box spans 101 pixels each way. The same rectangle goes to GDI's Ellipse in against_gdi,
    // giving the radius 50 the rows name.
    const Box box{270, 190, 371, 291};
    // Five x, y pairs flattened into one array, passed with a count of 5 points. These are the
    // same vertices as star_points in against_gdi.
    const int star[] = {100, 10, 160, 190, 10, 70, 190, 70, 40, 190};
    std::printf("The raster alone on a 640 x 480 page of its own memory (microseconds per "
                "call):\n\n| operation | raster |\n|---|---:|\n");
    const auto alone = [](const char* name, double us) { std::printf("| %s | %.3f |\n", name, us); };
    alone("circle, radius 50",
          per_call(500, [&] { raster::draw_curve(page, state, CurveShape::ellipse, box, 0, 0, 0, 0); }));
    alone("filled circle, radius 50",
          per_call(500, [&] { raster::draw_curve(page, state, CurveShape::filled_ellipse, box, 0, 0, 0, 0); }));
    alone("pie, radius 50, 0..90 degrees",
          per_call(500, [&] { raster::draw_curve(page, state, CurveShape::pie, box, 65856, 240, 320, -65296); }));
    alone("filled star, 5 points, 180 x 180",
          per_call(500, [&] { raster::draw_points(page, state, star, 5, PointsShape::filled); }));
    // The state is captured by reference, so the thickness set here applies only to the line timed
    // after it.
    state.line_thickness = 5;
    alone("line, 50 px, thickness 5",
          per_call(1000, [&] { raster::draw_line(page, state, true, 10, 10, 60, 35, true, nullptr, 0); }));
    std::printf("\n");
}

// A solid bar drawn with XOR over a whole page against a plain loop that
// XORs the same pixels.
void whole_page_xor_against_loop() {
    const int width = 1920, height = 1080;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    raster::Surface page{pixels.data(), width, height, width};
    // Here the XOR is a property of the surface, not of the state record, and the two sides are
    // timed one after the other rather than in alternating batches.
    page.operation = DrawOperation::xor_with;
    WindowState state;
    plain_state(state, width, height);
    state.fill_style = 1;
    state.fill_rgb = 0x7F7F7F;
    const double ours = per_call(20, [&] { raster::fill_bar(page, state, Box{0, 0, width, height}); });
    // Reading the value through a volatile variable on every call keeps the compiler from treating
    // it as a constant and simplifying the repeated passes of the loop.
    volatile std::uint32_t value = 0x7F7F7F;
    const double theirs = per_call(20, [&] {
        const std::uint32_t v = value;
        // XOR applied twice restores a pixel, so successive calls flip the page between two
        // states; each call still touches every pixel.
        for (std::uint32_t& pixel : pixels) pixel ^= v;
    });
    std::printf("Solid bar with XOR over a whole 1920 x 1080 page against a plain XOR loop over "
                "its pixels (microseconds per call; goal: within 1.5x):\n\n"
                "| operation | raster | loop | ratio |\n|---|---:|---:|---:|\n");
    row("`fill_bar` solid, XOR, 1920 x 1080", ours, theirs);
    std::printf("\n");
}

#ifdef _WIN32

// The drawing operations on a 640 x 480 page, raster against GDI.
void against_gdi() {
    const int width = 640, height = 480;
    const RawPageDc raw(width, height);
    HDC dc = raw.dc;
    // The raster writes into the very pixel memory GDI draws into through the DC, so both sides
    // change the same bytes.
    const raster::Surface page{raw.pixels, width, height, width};
    WindowState state;
    plain_state(state, width, height);
    SetTextColor(dc, state.fill_rgb);
    SetBkColor(dc, state.background_rgb);
    LOGBRUSH pen_colour{BS_SOLID, state.line_rgb, 0};
    HPEN thin = ExtCreatePen(thin_solid_pen_style, 1, &pen_colour, 0, nullptr);
    HPEN thick = ExtCreatePen(thick_solid_pen_style, 5, &pen_colour, 0, nullptr);
    // Selects an object and deletes the one it replaces. At the end of each fill style it drops
    // that style's brush and leaves NULL_BRUSH selected.
    const auto use = [&](HGDIOBJ object) { DeleteObject(SelectObject(dc, object)); };
    SelectObject(dc, thin);

    std::printf("The rasteriser against GDI on the same pixels, a 640 x 480 page "
                "(microseconds per call; goal: ratio at most 1):\n\n"
                "| operation | raster | GDI | ratio |\n|---|---:|---:|---:|\n");
    // GDI's Polyline leaves its final point unlit, so a third point one pixel on makes it light
    // (60, 35) as well. The thick line uses only the first two points.
    const POINT line_points[3] = {{10, 10}, {60, 35}, {61, 35}};
    row("line, 50 px, one pixel",
        per_call(2000, [&] { raster::draw_line(page, state, true, 10, 10, 60, 35, true, nullptr, 0); }),
        per_call(2000, [&] { Polyline(dc, line_points, 3); }));
    state.line_thickness = 5;
    SelectObject(dc, thick);
    row("line, 50 px, thickness 5",
        per_call(1000, [&] { raster::draw_line(page, state, true, 10, 10, 60, 35, true, nullptr, 0); }),
        per_call(1000, [&] { Polyline(dc, line_points, 2); }));
    const int square[] = {100, 100, 300, 100, 300, 250, 100, 250};
    const POINT square_points[4] = {{100, 100}, {300, 100}, {300, 250}, {100, 250}};
    // The null brush makes Polygon draw an outline only, like PointsShape::outline.
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    row("rectangle 200 x 150, thickness 5",
        per_call(500, [&] { raster::draw_points(page, state, square, 4, PointsShape::outline); }),
        per_call(500, [&] { Polygon(dc, square_points, 4); }));
    state.line_thickness = 1;
    SelectObject(dc, thin);

    // Styles 0 to 11 each get their own brush with the same two colours. Full-page bars are timed
    // only for styles 1 and 9.
    for (int style = 0; style < 12; ++style) {
        state.fill_style = style;
        SelectObject(dc, make_fill_brush(style, state.fill_rgb, state.fill_background_rgb));
        const std::string name = "bar 50 x 50, fill style " + std::to_string(style);
        row(name, per_call(1000, [&] { raster::fill_bar(page, state, Box{7, 9, 57, 59}); }),
            per_call(1000, [&] { PatBlt(dc, 7, 9, 50, 50, PATCOPY); }));
        if (style == 1 || style == 9)
            row("bar 640 x 480, fill style " + std::to_string(style),
                per_call(50, [&] { raster::fill_bar(page, state, Box{0, 0, width, height}); }),
                per_call(50, [&] { PatBlt(dc, 0, 0, width, height, PATCOPY); }));
        use(GetStockObject(NULL_BRUSH));
    }

    state.fill_style = 1;
    SelectObject(dc, make_fill_brush(1, state.fill_rgb, state.fill_background_rgb));
    // The solid brush's handle is kept so it can be reselected after the outline circle. It is
    // still selected at the end, and the final WHITE_BRUSH swap deletes it.
    HGDIOBJ solid = GetCurrentObject(dc, OBJ_BRUSH);
    const Box box{270, 190, 371, 291};
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    row("circle, radius 50",
        per_call(500, [&] { raster::draw_curve(page, state, CurveShape::ellipse, box, 0, 0, 0, 0); }),
        per_call(500, [&] { Ellipse(dc, 270, 190, 371, 291); }));
    SelectObject(dc, solid);
    row("filled circle, radius 50",
        per_call(500, [&] { raster::draw_curve(page, state, CurveShape::filled_ellipse, box, 0, 0, 0, 0); }),
        per_call(500, [&] { Ellipse(dc, 270, 190, 371, 291); }));
    row("pie, radius 50, 0..90 degrees",
        per_call(500, [&] { raster::draw_curve(page, state, CurveShape::pie, box, 65856, 240, 320, -65296); }),
        per_call(500, [&] { Pie(dc, 270, 190, 371, 291, 65856, 240, 320, -65296); }));
    const int star[] = {100, 10, 160, 190, 10, 70, 190, 70, 40, 190};
    const POINT star_points[5] = {{100, 10}, {160, 190}, {10, 70}, {190, 70}, {40, 190}};
    row("filled star, 5 points, 180 x 180",
        per_call(500, [&] { raster::draw_points(page, state, star, 5, PointsShape::filled); }),
        per_call(500, [&] { Polygon(dc, star_points, 5); }));
    std::printf("\n");
    // Stock objects are selected first, so neither pen is still in the DC when it is deleted.
    SelectObject(dc, GetStockObject(WHITE_PEN));
    DeleteObject(SelectObject(dc, GetStockObject(WHITE_BRUSH)));
    DeleteObject(thin);
    DeleteObject(thick);
}

// Blits: the rows of a 32-bit image combined into the page's rows, as
// put_image does once it has clipped, against BitBlt from a memory DC that
// holds the image as a DIB section, both into the same 640 x 480 page.
void blits_against_gdi() {
    const int width = 640, height = 480;
    const RawPageDc page(width, height);

    std::printf("Blits: the raster's rows against BitBlt on the same pixels, into a 640 x 480 "
                "page (microseconds per call; goal: ratio at most 1):\n\n"
                "| operation | raster | GDI | ratio |\n|---|---:|---:|---:|\n");
    const struct {
        const char* name;
        PutOperation operation;
        DWORD rop;
    } operations[] = {{"copy", PutOperation::copy, SRCCOPY},
                      {"XOR", PutOperation::exclusive_or, SRCINVERT}};
    for (const int side : {32, 64, 256}) {
        const RawPageDc image(side, side);
        for (int i = 0; i < side * side; ++i)
            image.pixels[i] = static_cast<std::uint32_t>(i) * 2654435761u;
        // A 256 x 256 image has 16 times the pixels of a 64 x 64 one, so it gets a tenth of the
        // calls.
        const int batch = side <= 64 ? 2000 : 200;
        for (const auto& op : operations) {
            const RowCombiner combine = row_combiner(op.operation);
            const std::string name = "image " + std::to_string(side) + " x " +
                                     std::to_string(side) + ", " + op.name;
            row(name,
                per_call(batch, [&] {
                    // Rows start at page row y + 7, column 9, matching BitBlt's destination (9,
                    // 7). Even the 256 x 256 image ends at 265 x 263, inside the 640 x 480 page,
                    // so there is nothing to clip.
                    for (int y = 0; y < side; ++y)
                        combine(page.pixels + static_cast<size_t>(y + 7) * width + 9,
                                image.pixels + static_cast<size_t>(y) * side, side, 0);
                }),
                per_call(batch, [&] { BitBlt(page.dc, 9, 7, side, side, image.dc, 0, 0, op.rop); }));
        }
    }
    std::printf("\n");
}

#endif

}  // namespace

int main(int argc, char** argv) {
    // The parentheses keep a max macro from windows.h from replacing the call. A non-numeric
    // argument reads as 0 and becomes 1.
    if (argc > 1) repetitions = (std::max)(1, std::atoi(argv[1]));
    whole_page_against_memset();
    whole_page_xor_against_loop();
#ifdef _WIN32
    against_gdi();
    blits_against_gdi();
#else
    // Without GDI to compare against, the shapes are timed alone.
    shapes_alone();
#endif
    return 0;
}
