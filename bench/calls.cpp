// Every drawing call timed through the public header alone, so that the same
// program is built for Windows (run under Wine) and natively (the SDL2
// backend) and the two runs compared line by line (scripts/bench-calls.sh).
// Each line: the call, then the median microseconds per call over
// `repetitions` batches of `batch` calls, drawn on a shown 640 x 480 page with
// auto refresh on, as a program draws.
//
//   calls_bench [batch [repetitions]]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "graphics.h"

namespace {

double now_us() {
    return std::chrono::duration<double, std::micro>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

struct Call {
    const char* name;
    std::function<void(int)> run;  // the i-th call of a batch
};

}  // namespace

int main(int argc, char** argv) {
    const int batch = argc > 1 ? std::max(1, std::atoi(argv[1])) : 500;
    const int repetitions = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;
    if (open_window(640, 480, "calls", 0, 0, false, false) < 0) return 1;

    // A 32 x 32 sprite, and a closed 50 x 50 box for the flood fill.
    set_fill_style(1, 14);
    fill_bar(0, 0, 31, 31);
    set_draw_color(4);
    draw_circle(16, 16, 12);
    graphics_image* sprite = get_image(0, 0, 31, 31);
    const int star[] = {300, 200, 325, 260, 270, 222, 330, 222, 275, 260};

    const std::vector<Call> calls = {
        {"draw_line (50 px)", [](int i) { draw_line(10, 10 + i % 400, 60, 30 + i % 400); }},
        {"draw_rectangle (50 x 50)", [](int i) { draw_rectangle(10 + i % 500, 10, 60 + i % 500, 60); }},
        {"fill_bar solid (50 x 50)",
         [](int i) {
             if (i == 0) set_fill_style(1, 2);
             fill_bar(10 + i % 500, 100, 59 + i % 500, 149);
         }},
        {"fill_bar pattern (50 x 50)",
         [](int i) {
             if (i == 0) set_fill_style(9, 5);
             fill_bar(10 + i % 500, 100, 59 + i % 500, 149);
         }},
        {"set_draw_color + draw_line",
         [](int i) {
             set_draw_color(i % 15 + 1);
             draw_line(10, 10 + i % 400, 60, 30 + i % 400);
         }},
        {"put_pixel", [](int i) { put_pixel(i % 640, (i / 640) % 480, i % 16); }},
        {"get_pixel", [](int i) { (void)get_pixel(i % 640, (i / 640) % 480); }},
        {"draw_circle (r 25)", [](int i) { draw_circle(100 + i % 400, 240, 25); }},
        {"draw_ellipse (40 x 20)", [](int i) { draw_ellipse(100 + i % 400, 240, 40, 20); }},
        {"fill_ellipse (40 x 20)",
         [](int i) {
             if (i == 0) set_fill_style(1, 3);
             fill_ellipse(100 + i % 400, 240, 40, 20);
         }},
        {"fill_pie (r 30, 0..270)", [](int i) { fill_pie(100 + i % 400, 300, 0, 270, 30); }},
        {"draw_arc (r 30, 0..180)", [](int i) { draw_arc(100 + i % 400, 300, 0, 180, 30); }},
        {"draw_polygon (5 points)", [&](int) { draw_polygon(5, star); }},
        {"fill_polygon (5 points)", [&](int) { fill_polygon(5, star); }},
        {"move_to + line_to (50 px)",
         [](int i) {
             move_to(10, 10 + i % 400);
             line_to(60, 30 + i % 400);
         }},
        {"flood_fill (48 x 48 box)",
         [](int i) {
             if (i == 0) {
                 set_draw_color(15);
                 draw_rectangle(400, 400, 449, 449);
             }
             set_fill_style(1, i % 2 ? 9 : 10);
             flood_fill(425, 425, 15);
         }},
        {"get_image + free_image (32 x 32)",
         [](int i) { free_image(get_image(i % 600, 0, i % 600 + 31, 31)); }},
        {"put_image copy (32 x 32)",
         [&](int i) { put_image(i % 600, 200, sprite, IMAGE_COPY); }},
        {"put_image xor (32 x 32)", [&](int i) { put_image(i % 600, 200, sprite, IMAGE_XOR); }},
        {"draw_text_at (\"Sales 1234\")", [](int i) { draw_text_at(10, i % 450, "Sales 1234"); }},
        {"text_width (\"Sales 1234\")", [](int) { (void)text_width("Sales 1234"); }},
        {"set_text_style + draw_text_at",
         [](int i) {
             set_text_style(i % 2 ? 3 : 1, 0, 2);
             draw_text_at(10, i % 450, "Sales 1234");
         }},
        {"clear_page (640 x 480)", [](int) { clear_page(); }},
        {"set_visual_page (640 x 480 flip)", [](int i) { set_visual_page(i % 2); }},
    };

    std::printf("per call, median of %d batches of %d calls (us)\n", repetitions, batch);
    for (const Call& call : calls) {
        set_visual_page(0);
        set_active_page(0);
        set_text_style(0, 0, 1);
        std::vector<double> per_call;
        call.run(0);  // first use: caches and fonts made outside the timing
        for (int repetition = 0; repetition < repetitions; ++repetition) {
            const double start = now_us();
            for (int i = 0; i < batch; ++i) call.run(i);
            per_call.push_back((now_us() - start) / batch);
        }
        std::printf("%-36s %10.3f\n", call.name, median(per_call));
    }
    free_image(sprite);
    close_window(-2);
    return 0;
}
