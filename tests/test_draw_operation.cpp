// The drawing operation on every kind of line, outline, bar and shape: each
// pixel the call lights in copy is combined once with what the page held,
// every other pixel is left alone, and a shape drawn twice with XOR leaves
// the page as it was. Built twice: in the Windows suite (GDI's raster
// operations) and in the native one (the core's rasteriser, as the SDL2
// build draws).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "graphics.h"

namespace {

constexpr int width = 90;
constexpr int height = 70;

// Packed colours (0x00BBGGRR) none of which the background below holds: its
// red byte is always 0x10.
constexpr int pen = 0x5A0FC3;
constexpr int fill = 0x21B04D;
constexpr int gap = 0x9C6E27;  // background colour of hatches and patterns

struct Shape {
    const char* name;
    std::function<void()> draw;
    // False for one-pixel lines that cross themselves: the crossing pixel is
    // combined once for each pass over it, as the platform's lines do.
    bool once = true;
};

const int zigzag[] = {5, 5, 80, 60, 80, 5, 5, 60};  // crosses itself
const int triangle[] = {10, 60, 45, 4, 84, 66};
const int dashes = 0x3C7;

void style(int line_style, int thickness) { set_line_style(line_style, dashes, thickness); }

std::vector<Shape> shapes() {
    return {
        {"thin line", [] { style(0, 1); draw_line(3, 4, 85, 51); }},
        {"thick line", [] { style(0, 7); draw_line(3, 4, 85, 51); }},
        {"dashed thin line", [] { style(4, 1); draw_line(3, 60, 85, 10); }},
        {"dashed thick line", [] { style(1, 5); draw_line(3, 60, 85, 10); }},
        {"thick point", [] { style(0, 6); draw_line(40, 30, 40, 30); }},
        {"line_to", [] { style(0, 3); move_to(5, 5); line_to(60, 20); }},
        {"line_relative", [] { style(0, 3); move_to(60, 20); line_relative(-30, 40); }},
        {"thin rectangle", [] { style(0, 1); draw_rectangle(10, 8, 70, 50); }},
        {"thick rectangle", [] { style(0, 9); draw_rectangle(10, 8, 70, 50); }},
        {"rectangle on one row", [] { style(0, 1); draw_rectangle(10, 20, 70, 20); }},
        {"solid bar", [] { set_fill_style(1, fill); fill_bar(7, 9, 66, 44); }},
        {"hatched bar", [] { set_fill_style(7, fill); fill_bar(7, 9, 66, 44); }},
        {"pattern bar over the page", [] { set_fill_style(10, fill); fill_bar(0, 0, width, height); }},
        {"thick polyline crossing itself", [] { style(0, 5); draw_polyline(4, zigzag); }},
        {"thin polyline crossing itself", [] { style(0, 1); draw_polyline(4, zigzag); }, false},
        {"thin polygon", [] { style(0, 1); draw_polygon(3, triangle); }},
        {"filled polygon, thin pen",
         [] { style(0, 1); set_fill_style(1, fill); fill_polygon(3, triangle); }},
        {"filled polygon, thick dashed pen",
         [] { style(2, 4); set_fill_style(9, fill); fill_polygon(3, triangle); }},
        {"thin circle", [] { style(0, 1); draw_circle(45, 35, 25); }},
        {"thick circle", [] { style(0, 6); draw_circle(45, 35, 25); }},
        {"thin ellipse", [] { style(0, 1); draw_ellipse(45, 35, 40, 12); }},
        {"filled ellipse, pattern",
         [] { style(0, 1); set_fill_style(5, fill); fill_ellipse(45, 35, 40, 30); }},
        {"filled ellipse, thick pen",
         [] { style(0, 5); set_fill_style(1, fill); fill_ellipse(45, 35, 30, 20); }},
        {"thin arc", [] { style(0, 1); draw_arc(45, 35, 20, 250, 28); }},
        {"thick dashed arc", [] { style(3, 5); draw_elliptical_arc(45, 35, 300, 120, 35, 25); }},
        {"pie", [] { style(0, 1); set_fill_style(1, fill); fill_pie(45, 35, 30, 300, 30); }},
        {"thick pie, hatched",
         [] { style(0, 4); set_fill_style(8, fill); fill_elliptical_pie(45, 35, 200, 90, 38, 26); }},
        {"clipped thick line",
         [] { style(0, 7); set_viewport(20, 10, 60, 50, 1); draw_line(-30, -5, 50, 45); }},
        {"moved viewport, filled ellipse",
         [] {
             style(0, 3);
             set_viewport(30, 20, width, height, 0);
             set_fill_style(1, fill);
             fill_ellipse(0, 0, 25, 18);
         }},
    };
}

using Pixels = std::vector<int>;

// The packed colour of a get_pixel value: palette numbers by the standard
// palette, and the mark of packed values 0..15 dropped.
int packed(int value) {
    static const int palette[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                    0x008080, 0xC0C0C0, 0x808080, 0xFF8080, 0x80FF80, 0xFFFF80,
                                    0x8080FF, 0xFF80FF, 0x00FFFF, 0xFFFFFF};
    return value >= 0 && value <= 15 ? palette[value] : value & 0xFFFFFF;
}

// The whole page (get_pixel takes viewport coordinates) as packed colours.
Pixels snapshot() {
    set_viewport(0, 0, width, height, 0);
    Pixels pixels;
    pixels.reserve(width * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.push_back(packed(get_pixel(x, y)));
    return pixels;
}

// The page pixel p combined with the drawn colour c by an IMAGE_ operation.
int combined(int operation, int p, int c) {
    switch (operation) {
    case IMAGE_XOR: return p ^ c;
    case IMAGE_OR: return p | c;
    case IMAGE_AND: return p & c;
    case IMAGE_NOT: return ~c & 0xFFFFFF;
    default: return c;
    }
}

const char* operation_name(int operation) {
    static const char* const names[] = {"copy", "XOR", "OR", "AND", "NOT"};
    return names[operation - IMAGE_COPY];
}

class DrawOperation : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = open_window(width, height, "draw operation", 0, 0, false, false);
        ASSERT_GE(window_, 0);
    }
    void TearDown() override { close_window(window_); }

    // A background of a different colour at every pixel, put in copy, and
    // the drawing state the shapes start from.
    void paint_background() {
        set_draw_operation(IMAGE_COPY);
        set_viewport(0, 0, width, height, 0);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) put_pixel(x, y, (x * 3) << 16 | (y * 3) << 8 | 0x10);
        set_draw_color(pen);
        set_background_color(gap);
    }
    int window_ = -1;
};

TEST_F(DrawOperation, EachOperationCombinesEveryPixelCopyWouldDrawOnce) {
    for (const Shape& shape : shapes()) {
        paint_background();
        const Pixels before = snapshot();
        shape.draw();
        const Pixels copy = snapshot();
        for (int operation = IMAGE_XOR; operation <= IMAGE_NOT; ++operation) {
            if (!shape.once && operation == IMAGE_XOR) continue;
            SCOPED_TRACE(testing::Message() << shape.name << ", " << operation_name(operation));
            paint_background();
            set_draw_operation(operation);
            shape.draw();
            const Pixels drawn = snapshot();
            int wrong = 0, lit = 0;
            for (std::size_t i = 0; i < drawn.size(); ++i) {
                const bool touched = copy[i] != before[i];
                lit += touched ? 1 : 0;
                const int expected = touched ? combined(operation, before[i], copy[i]) : before[i];
                if (drawn[i] != expected && wrong++ < 3)
                    ADD_FAILURE() << "pixel (" << i % width << ", " << i / width << "): "
                                  << std::hex << drawn[i] << ", expected " << expected;
            }
            EXPECT_EQ(wrong, 0);
            EXPECT_GT(lit, 0);
        }
    }
}

TEST_F(DrawOperation, ShapesDrawnTwiceWithXorLeaveThePageAsItWas) {
    for (const Shape& shape : shapes()) {
        SCOPED_TRACE(shape.name);
        paint_background();
        const Pixels before = snapshot();
        set_draw_operation(IMAGE_XOR);
        shape.draw();
        EXPECT_NE(snapshot(), before);
        shape.draw();
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_F(DrawOperation, PixelsAndFloodFillIgnoreIt) {
    paint_background();
    set_fill_style(1, fill);
    fill_bar(10, 10, 40, 40);
    set_draw_operation(IMAGE_XOR);
    put_pixel(5, 5, pen);
    EXPECT_EQ(get_pixel(5, 5), pen);
    flood_fill(20, 20, pen);  // the fill colour again, not the fill XORed away
    EXPECT_EQ(get_pixel(20, 20), fill);
    EXPECT_EQ(get_draw_operation(), IMAGE_XOR);
}

TEST_F(DrawOperation, TextIgnoresIt) {
    if (text_width("W") == 0) GTEST_SKIP() << "this backend draws no text";
    set_text_opaque(false);
    paint_background();
    draw_text_at(10, 10, "XOR");
    const Pixels copy = snapshot();
    paint_background();
    const Pixels before = snapshot();
    set_draw_operation(IMAGE_XOR);
    draw_text_at(10, 10, "XOR");
    const Pixels drawn = snapshot();
    EXPECT_NE(drawn, before);
    EXPECT_EQ(drawn, copy);
}

TEST_F(DrawOperation, OtherValuesAreRefusedAndChangeNothing) {
    set_draw_operation(IMAGE_OR);
    get_error_code();
    for (int value : {-1, IMAGE_NOT + 1, 1000}) {
        set_draw_operation(value);
        EXPECT_EQ(get_error_code(), GRAPHICS_ERROR_GENERAL) << value;
        EXPECT_EQ(get_draw_operation(), IMAGE_OR) << value;
    }
}

}  // namespace
