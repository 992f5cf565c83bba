// input_text_bench: the mouse, keyboard and text-measuring queries and the
// font cache, timed side by side with the raw calls they stand for, in one
// run: get_mouse_x against GetCursorPos + ScreenToClient, key_down against
// GetKeyState, text_width against GetTextExtentPoint32A on a memory DC with
// the same font, and setting a text style used before (then measuring a
// letter, or drawing a text) against making, using and deleting its font.
// Each figure is the median of batches; the ratio is
// the median of the ratios of neighbouring batches.
//
// Usage: input_text_bench [batch [repetitions]]   (defaults 2000 and 31)
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "backends/win32/gdi_fonts.h"
#include "core/fonts.h"
#include "bench_clock.h"
#include "raw_page.h"
#include "graphics.h"

namespace {

int batch_size = 2000;
int repetitions = 31;



volatile long sink = 0;  // keeps the answers from being optimised away

template <typename Body>
double time_batch(Body& body) {
    const double start = now_us();
    for (int i = 0; i < batch_size; ++i) body(i);
    return (now_us() - start) / batch_size;
}

template <typename Library, typename Raw>
void compare(const char* name, const char* raw_name, Library library, Raw raw, double goal_us,
             double goal_ratio) {
    time_batch(library);
    time_batch(raw);
    std::vector<double> library_times, raw_times, ratios;
    for (int rep = 0; rep < repetitions; ++rep) {
        const bool library_first = rep % 2 == 0;
        const double first = library_first ? time_batch(library) : time_batch(raw);
        const double second = library_first ? time_batch(raw) : time_batch(library);
        library_times.push_back(library_first ? first : second);
        raw_times.push_back(library_first ? second : first);
        ratios.push_back(library_times.back() / raw_times.back());
    }
    const double library_us = median(library_times), ratio = median(ratios);
    const bool met = library_us < goal_us || ratio <= goal_ratio;
    std::printf("  %-32s %9.3f  %-40s %9.3f %7.2f   %s\n", name, library_us, raw_name,
                median(raw_times), ratio, met ? "yes" : "NO");
}

HFONT make_font(int font, int char_size) {
    const GdiFont request = gdi_font_for(font_request_for(font, 0, char_size, 1, 1, 1, 1));
    return CreateFontA(request.height, request.width, request.escapement, request.orientation,
                       request.weight, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, request.pitch_and_family,
                       request.face_name);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) batch_size = std::max(1, std::atoi(argv[1]));
    if (argc > 2) repetitions = std::max(1, std::atoi(argv[2]));

    if (open_window(640, 480, "input and text bench", 0, 0, false, false) < 0) return 1;
    HWND window = GetForegroundWindow();
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = make_raw_page_bitmap(640, 480);
    HGDIOBJ saved_bitmap = SelectObject(dc, bitmap);
    ReleaseDC(nullptr, screen);
    HFONT font = make_font(4, 2);
    HGDIOBJ saved_font = SelectObject(dc, font);
    set_text_style(4, 0, 2);

    std::printf("Queries and the font cache (microseconds per call, median of %d batches of "
                "%d; goal: under 1 us or within 1.2x of the raw call; a style used before at "
                "least 10x faster than making its font)\n",
                repetitions, batch_size);
    std::printf("  %-32s %9s  %-40s %9s %7s   %s\n", "library", "us", "raw", "us", "ratio",
                "goal met");
    compare("get_mouse_x", "GetCursorPos + ScreenToClient",
            [](int) { sink += get_mouse_x(); },
            [window](int) {
                POINT point;
                GetCursorPos(&point);
                ScreenToClient(window, &point);
                sink += point.x;
            },
            1.0, 1.2);
    compare("key_down('A')", "GetKeyState('A')", [](int) { sink += key_down('A'); },
            [](int) { sink += GetKeyState('A') < 0; }, 1.0, 1.2);
    compare("text_width(\"Sales 1234\")", "GetTextExtentPoint32A",
            [](int) { sink += text_width("Sales 1234"); },
            [dc](int) {
                SIZE size;
                GetTextExtentPoint32A(dc, "Sales 1234", 10, &size);
                sink += size.cx;
            },
            1.0, 1.2);
    // A style used before, then used once (one letter measured): the library
    // finds its kept font and measures in that font's own DC; the raw side
    // makes the font, selects it, measures and deletes it.
    SelectObject(dc, saved_font);
    compare("set_text_style + text_width(\"S\")", "CreateFontA + select + measure + delete",
            [](int i) {
                set_text_style(4, 0, 2 + (i & 1));
                sink += text_width("S");
            },
            [dc](int i) {
                HFONT made = make_font(4, 2 + (i & 1));
                HGDIOBJ before = SelectObject(dc, made);
                SIZE size;
                GetTextExtentPoint32A(dc, "S", 1, &size);
                sink += size.cx;
                SelectObject(dc, before);
                DeleteObject(made);
            },
            0.0, 0.1);
    // Drawing needs the font in the page itself: the library selects its
    // kept font, the raw side makes, selects, draws and deletes one.
    compare("set_text_style + draw_text_at", "CreateFontA + select + TextOutA + delete",
            [](int i) {
                set_text_style(4, 0, 2 + (i & 1));
                draw_text_at(20, 20, "Sales 1234");
            },
            [dc](int i) {
                HFONT made = make_font(4, 2 + (i & 1));
                HGDIOBJ before = SelectObject(dc, made);
                TextOutA(dc, 20, 20, "Sales 1234", 10);
                SelectObject(dc, before);
                DeleteObject(made);
            },
            0.0, 0.1);

    DeleteObject(font);
    DeleteObject(SelectObject(dc, saved_bitmap));
    DeleteDC(dc);
    close_window(-2);
    return 0;
}
