// pages_bench: page flipping, whole frames and frame pacing, each side by side
// with the same work done with raw GDI in the same run.
//
// - set_visual_page on a 640 x 480 window against one BitBlt of a whole
//   memory page to the window;
// - a whole frame (clear, 200 bars, 200 lines, 20 texts, flip) drawn with
//   the library on the hidden page and shown, against the same frame drawn
//   with GDI into a memory DC and blitted to the window, at 640 x 480 and
//   1920 x 1080: with two memory DCs drawn in turn, as the library's two
//   pages are (the goal's row), and with one (a single back buffer, which
//   stays in the processor's cache where two large pages do not);
// - wait_for_frame(60) over 600 frames with the other core kept busy by a
//   thread of this program, against a loop of Sleep(16) at the system's
//   default timer period: the deviation of each frame's period and the drift
//   of the last frame from the schedule.
//
// Usage: pages_bench [frames [repetitions]]   (defaults 600 and 31)
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "backends/win32/gdi_fonts.h"
#include "core/fonts.h"
#include "bench_clock.h"
#include "raw_page.h"
#include "side_by_side.h"
#include "graphics.h"

namespace {

// ---- Timing -----------------------------------------------------------------------

int paced_frames = 600;
int repetitions = 31;



// Library and GDI batches alternating (bench/side_by_side.h), so that both
// see the same load.
template <typename Library, typename Gdi>
SideBySide compare(int batch, Library library, Gdi gdi) {
    return side_by_side(repetitions, batch, library, gdi);
}

int goals_missed = 0;

void print_comparison(const char* name, const SideBySide& result, double goal) {
    const bool met = result.ratio <= goal;
    if (!met) ++goals_missed;
    std::printf("  %-28s %10.1f %10.1f %7.2f   %.1fx: %s\n", name, result.library_us,
                result.raw_us, result.ratio, goal, met ? "yes" : "NO");
}

// ---- The raw GDI side: a memory page like the window's -----------------------------

struct RawPage {
    HDC dc = nullptr;
    HBITMAP saved = nullptr;
    HBRUSH background = nullptr;
    HBRUSH fill = nullptr;
    HPEN pen = nullptr;
    HFONT font = nullptr;

    RawPage(HWND window, int width, int height) {
        HDC screen = GetDC(window);
        dc = CreateCompatibleDC(screen);
        saved = static_cast<HBITMAP>(
            SelectObject(dc, make_raw_page_bitmap(width, height)));
        ReleaseDC(window, screen);
        background = CreateSolidBrush(RGB(0, 0, 0x80));
        fill = CreateSolidBrush(RGB(0xFF, 0xFF, 0x55));
        // The pen and font the library makes for line style 0 and font 0 at
        // size 1: the same GDI work on both sides.
        LOGBRUSH pen_brush{BS_SOLID, RGB(0xFF, 0xFF, 0xFF), 0};
        pen = static_cast<HPEN>(ExtCreatePen(PS_COSMETIC | PS_SOLID, 1, &pen_brush, 0, nullptr));
        const GdiFont request = gdi_font_for(font_request_for(0, 0, 1, 1, 1, 1, 1));
        font = CreateFontA(request.height, request.width, request.escapement,
                           request.orientation, request.weight, 0, 0, 0, DEFAULT_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           request.pitch_and_family, request.face_name);
        SelectObject(dc, pen);
        SelectObject(dc, font);
        SelectObject(dc, fill);
        SetTextColor(dc, RGB(0xFF, 0xFF, 0xFF));
        SetBkColor(dc, RGB(0, 0, 0x80));
    }
    ~RawPage() {
        SelectObject(dc, GetStockObject(WHITE_PEN));
        SelectObject(dc, GetStockObject(SYSTEM_FONT));
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        DeleteObject(pen);
        DeleteObject(font);
        DeleteObject(background);
        DeleteObject(fill);
        DeleteObject(SelectObject(dc, saved));
        DeleteDC(dc);
    }
    RawPage(const RawPage&) = delete;
    RawPage& operator=(const RawPage&) = delete;
};

// The frame's shapes: the same for both sides, moving a little each frame.
struct Shape {
    int x, y;
};
Shape shape(int frame, int i, int width, int height) {
    return Shape{(i * 37 + frame * 3) % (width - 40), (i * 53 + frame * 2) % (height - 40)};
}
constexpr int frame_bars = 200;
constexpr int frame_lines = 200;
constexpr int frame_texts = 20;

void library_frame(int frame, int width, int height) {
    const int hidden = 1 - get_visual_page();
    set_active_page(hidden);
    clear_page();
    for (int i = 0; i < frame_bars; ++i) {
        const Shape s = shape(frame, i, width, height);
        fill_bar(s.x, s.y, s.x + 30, s.y + 20);
    }
    for (int i = 0; i < frame_lines; ++i) {
        const Shape s = shape(frame, i + 7, width, height);
        draw_line(s.x, s.y, s.x + 40, s.y + 25);
    }
    for (int i = 0; i < frame_texts; ++i) {
        const Shape s = shape(frame, i + 11, width, height);
        draw_text_at(s.x, s.y, "Frame text");
    }
    set_visual_page(hidden);
}

void raw_frame(RawPage& page, HDC window_dc, int frame, int width, int height) {
    const RECT all{0, 0, width, height};
    FillRect(page.dc, &all, page.background);
    for (int i = 0; i < frame_bars; ++i) {
        const Shape s = shape(frame, i, width, height);
        PatBlt(page.dc, s.x, s.y, 30, 20, PATCOPY);  // the fill brush, selected
    }
    for (int i = 0; i < frame_lines; ++i) {
        const Shape s = shape(frame, i + 7, width, height);
        // Lit up to and including the last point, as the library's lines.
        const POINT points[3] = {{s.x, s.y}, {s.x + 40, s.y + 25}, {s.x + 41, s.y + 25}};
        Polyline(page.dc, points, 3);
    }
    for (int i = 0; i < frame_texts; ++i) {
        const Shape s = shape(frame, i + 11, width, height);
        TextOutA(page.dc, s.x, s.y, "Frame text", 10);
    }
    BitBlt(window_dc, 0, 0, width, height, page.dc, 0, 0, SRCCOPY);
}

// ---- The measurements ----------------------------------------------------------------

void measure_flip() {
    const int width = 640, height = 480;
    if (open_window(width, height, "Flip", 0, 0, true, false) < 0) return;
    HWND window = nullptr;  // the library's window, found by its title
    window = FindWindowA(nullptr, "Flip");
    RawPage page(window, width, height);
    HDC window_dc = GetDC(window);
    auto library = [](int i) { set_visual_page(i & 1); };
    auto gdi = [&](int) { BitBlt(window_dc, 0, 0, width, height, page.dc, 0, 0, SRCCOPY); };
    print_comparison("set_visual_page 640 x 480", compare(200, library, gdi), 1.2);
    ReleaseDC(window, window_dc);
    close_window(-2);
}

void measure_frames(int width, int height) {
    if (open_window(width, height, "Frames", 0, 0, true, false) < 0) return;
    HWND window = FindWindowA(nullptr, "Frames");
    RawPage page(window, width, height);
    RawPage other_page(window, width, height);
    HDC window_dc = GetDC(window);
    set_background_color(0x00800000);
    set_fill_style(1, 0x0055FFFF);
    set_draw_color(15);
    set_text_style(0, 0, 1);
    auto library = [&](int frame) { library_frame(frame, width, height); };
    // Two pages in turn, like the library's hidden and shown pages.
    auto gdi = [&](int frame) {
        raw_frame(frame & 1 ? other_page : page, window_dc, frame, width, height);
    };
    const SideBySide result = compare(10, library, gdi);
    char name[64];
    std::snprintf(name, sizeof name, "frame %d x %d", width, height);
    print_comparison(name, result, 1.3);
    std::printf("  %-28s %10.0f %10.0f   frames per second\n", "", 1e6 / result.library_us,
                1e6 / result.raw_us);
    // One back buffer, drawn and blitted every frame: no goal, for what the
    // second page costs.
    auto gdi_one_buffer = [&](int frame) { raw_frame(page, window_dc, frame, width, height); };
    const SideBySide single = compare(10, library, gdi_one_buffer);
    std::printf("  %-28s %10.1f %10.1f %7.2f   -\n", "  against one back buffer",
                single.library_us, single.raw_us, single.ratio);
    ReleaseDC(window, window_dc);
    close_window(-2);
}

std::atomic<bool> keep_busy{false};

DWORD WINAPI busy_loop(LPVOID) {
    volatile unsigned long long spin = 0;
    while (keep_busy.load(std::memory_order_relaxed)) ++spin;
    return 0;
}

struct Deviation {
    double median_ms;       // of |frame period - period_ms|
    double worst_ms;
    double mean_period_ms;
    double drift_ms;        // last frame's time - (first frame's time + frames x period_ms)
};

// Frame periods of `frames` frames paced by `wait`, against `period_ms`.
template <typename Wait>
Deviation pace(int frames, double period_ms, Wait wait) {
    std::vector<double> deviations;
    wait();
    double previous = now_us();
    const double start = previous;
    for (int i = 0; i < frames; ++i) {
        wait();
        const double now = now_us();
        deviations.push_back(std::fabs((now - previous) / 1000.0 - period_ms));
        previous = now;
    }
    const double total_ms = (previous - start) / 1000.0;
    return Deviation{median(deviations), *std::max_element(deviations.begin(), deviations.end()),
                     total_ms / frames, total_ms - frames * period_ms};
}

void measure_pacing() {
    keep_busy = true;
    HANDLE busy = CreateThread(nullptr, 0, busy_loop, nullptr, 0, nullptr);
    const double period = 1000.0 / 60.0;
    const Deviation library = pace(paced_frames, period, [] { wait_for_frame(60); });
    const Deviation raw = pace(paced_frames, period, [] { Sleep(16); });
    keep_busy = false;
    if (busy) {
        WaitForSingleObject(busy, INFINITE);
        CloseHandle(busy);
    }
    std::printf("\nFrame pacing at 60 frames per second, %d frames, another core busy "
                "(milliseconds from the 16.67 ms period)\n", paced_frames);
    std::printf("  %-28s %10s %10s %12s %10s\n", "", "median", "worst", "mean period",
                "drift");
    const Deviation* rows[2] = {&library, &raw};
    const char* names[2] = {"wait_for_frame(60)", "Sleep(16) loop"};
    for (int i = 0; i < 2; ++i)
        std::printf("  %-28s %10.3f %10.3f %12.3f %10.1f\n", names[i], rows[i]->median_ms,
                    rows[i]->worst_ms, rows[i]->mean_period_ms, rows[i]->drift_ms);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) paced_frames = std::max(10, std::atoi(argv[1]));
    if (argc > 2) repetitions = std::max(1, std::atoi(argv[2]));

    std::printf("Pages and frames (microseconds per call or frame, median of %d batches; "
                "ratio: median of the ratios of neighbouring batches)\n", repetitions);
    std::printf("  %-28s %10s %10s %7s   %s\n", "", "library", "raw GDI", "ratio", "goal");
    measure_flip();
    measure_frames(640, 480);
    measure_frames(1920, 1080);
    measure_pacing();
    std::printf("\n%s\n", goals_missed ? "Some figures miss their goal." : "Every goal is met.");
    std::fflush(stdout);
    return 0;
}
