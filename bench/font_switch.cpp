// font_switch_bench: what a switch between two text styles costs, call by
// call, on the platform this runs on: making and deleting a font, selecting
// one of two fonts into a memory DC shaped like a page, measuring a letter
// right after a switch, the DC state calls a switch could bring along, and
// measuring through a DC that keeps each font selected for good, so that the
// page selects nothing. Then the library's own switch, in the same run.
// Each figure is the median of batches, in microseconds per call.
//
// Usage: font_switch_bench [batch [repetitions]]   (defaults 2000 and 15)
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench_clock.h"
#include "raw_page.h"
#include "backends/win32/gdi_fonts.h"
#include "core/fonts.h"
#include "graphics.h"

namespace {

int batch_size = 2000;
int repetitions = 15;

volatile long sink = 0;  // keeps the answers from being optimised away

// The font of text style (4, 0, size), as the library asks for it.
HFONT make_font(int char_size) {
    const GdiFont request = gdi_font_for(font_request_for(4, 0, char_size, 1, 1, 1, 1));
    return CreateFontA(request.height, request.width, request.escapement, request.orientation,
                       request.weight, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, request.pitch_and_family,
                       request.face_name);
}

// A memory DC holding a bitmap of the pages' format, as a page is made.
struct PageLikeDc {
    HDC dc = nullptr;
    HGDIOBJ saved_bitmap = nullptr;
    PageLikeDc(int width, int height) {
        HDC screen = GetDC(nullptr);
        dc = CreateCompatibleDC(screen);
        saved_bitmap = SelectObject(dc, make_raw_page_bitmap(width, height));
        ReleaseDC(nullptr, screen);
    }
    ~PageLikeDc() {
        DeleteObject(SelectObject(dc, saved_bitmap));
        DeleteDC(dc);
    }
};

// Median time per call of `body(i)` over batches; `before_batch` and
// `after_batch` run untimed around each batch.
template <typename Body, typename Before, typename After>
double per_call(Body body, Before before_batch, After after_batch) {
    std::vector<double> times;
    for (int rep = 0; rep <= repetitions; ++rep) {
        before_batch();
        const double start = now_us();
        for (int i = 0; i < batch_size; ++i) body(i);
        const double elapsed = (now_us() - start) / batch_size;
        after_batch();
        if (rep > 0) times.push_back(elapsed);  // the first batch warms up
    }
    return median(times);
}

template <typename Body>
double per_call(Body body) {
    return per_call(body, [] {}, [] {});
}

void row(const char* what, double us) { std::printf("  %-62s %9.3f\n", what, us); }

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) batch_size = std::max(1, std::atoi(argv[1]));
    if (argc > 2) repetitions = std::max(1, std::atoi(argv[2]));

    std::printf("A switch between two fonts, call by call (microseconds per call, median of %d "
                "batches of %d)\n",
                repetitions, batch_size);

    PageLikeDc page(640, 480);
    HFONT fonts[2] = {make_font(2), make_font(3)};
    const HGDIOBJ stock_font = SelectObject(page.dc, fonts[0]);
    SIZE size{};
    GetTextExtentPoint32A(page.dc, "S", 1, &size);
    SelectObject(page.dc, fonts[1]);
    GetTextExtentPoint32A(page.dc, "S", 1, &size);

    std::vector<HFONT> made(static_cast<size_t>(batch_size));
    row("CreateFontA (two styles in turn)", per_call(
        [&](int i) { made[i] = make_font(2 + (i & 1)); }, [] {},
        [&] { for (HFONT font : made) DeleteObject(font); }));
    row("DeleteObject of a font never selected", per_call(
        [&](int i) { DeleteObject(made[i]); },
        [&] { for (int i = 0; i < batch_size; ++i) made[i] = make_font(2 + (i & 1)); }, [] {}));
    row("DeleteObject of a font selected once", per_call(
        [&](int i) { DeleteObject(made[i]); },
        [&] {
            for (int i = 0; i < batch_size; ++i) {
                made[i] = make_font(2 + (i & 1));
                SelectObject(page.dc, made[i]);
            }
            SelectObject(page.dc, fonts[0]);
        },
        [] {}));
    row("SelectObject, fonts A and B in turn", per_call(
        [&](int i) { SelectObject(page.dc, fonts[i & 1]); }));
    row("SelectObject of the font already selected", per_call(
        [&](int) { SelectObject(page.dc, fonts[0]); }));
    row("SelectObject A/B + GetTextExtentPoint32A(\"S\")", per_call([&](int i) {
            SelectObject(page.dc, fonts[i & 1]);
            SIZE s;
            GetTextExtentPoint32A(page.dc, "S", 1, &s);
            sink += s.cx;
        }));
    row("SelectObject A/B + TextOutA(\"Sales 1234\")", per_call([&](int i) {
            SelectObject(page.dc, fonts[i & 1]);
            TextOutA(page.dc, 20, 20, "Sales 1234", 10);
        }));
    SelectObject(page.dc, fonts[0]);
    row("GetTextExtentPoint32A(\"S\"), no switch", per_call([&](int) {
            SIZE s;
            GetTextExtentPoint32A(page.dc, "S", 1, &s);
            sink += s.cx;
        }));
    row("GetTextMetricsA", per_call([&](int) {
            TEXTMETRICA metrics;
            GetTextMetricsA(page.dc, &metrics);
            sink += metrics.tmAscent;
        }));
    row("SetTextAlign", per_call([&](int i) { SetTextAlign(page.dc, i & 1 ? TA_TOP : TA_BASELINE); }));
    row("SetTextColor", per_call([&](int i) { SetTextColor(page.dc, i & 1 ? 0xFF : 0xFF00); }));
    row("TextOutA(\"Sales 1234\"), no switch", per_call(
        [&](int) { TextOutA(page.dc, 20, 20, "Sales 1234", 10); }));
    row("CreateFontA + select + extent + select back + DeleteObject", per_call([&](int i) {
            HFONT font = make_font(2 + (i & 1));
            HGDIOBJ before = SelectObject(page.dc, font);
            SIZE s;
            GetTextExtentPoint32A(page.dc, "S", 1, &s);
            sink += s.cx;
            SelectObject(page.dc, before);
            DeleteObject(font);
        }));
    row("CreateFontA + select + TextOutA + select back + DeleteObject", per_call([&](int i) {
            HFONT font = make_font(2 + (i & 1));
            HGDIOBJ before = SelectObject(page.dc, font);
            TextOutA(page.dc, 20, 20, "Sales 1234", 10);
            SelectObject(page.dc, before);
            DeleteObject(font);
        }));

    HDC bare = CreateCompatibleDC(page.dc);  // the DC's own one-pixel monochrome bitmap
    const HGDIOBJ bare_font = SelectObject(bare, fonts[0]);
    row("SelectObject A/B, memory DC with no bitmap selected", per_call(
        [&](int i) { SelectObject(bare, fonts[i & 1]); }));
    SelectObject(bare, bare_font);
    DeleteDC(bare);
    row("measuring DC: CreateCompatibleDC + 1x1 bitmap + font, deleted", per_call([&](int i) {
            HDC dc = CreateCompatibleDC(page.dc);
            HBITMAP bitmap = CreateCompatibleBitmap(page.dc, 1, 1);
            HGDIOBJ saved_bitmap = SelectObject(dc, bitmap);
            HGDIOBJ saved_font = SelectObject(dc, fonts[i & 1]);
            SelectObject(dc, saved_font);
            SelectObject(dc, saved_bitmap);
            DeleteObject(bitmap);
            DeleteDC(dc);
        }));

    // Each font kept selected in a small DC of its own for as long as it
    // lives: measuring needs no selection, and the platform keeps the font
    // realised while a DC holds it.
    HDC font_dc[2];
    HGDIOBJ font_dc_saved[2][2];
    for (int f = 0; f < 2; ++f) {
        font_dc[f] = CreateCompatibleDC(page.dc);
        font_dc_saved[f][0] = SelectObject(font_dc[f], CreateCompatibleBitmap(page.dc, 1, 1));
        font_dc_saved[f][1] = SelectObject(font_dc[f], fonts[f]);
    }
    row("GetTextExtentPoint32A(\"S\") on A's DC / B's DC in turn", per_call([&](int i) {
            SIZE s;
            GetTextExtentPoint32A(font_dc[i & 1], "S", 1, &s);
            sink += s.cx;
        }));
    row("SelectObject A/B into the page, both also held by own DCs", per_call(
        [&](int i) { SelectObject(page.dc, fonts[i & 1]); }));
    row("  + TextOutA(\"Sales 1234\")", per_call([&](int i) {
            SelectObject(page.dc, fonts[i & 1]);
            TextOutA(page.dc, 20, 20, "Sales 1234", 10);
        }));
    for (int f = 0; f < 2; ++f) {
        SelectObject(font_dc[f], font_dc_saved[f][1]);
        DeleteObject(SelectObject(font_dc[f], font_dc_saved[f][0]));
        DeleteDC(font_dc[f]);
    }
    SelectObject(page.dc, stock_font);

    // The library, styles (4, 0, 2) and (4, 0, 3) in turn, both used before.
    if (open_window(640, 480, "font switch bench", 0, 0, false, false) < 0) return 1;
    set_text_style(4, 0, 2);
    sink += text_width("S");
    set_text_style(4, 0, 3);
    sink += text_width("S");
    row("library: text_width(\"S\"), no switch", per_call([](int) { sink += text_width("S"); }));
    row("library: set_text_style (used before) alone", per_call(
        [](int i) { set_text_style(4, 0, 2 + (i & 1)); }));
    row("library: set_text_style (used before) + text_width(\"S\")", per_call([](int i) {
            set_text_style(4, 0, 2 + (i & 1));
            sink += text_width("S");
        }));
    row("library: set_text_style (used before) + draw_text_at", per_call([](int i) {
            set_text_style(4, 0, 2 + (i & 1));
            draw_text_at(20, 20, "Sales 1234");
        }));

    // A style never used before, every time (a new direction: upright text
    // turned by whole turns), so each call makes a font; the library also
    // makes the font's measuring DC and, its cache full, deletes the least
    // recently used font with its DC. Fewer calls per batch: each is slow.
    const int full_batch = batch_size;
    batch_size = std::max(1, batch_size / 10);
    static int turns = 0;
    row("library: set_text_style (new style) + text_width(\"S\")", per_call([](int) {
            set_text_style(4, 4 * ++turns, 2);
            sink += text_width("S");
        }));
    row("CreateFontA (new style) + select + extent + select back + delete", per_call([&](int) {
            const GdiFont request = gdi_font_for(font_request_for(4, 4 * ++turns, 2, 1, 1, 1, 1));
            HFONT font = CreateFontA(request.height, request.width, request.escapement,
                                     request.orientation, request.weight, 0, 0, 0,
                                     DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                     DEFAULT_QUALITY, request.pitch_and_family,
                                     request.face_name);
            HGDIOBJ before = SelectObject(page.dc, font);
            SIZE s;
            GetTextExtentPoint32A(page.dc, "S", 1, &s);
            sink += s.cx;
            SelectObject(page.dc, before);
            DeleteObject(font);
        }));
    batch_size = full_batch;
    close_window(-2);

    for (HFONT font : fonts) DeleteObject(font);
    return 0;
}
