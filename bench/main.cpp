// graphics_bench: times each public drawing operation of the library against
// the GDI calls that draw the same thing into memory DCs of the same size, and
// measures how long drawn changes take to reach the window's client pixels,
// whether those pixels then equal the shown page, and how long opening a
// window takes. Everything is timed with QueryPerformanceCounter; each figure
// is the median of several repetitions of a batch of calls.
//
// Usage: graphics_bench [batch [repetitions]]   (defaults 500 and 31)
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench_clock.h"
#include "raw_page.h"
#include "side_by_side.h"
#include "graphics.h"
#include "backends/win32/gdi_fonts.h"
#include "core/fonts.h"
#include "core/library_lock.h"
#include "core/library_state.h"
#include "backends/win32/page_lock.h"
#include "backends/win32/platform_window.h"

namespace {

constexpr int window_width = 640;
constexpr int window_height = 480;

// ---- Timing ---------------------------------------------------------------------




double maximum(const std::vector<double>& values) {
    return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
}

int batch_size = 500;
int repetitions = 31;

// Library and GDI batches alternating (bench/side_by_side.h), so that both
// see the same machine load.
template <typename Library, typename Gdi>
SideBySide compare(Library library, Gdi gdi) {
    return side_by_side(repetitions, batch_size, library, gdi);
}

int goals_missed = 0;
double raw_line_us = 0.0;  // the GDI figure of draw_line, for the estimate below

void print_comparison(const char* name, const SideBySide& result) {
    const double ratio = result.ratio;
    const bool met = ratio <= 2.0;
    if (!met) ++goals_missed;
    std::printf("  %-34s %10.3f %10.3f %8.2f   %s\n", name, result.library_us, result.raw_us,
                ratio, met ? "yes" : "NO");
}

// ---- The GDI reference: four memory pages like the window's -----------------------

struct ReferencePages {
    HDC dc[page_count] = {};
    HBITMAP saved[page_count] = {};

    ReferencePages() {
        HDC screen = GetDC(nullptr);
        for (int page = 0; page < page_count; ++page) {
            dc[page] = CreateCompatibleDC(screen);
            HBITMAP bitmap = make_raw_page_bitmap(window_width, window_height);
            saved[page] = static_cast<HBITMAP>(SelectObject(dc[page], bitmap));
        }
        ReleaseDC(nullptr, screen);
    }
    ~ReferencePages() {
        for (int page = 0; page < page_count; ++page) {
            DeleteObject(SelectObject(dc[page], GetStockObject(WHITE_PEN)));
            DeleteObject(SelectObject(dc[page], GetStockObject(WHITE_BRUSH)));
            DeleteObject(SelectObject(dc[page], GetStockObject(SYSTEM_FONT)));
            DeleteObject(SelectObject(dc[page], saved[page]));
            DeleteDC(dc[page]);
        }
    }
    ReferencePages(const ReferencePages&) = delete;
    ReferencePages& operator=(const ReferencePages&) = delete;
};

// A one-pixel solid pen of the kind the library makes for line style 0.
HPEN make_solid_pen(COLORREF color) {
    LOGBRUSH brush{BS_SOLID, color, 0};
    return ExtCreatePen(PS_COSMETIC | PS_SOLID, 1, &brush, 0, nullptr);
}

// An 8 x 8 one-bit pattern brush (word-aligned rows), as fill style 9 uses.
HBRUSH make_pattern_brush() {
    static const unsigned char rows[16] = {0x33, 0xFF, 0xCC, 0xFF, 0x33, 0xFF, 0xCC, 0xFF,
                                           0x33, 0xFF, 0xCC, 0xFF, 0x33, 0xFF, 0xCC, 0xFF};
    HBITMAP bitmap = CreateBitmap(8, 8, 1, 1, rows);
    HBRUSH brush = CreatePatternBrush(bitmap);
    DeleteObject(bitmap);
    return brush;
}

HFONT make_font(int font, int char_size) {
    const GdiFont request = gdi_font_for(font_request_for(font, 0, char_size, 1, 1, 1, 1));
    return CreateFontA(request.height, request.width, request.escapement, request.orientation,
                       request.weight, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, request.pitch_and_family,
                       request.face_name);
}

void replace_object(HDC dc, HGDIOBJ object) {
    HGDIOBJ replaced = SelectObject(dc, object);
    if (replaced) DeleteObject(replaced);
}

// ---- Pixels ------------------------------------------------------------------------

// A window-sized block of `source` from its logical point (x, y), as
// 0x00RRGGBB per pixel, rows top to bottom.
std::vector<std::uint32_t> grab(HDC source, int x, int y) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = window_width;
    info.bmiHeader.biHeight = -window_height;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ saved = SelectObject(memory, section);
    BitBlt(memory, 0, 0, window_width, window_height, source, x, y, SRCCOPY);
    GdiFlush();
    std::vector<std::uint32_t> pixels(static_cast<const std::uint32_t*>(bits),
                                      static_cast<const std::uint32_t*>(bits) +
                                          window_width * window_height);
    for (std::uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
    SelectObject(memory, saved);
    DeleteDC(memory);
    DeleteObject(section);
    return pixels;
}

// Number of client pixels that differ from the visual page.
long screen_differences(WindowState& state) {
    WindowPlatform& platform = platform_of(state);
    platform.page_lock.acquire(INFINITE);
    HDC page = platform.page_dc[state.visual_page.load()];
    POINT origin{0, 0};
    DPtoLP(page, &origin, 1);
    const std::vector<std::uint32_t> shown_page = grab(page, origin.x, origin.y);
    platform.page_lock.release();
    HDC screen = GetDC(window_handle(state));
    const std::vector<std::uint32_t> client = grab(screen, 0, 0);
    ReleaseDC(window_handle(state), screen);
    long differing = 0;
    for (size_t i = 0; i < client.size(); ++i) differing += client[i] != shown_page[i];
    return differing;
}

// Microseconds from `start` until the client pixel (x, y) shows `want`, or a
// negative value when it has not within limit_us.
double until_shown(HWND window, int x, int y, COLORREF want, double start, double limit_us) {
    HDC screen = GetDC(window);
    double elapsed = -1.0;
    for (;;) {
        const double now = now_us();
        if (GetPixel(screen, x, y) == want) {
            elapsed = now - start;
            break;
        }
        if (now - start > limit_us) break;
        SwitchToThread();  // leave the cores to the window thread while polling
    }
    ReleaseDC(window, screen);
    return elapsed;
}

void wait_us(double microseconds) {
    const double end = now_us() + microseconds;
    while (now_us() < end) Sleep(1);
}

// ---- The measurements -----------------------------------------------------------------

void measure_operations() {
    std::printf("Drawing operations on a shown page (microseconds per call, median of %d "
                "batches of %d; ratio: median of the ratios of neighbouring batches)\n",
                repetitions, batch_size);
    std::printf("  %-34s %10s %10s %8s   %s\n", "operation", "library", "raw GDI", "ratio",
                "within 2x");

    ReferencePages ref;
    HDC dc = ref.dc[0];
    const COLORREF white = RGB(255, 255, 255);
    for (HDC page : ref.dc) {
        replace_object(page, make_solid_pen(white));
        replace_object(page, make_font(4, 2));
        SetTextColor(page, white);
        SetBkColor(page, RGB(0, 0, 0));
        SetTextAlign(page, TA_LEFT | TA_TOP);
    }
    set_text_style(4, 0, 2);

    // A short line, moved a little from call to call (both sides alike).
    // GDI leaves a line's last point unlit, the library lights it: the raw
    // side draws the same pixels the cheapest way, with one more point one
    // pixel to the right of the last.
    const SideBySide line = compare(
        [](int i) { const int o = i & 63; draw_line(10 + o, 20, 60 + o, 40); },
        [dc](int i) {
            const int o = i & 63;
            const POINT points[3] = {{10 + o, 20}, {60 + o, 40}, {61 + o, 40}};
            Polyline(dc, points, 3);
        });
    print_comparison("draw_line (50 px)", line);
    raw_line_us = line.raw_us;

    print_comparison("draw_rectangle (50 x 50)", compare(
        [](int i) { const int o = i & 63; draw_rectangle(100 + o, 100, 150 + o, 150); },
        [dc](int i) {
            const int o = i & 63;
            const POINT corners[5] = {{100 + o, 100}, {150 + o, 100}, {150 + o, 150},
                                      {100 + o, 150}, {100 + o, 100}};
            Polyline(dc, corners, 5);
        }));

    set_fill_style(1, 0x00FF00);
    replace_object(dc, CreateSolidBrush(RGB(0, 255, 0)));
    print_comparison("fill_bar solid (50 x 50)", compare(
        [](int i) { const int o = i & 63; fill_bar(200 + o, 100, 250 + o, 150); },
        [dc](int i) {
            const int o = i & 63;
            PatBlt(dc, 200 + o, 100, 50, 50, PATCOPY);  // the selected brush
        }));

    set_fill_style(9, 0x0000FF);
    replace_object(dc, make_pattern_brush());
    SetTextColor(dc, RGB(255, 0, 0));
    print_comparison("fill_bar pattern (50 x 50)", compare(
        [](int i) { const int o = i & 63; fill_bar(300 + o, 100, 350 + o, 150); },
        [dc](int i) {
            const int o = i & 63;
            PatBlt(dc, 300 + o, 100, 50, 50, PATCOPY);  // the selected brush
        }));
    SetTextColor(dc, white);

    print_comparison("draw_text_at (\"Sales 1234\")", compare(
        [](int i) { draw_text_at(20 + (i & 63), 300, "Sales 1234"); },
        [dc](int i) { TextOutA(dc, 20 + (i & 63), 300, "Sales 1234", 10); }));

    // Setters only write the window record; the page drawn on next makes and
    // selects what changed. So each setter is timed with the drawing call that
    // applies it, against GDI making the same object for one page and drawing.
    print_comparison("set_draw_color + draw_line", compare(
        [](int i) {
            set_draw_color(i & 1 ? 14 : 15);
            draw_line(10, 200, 60, 220);
        },
        [dc](int i) {
            const COLORREF color = i & 1 ? RGB(255, 255, 0) : RGB(255, 255, 255);
            SetTextColor(dc, color);
            replace_object(dc, make_solid_pen(color));
            const POINT points[3] = {{10, 200}, {60, 220}, {61, 220}};
            Polyline(dc, points, 3);
        }));

    print_comparison("set_fill_style solid + fill_bar", compare(
        [](int i) {
            set_fill_style(1, i & 1 ? 0x00FF00 : 0x0000FF);
            fill_bar(400, 100, 450, 150);
        },
        [dc](int i) {
            replace_object(dc, CreateSolidBrush(i & 1 ? RGB(0, 255, 0) : RGB(255, 0, 0)));
            PatBlt(dc, 400, 100, 50, 50, PATCOPY);  // the selected brush
        }));

    print_comparison("set_fill_style pattern + fill_bar", compare(
        [](int i) {
            set_fill_style(9, i & 1 ? 0x00FF00 : 0x0000FF);
            fill_bar(400, 200, 450, 250);
        },
        [dc](int) {
            replace_object(dc, make_pattern_brush());
            PatBlt(dc, 400, 200, 50, 50, PATCOPY);  // the selected brush
        }));

    print_comparison("set_text_style + draw_text_at", compare(
        [](int i) {
            set_text_style(4, 0, 2 + (i & 1));
            draw_text_at(20, 350, "Sales 1234");
        },
        [dc](int i) {
            replace_object(dc, make_font(4, 2 + (i & 1)));
            TextOutA(dc, 20, 350, "Sales 1234", 10);
        }));
    set_draw_color(15);
    set_fill_style(1, 15);
}

// From the return of a drawing call until the client pixels show it.
void measure_screen_latency(WindowState& state) {
    std::printf("\nTime from a call's return until the window's client pixels show it "
                "(milliseconds)\n");
    const int probe_x = 600, probe_y = 440;
    const COLORREF colors[2] = {RGB(255, 0, 0), RGB(0, 0, 255)};

    // Single calls, started at different moments of the repaint pacing.
    std::vector<double> single;
    int single_missed = 0;
    for (int sample = 0; sample < 40; ++sample) {
        const COLORREF color = colors[sample & 1];
        set_fill_style(1, static_cast<int>(color));
        fill_bar(probe_x - 5, probe_y - 5, probe_x + 5, probe_y + 5);
        const double start = now_us();
        const double shown = until_shown(window_handle(state), probe_x, probe_y, color, start, 1e6);
        if (shown < 0) ++single_missed;
        else single.push_back(shown / 1000.0);
        wait_us((sample % 12) * 1000.0);
    }
    std::printf("  single fill_bar:             median %7.2f  max %7.2f  (%zu samples, %d "
                "never shown)\n",
                median(single), maximum(single), single.size(), single_missed);

    // Bursts of thousands of calls; the last one changes the probe pixel.
    const int burst_calls = 5000;
    std::vector<double> burst_latency, burst_call_us;
    long worst_difference = 0;
    int burst_missed = 0;
    int burst_size = 0;
    for (int burst = 0; burst < 7; ++burst) {
        const COLORREF color = colors[burst & 1];
        const double begin = now_us();
        int calls = 0;
        for (int i = 0; i < burst_calls; ++i, calls += 2) {
            const int x = (i * 37) % 560, y = (i * 53) % 400;
            if (i % 16 == 0) set_draw_color(i / 16 % 16), ++calls;
            if (i % 16 == 8) set_fill_style(i / 16 % 12, (i * 0x010203) & 0xFFFFFF), ++calls;
            draw_line(x, y, x + 40, y + 25);
            fill_bar(x, y + 10, x + 30, y + 30);
        }
        set_fill_style(1, static_cast<int>(color));
        fill_bar(probe_x - 5, probe_y - 5, probe_x + 5, probe_y + 5);
        calls += 2;
        const double start = now_us();
        burst_call_us.push_back((start - begin) / calls);
        burst_size = calls;
        const double shown = until_shown(window_handle(state), probe_x, probe_y, color, start, 1e6);
        if (shown < 0) ++burst_missed;
        else burst_latency.push_back(shown / 1000.0);
        // One frame after the last call the whole client area must be the page.
        wait_us(20000.0 - (now_us() - start));
        worst_difference = std::max(worst_difference, screen_differences(state));
    }
    std::printf("  last call of a %d-call burst: median %7.2f  max %7.2f  (%zu bursts, %d "
                "never shown; %.3f us per call in the burst)\n",
                burst_size, median(burst_latency), maximum(burst_latency),
                burst_latency.size(), burst_missed, median(burst_call_us));
    std::printf("  client pixels differing from the visual page 20 ms after a burst: "
                "%ld (worst of the bursts)\n",
                worst_difference);
    set_draw_color(15);
    set_fill_style(1, 15);
}

void measure_references(WindowState& state) {
    std::printf("\nReference costs (microseconds per pair or call, median)\n");
    struct Row {
        const char* name;
        double us;
    };
    std::vector<Row> rows;

    HANDLE mutex = CreateMutexA(nullptr, FALSE, nullptr);
    auto kernel_mutex = [mutex](int) {
        WaitForSingleObject(mutex, 5000);
        ReleaseMutex(mutex);
    };
    CRITICAL_SECTION section;
    InitializeCriticalSection(&section);
    auto critical_section = [&section](int) {
        EnterCriticalSection(&section);
        LeaveCriticalSection(&section);
    };
    PageLock lock;
    auto page_lock = [&lock](int) {
        lock.acquire(page_lock_timeout_ms);
        lock.release();
    };
    auto find_state = [](int) { current_window_state(nullptr); };
    HWND window = window_handle(state);
    auto invalidate = [window](int i) {
        const RECT area{i & 63, 0, (i & 63) + 8, 8};
        InvalidateRect(window, &area, FALSE);
    };
    auto post = [window](int) { PostMessageA(window, WM_NULL, 0, 0); };

    auto run = [&rows](const char* name, auto body) {
        time_batch(body, batch_size);
        std::vector<double> times;
        for (int rep = 0; rep < repetitions; ++rep) times.push_back(time_batch(body, batch_size));
        rows.push_back(Row{name, median(times)});
    };
    run("kernel mutex wait + release", kernel_mutex);
    run("critical section enter + leave", critical_section);
    run("page lock acquire + release", page_lock);
    run("current_window_state", find_state);
    run("InvalidateRect, other thread", invalidate);
    run("PostMessage, other thread", post);
    // Every public call takes it once (docs/design.md, the library lock).
    run("library lock take + release", [](int) { const LibraryGuard guard; });
    for (const Row& row : rows) std::printf("  %-36s %10.3f\n", row.name, row.us);
    // Taking a kernel mutex twice per call (the drawing and the conversion of
    // the refreshed rectangle) and invalidating from the caller's thread.
    const double literal = raw_line_us + 2 * rows[0].us + rows[4].us;
    if (raw_line_us > 0)
        std::printf("  draw_line with two kernel mutex pairs and an InvalidateRect per call "
                    "would cost about %.1f us, %.0fx raw GDI\n",
                    literal, literal / raw_line_us);

    DeleteCriticalSection(&section);
    CloseHandle(mutex);
}

void measure_open_window() {
    std::vector<double> open_ms;
    for (int i = 0; i < 7; ++i) {
        const double start = now_us();
        const int number = open_window(window_width, window_height, "Timing", 40, 40, false,
                                       false);
        open_ms.push_back((now_us() - start) / 1000.0);
        if (number < 0) {
            std::printf("\nopen_window failed\n");
            return;
        }
        close_window(number);
    }
    std::printf("\nopen_window (%d x %d, until it returns): median %.2f ms, max %.2f ms\n",
                window_width, window_height, median(open_ms), maximum(open_ms));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) batch_size = std::max(1, std::atoi(argv[1]));
    if (argc > 2) repetitions = std::max(1, std::atoi(argv[2]));

    measure_open_window();

    const int number = open_window(window_width, window_height, "Benchmark", 0, 0, false, false);
    if (number < 0) {
        std::printf("open_window failed\n");
        return 1;
    }
    WindowState& state = *current_window_state(nullptr);
    std::printf("\n");
    measure_operations();
    measure_screen_latency(state);
    measure_references(state);
    close_window(-2);

    std::printf("\n%s\n", goals_missed ? "Some operations are more than 2x raw GDI."
                                       : "Every operation is within 2x of raw GDI.");
    std::fflush(stdout);
    return 0;
}
