// Getting and putting images on real pages: the rectangle copied, each way of
// combining an image with the page, clipping, refresh, and images that
// outlive their window.
#include <climits>
#include <cstdint>
#include <vector>

#include "core/images.h"
#include "support/page_access.h"
#include "support/window_io.h"

namespace {

// ---- Page areas ------------------------------------------------------------------

TEST(ImageArea, CornersAreMovedByTheViewportAndClampedIntoThePage) {
    // The page is 200 x 100. The origin is added to each corner, the corners are put in order, and
    // each is clamped into the page. Example: origin (50, 30) with corners (140, 60) and (200, 90)
    // gives (190, 90) and (250, 120). Clamping makes them (190, 90) and (199, 99), so the area is
    // 10 x 10.
    const struct {
        int origin_x, origin_y, left, top, right, bottom;
        PageArea expected;
    } cases[] = {
        {0, 0, 10, 20, 10, 20, {10, 20, 1, 1}},
        {0, 0, 30, 40, 20, 10, {20, 10, 11, 31}},  // corners in either order
        {0, 0, -5, -5, 500, 500, {0, 0, 200, 100}},
        {50, 30, 0, 0, 9, 9, {50, 30, 10, 10}},
        {50, 30, -60, -40, -55, -35, {0, 0, 1, 1}},
        {50, 30, 140, 60, 200, 90, {190, 90, 10, 10}},
        // Sums beyond int neither wrap nor overflow.
        {50, 30, INT_MAX - 10, INT_MAX, INT_MAX, INT_MAX - 1, {199, 99, 1, 1}},
        {-50, -30, INT_MIN, INT_MIN, INT_MIN + 5, 0, {0, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        // Each failure is labelled with the case's inputs, since the loop hides which row failed.
        SCOPED_TRACE(::testing::Message() << "origin (" << c.origin_x << ", " << c.origin_y
                                          << "), corners (" << c.left << ", " << c.top << ", "
                                          << c.right << ", " << c.bottom << ")");
        const PageArea area = viewport_area_on_page(200, 100, c.origin_x, c.origin_y, c.left,
                                                    c.top, c.right, c.bottom);
        EXPECT_EQ(area.left, c.expected.left);
        EXPECT_EQ(area.top, c.expected.top);
        EXPECT_EQ(area.cx, c.expected.cx);
        EXPECT_EQ(area.cy, c.expected.cy);
    }
}

// ---- On real pages ------------------------------------------------------------------

constexpr int page_width = 200;
constexpr int page_height = 150;

// Owns an image for a test.
struct Image {
    // The image is freed in the destructor, so an ASSERT that returns early still frees it;
    // copying is deleted so the handle is freed only once.
    graphics_image* handle;
    explicit Image(graphics_image* made) : handle(made) {}
    ~Image() { free_image(handle); }
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
};

// The page's pixels that an image at page point (x, y) of size cx x cy
// covers, rows top to bottom.
std::vector<pages::Color> area_of(const pages::Snapshot& page, int x, int y, int cx, int cy) {
    // Pixels go in row-major order, the same order pixels_of uses, so the two vectors compare
    // element by element.
    std::vector<pages::Color> area;
    for (int row = y; row < y + cy; ++row)
        for (int column = x; column < x + cx; ++column) area.push_back(page.at(column, row));
    return area;
}

std::vector<pages::Color> pixels_of(const graphics_image* image) {
    std::vector<pages::Color> pixels;
    for (int y = 0; y < image->pixels.height; ++y)
        for (int x = 0; x < image->pixels.width; ++x)
            pixels.push_back(pixel_color(image->pixels, x, y));
    return pixels;
}

// Before each test the fixture opens a 200 x 150 window and paints page 0 with the pattern of seed
// 0.
class Images : public pages::WindowTest {
protected:
    void SetUp() override {
        open(page_width, page_height);
        pages::paint_test_pattern(*state, 0, 0);
    }
    pages::Snapshot page() { return pages::page_snapshot(*state, 0); }

    // An image of a pattern unlike the page's: cut from the page painted
    // with another seed, which is then painted back.
    graphics_image* other_pattern(int cx, int cy) {
        // get_image's corners are inclusive: for cx = 40 the corners 0 to 39 give an image 40
        // wide. Repainting seed 0 afterwards restores the page that the tests compare against.
        pages::paint_test_pattern(*state, 0, 91);
        graphics_image* image = get_image(0, 0, cx - 1, cy - 1);
        pages::paint_test_pattern(*state, 0, 0);
        return image;
    }
};

// get_image takes inclusive corners relative to the viewport origin; the library orders and clamps
// them to the page, and the image's pixels must equal the page area they name.
TEST_F(Images, GetImageCopiesTheRectangleWithItsCornersClampedToThePage) {
    const pages::Snapshot before = page();
    const struct {
        int viewport_x, viewport_y, left, top, right, bottom;
        int x, y, cx, cy;  // on the page
    } cases[] = {
        {0, 0, 10, 20, 73, 61, 10, 20, 64, 42},
        {0, 0, 5, 7, 5, 7, 5, 7, 1, 1},
        {0, 0, 73, 61, 10, 20, 10, 20, 64, 42},  // corners in either order
        {0, 0, -20, -20, 1000, 1000, 0, 0, page_width, page_height},
        {0, 0, 180, 140, 260, 300, 180, 140, 20, 10},
        {30, 20, 0, 0, 9, 4, 30, 20, 10, 5},  // relative to the viewport
        {30, 20, -40, -40, 0, 0, 0, 0, 31, 21},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "viewport (" << c.viewport_x << ", " << c.viewport_y
                                          << "), corners (" << c.left << ", " << c.top << ", "
                                          << c.right << ", " << c.bottom << ")");
        // Worked case: viewport (30, 20) and corners (-40, -40) to (0, 0) give page corners (-10,
        // -20) to (30, 20). Clamped to (0, 0) to (30, 20), that is an image of 31 x 21.
        set_viewport(c.viewport_x, c.viewport_y, page_width - 1, page_height - 1, 1);
        Image image(get_image(c.left, c.top, c.right, c.bottom));
        ASSERT_NE(image.handle, nullptr);
        EXPECT_EQ(get_image_width(image.handle), c.cx);
        EXPECT_EQ(get_image_height(image.handle), c.cy);
        // `before` was taken ahead of every viewport change, so this also checks that get_image
        // and set_viewport leave the page's pixels unchanged.
        EXPECT_EQ(pixels_of(image.handle), area_of(before, c.x, c.y, c.cx, c.cy));
    }
    // No case, not even the clamped ones, may leave an error code behind.
    EXPECT_EQ(get_error_code(), 0);
}

TEST_F(Images, EveryOperationGivesTheExactPixels) {
    const int cx = 40, cy = 30, at_x = 50, at_y = 60;
    Image sprite(other_pattern(cx, cy));
    ASSERT_NE(sprite.handle, nullptr);
    const std::vector<pages::Color> ink = pixels_of(sprite.handle);
    const pages::Snapshot background = page();
    // If the sprite matched the area it covers, copy would leave the page unchanged and the test
    // could not tell any operation from doing nothing.
    ASSERT_NE(ink, area_of(background, at_x, at_y, cx, cy));

    const struct {
        const char* name;
        int operation;
        pages::Color (*expected)(pages::Color page, pages::Color image);
    } cases[] = {
        {"copy", IMAGE_COPY, [](pages::Color, pages::Color i) { return i; }},
        {"xor", IMAGE_XOR, [](pages::Color p, pages::Color i) { return p ^ i; }},
        {"or", IMAGE_OR, [](pages::Color p, pages::Color i) { return p | i; }},
        {"and", IMAGE_AND, [](pages::Color p, pages::Color i) { return p & i; }},
        {"not", IMAGE_NOT, [](pages::Color, pages::Color i) { return ~i & 0xFFFFFFu; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case changed the page, so the background is restored before each operation.
        pages::paint_test_pattern(*state, 0, 0);
        put_image(at_x, at_y, sprite.handle, c.operation);
        const pages::Snapshot after = page();
        int wrong = 0;
        for (int y = 0; y < page_height; ++y)
            for (int x = 0; x < page_width; ++x) {
                const bool inside = x >= at_x && x < at_x + cx && y >= at_y && y < at_y + cy;
                // The ink index is row-major within the 40 x 30 image: for the page pixel (51, 61)
                // it is (61 - 60) * 40 + (51 - 50) = 41.
                const pages::Color want =
                    inside ? c.expected(background.at(x, y),
                                        ink[static_cast<size_t>(y - at_y) * cx + x - at_x])
                           : background.at(x, y);
                // Mismatches are counted rather than asserted one by one, so a failure prints one
                // line instead of thousands.
                wrong += after.at(x, y) != want;
            }
        EXPECT_EQ(wrong, 0) << "pixels that differ";
    }
    EXPECT_EQ(get_error_code(), 0);
}

TEST_F(Images, SpriteMovedWithXorTwiceLeavesTheBackgroundAsItWas) {
    set_fill_style(9, 13);
    fill_bar(20, 20, 180, 130);
    set_draw_color(14);
    draw_line(0, 0, 199, 149);
    // The 0x00336699 bar makes the sprite's source; get_image at (0, 0) to (15, 11) takes it as 16
    // x 12, and the corner is then filled with 0 again.
    set_fill_style(1, 0x00336699);
    fill_bar(0, 0, 16, 12);
    Image sprite(get_image(0, 0, 15, 11));
    ASSERT_NE(sprite.handle, nullptr);
    set_fill_style(1, 0);
    fill_bar(0, 0, 16, 12);
    const pages::Snapshot background = page();

    // Across the page and over its edges, as a moving sprite would go.
    for (int step = 0; step < 12; ++step) {
        // Step 0 is at (-8, -6), off the top-left edge; step 11 is at (190, 137), past the right
        // and bottom edges of the 200 x 150 page.
        const int x = -8 + step * 18, y = -6 + step * 13;
        put_image(x, y, sprite.handle, IMAGE_XOR);
        // The check between the two XORs proves the sprite really drew, so an XOR that did nothing
        // cannot pass the final comparison.
        EXPECT_NE(page().pixels, background.pixels) << "step " << step << ": nothing shown";
        put_image(x, y, sprite.handle, IMAGE_XOR);
    }
    // Each pair of XORs cancels, including the clipped parts, so the page must match the
    // background exactly.
    EXPECT_EQ(page().pixels, background.pixels);
}

TEST_F(Images, PutImageIsClippedToTheViewportAndShownOnTheScreen) {
    Image sprite(other_pattern(60, 50));
    ASSERT_NE(sprite.handle, nullptr);
    const std::vector<pages::Color> ink = pixels_of(sprite.handle);
    const pages::Snapshot background = page();
    // The pattern was painted behind the library's back: show it first.
    pages::repaint_window(*state);
    pages::expect_screen_shows_page(*state, 0);

    // The viewport is (40, 30) to (120, 90) with clipping on; put_image's coordinates are then
    // relative to (40, 30).
    set_viewport(40, 30, 120, 90, 1);
    put_image(-10, -10, sprite.handle, IMAGE_COPY);  // page (30, 20)
    const pages::Snapshot after = page();
    int wrong = 0;
    for (int y = 0; y < page_height; ++y)
        for (int x = 0; x < page_width; ++x) {
            // A pixel changes only where the checked viewport region and the sprite's 60 x 50
            // footprint from page (30, 20) overlap.
            const bool inside = x >= 40 && x < 120 && y >= 30 && y < 90 && x < 90 && y < 70;
            const pages::Color want =
                inside ? ink[static_cast<size_t>(y - 20) * 60 + x - 30] : background.at(x, y);
            wrong += after.at(x, y) != want;
        }
    EXPECT_EQ(wrong, 0) << "pixels that differ";
    // The screen must show the new pixels without a repaint, so put_image itself refreshes the
    // window.
    pages::expect_screen_shows_page(*state, 0);
}

TEST_F(Images, ImageOutlivesItsWindowAndIsPutOnAnother) {
    Image kept(get_image(10, 10, 49, 39));
    ASSERT_NE(kept.handle, nullptr);
    // The expected pixels are copied now, while the first window still exists; the image must
    // still carry them after close_window.
    const std::vector<pages::Color> copied = area_of(page(), 10, 10, 40, 30);
    close_window(-2);

    open(120, 90);
    put_image(70, 50, kept.handle, IMAGE_COPY);  // partly off the page
    const pages::Snapshot other = pages::page_snapshot(*state, 0);
    int wrong = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            if (70 + x >= 120 || 50 + y >= 90) continue;
            wrong += other.at(70 + x, 50 + y) != copied[static_cast<size_t>(y) * 40 + x];
        }
    EXPECT_EQ(wrong, 0) << "pixels that differ";
    // The pixel just left of the image keeps the new page's black.
    EXPECT_EQ(other.at(69, 50), pages::rgb(0, 0, 0));
    pages::expect_screen_shows_page(*state, 0);
}

TEST_F(Images, ImagesGoToTheActivePageWhileAnotherIsShown) {
    Image sprite(other_pattern(8, 8));
    ASSERT_NE(sprite.handle, nullptr);
    // Page 1 is painted black so that pixels put there differ from page 0's pattern.
    pages::paint_page(*state, 1, pages::rgb(0, 0, 0));
    set_active_page(1);
    put_image(3, 4, sprite.handle, IMAGE_COPY);
    EXPECT_EQ(area_of(pages::page_snapshot(*state, 1), 3, 4, 8, 8), pixels_of(sprite.handle));
    // Inclusive corners (3, 4) to (10, 11) give 8 x 8, the sprite's size.
    Image back(get_image(3, 4, 10, 11));  // from the active page too
    ASSERT_NE(back.handle, nullptr);
    EXPECT_EQ(pixels_of(back.handle), pixels_of(sprite.handle));
    // Page 0 is made active again, so the active page is back on 0 when the test ends.
    set_active_page(0);
}

TEST_F(Images, BadArgumentsRecordTheCodeAndDrawNothing) {
    Image sprite(get_image(0, 0, 9, 9));
    ASSERT_NE(sprite.handle, nullptr);
    const pages::Snapshot before = page();
    const struct {
        const graphics_image* image;
        int operation;
    } cases[] = {{nullptr, IMAGE_COPY}, {sprite.handle, -1}, {sprite.handle, IMAGE_TRANSPARENT + 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        // Reading the code clears it, so each case's -11 comes from its own put_image.
        get_error_code();  // read, so reset
        put_image(20, 20, c.image, c.operation);
        EXPECT_EQ(get_error_code(), -11);
        EXPECT_EQ(page().pixels, before.pixels);
    }
    // A null image reports a size of zero, and this test expects freeing one to return normally.
    EXPECT_EQ(get_image_width(nullptr), 0);
    EXPECT_EQ(get_image_height(nullptr), 0);
    free_image(nullptr);
}

}  // namespace
