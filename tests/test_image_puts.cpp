// The ways of putting images beyond a plain put: blending by alpha, a
// transparent colour, a rectangle of an image, stretched and mirrored puts,
// and copies between pages. Built natively (memory backend) and for Windows.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "core/image_combine.h"
#include "core/image_scale.h"
#include "core/images.h"
#include "graphics.h"

namespace {

// Snapshot::at uses page_width as its row stride, so every Snapshot must hold a whole page of
// page_width by page_height colours, as page() builds it.
constexpr int page_width = 64;
constexpr int page_height = 48;

// An image made for a test from a function of (x, y) giving 0xAARRGGBB.
struct Image {
    // The destructor hands this pointer to free_image, and copying is deleted so that happens
    // exactly once per Image.
    graphics_image* handle = new graphics_image;
    Image(int width, int height, const std::function<std::uint32_t(int, int)>& argb) {
        // The result is checked with EXPECT, so an allocation failure is reported against the test
        // that built the image.
        EXPECT_EQ(allocate_pixels(handle->pixels, width, height), ImageError::none);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                store_pixel(&handle->pixels.pixels[(static_cast<std::size_t>(y) * width + x) * 4],
                            argb(x, y));
    }
    ~Image() { free_image(handle); }
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    // The colour (0x00BBGGRR) of pixel (x, y).
    std::uint32_t color(int x, int y) const { return pixel_color(handle->pixels, x, y); }
};

// A different opaque colour for every pixel of a page or image, by seed.
std::uint32_t pattern(int x, int y, int seed) {
    // The mixed sum is converted to unsigned and multiplied, wrapping modulo 2^32; for example,
    // pattern(0, 0, 0) gives v = 0 and so 0xFF000000.
    const std::uint32_t v = static_cast<std::uint32_t>((x * 37 + y * 101 + seed * 59) * 2654435761u);
    // The top 24 bits of v become the colour, and the alpha byte is forced to 0xFF so every
    // pattern pixel is opaque; the alpha and transparent tests rely on this.
    return 0xFF000000u | (v >> 8);
}

// A page's colours (0x00BBGGRR), rows top to bottom.
struct Snapshot {
    // Filled row by row by page(); at(3, 2) reads index 2 * 64 + 3 = 131.
    std::vector<std::uint32_t> colors;
    std::uint32_t at(int x, int y) const {
        return colors[static_cast<std::size_t>(y) * page_width + x];
    }
};

// Each test gets a freshly opened window whose active page is covered with pattern 0, and the
// window is closed again in TearDown.
class ImagePuts : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = open_window(page_width, page_height, "image puts", 0, 0, false, false);
        // A negative handle means the window did not open, and ASSERT stops the test before any
        // drawing.
        ASSERT_GE(window_, 0);
        paint(0);
        // Reading the error code here keeps codes from setup out of the get_error_code checks at
        // the ends of tests; the invalid-argument test shows that a later read returns 0 once the
        // code has been read.
        get_error_code();
    }
    void TearDown() override { close_window(-2); }

    // Covers the active page with pattern `seed`.
    void paint(int seed) {
        // Put coordinates are relative to the viewport, as the clipped part case shows (put at (4,
        // 4) with the viewport at (20, 20) lands at (24, 24)). Resetting the viewport to the whole
        // page therefore makes the cover start at the page's own origin.
        set_viewport(0, 0, page_width - 1, page_height - 1, 0);
        Image cover(page_width, page_height, [seed](int x, int y) { return pattern(x, y, seed); });
        // IMAGE_COPY replaces every pixel, so afterwards the page is exactly pattern(x, y, seed)
        // and a repeated paint gives the same snapshot.
        put_image(0, 0, cover.handle, IMAGE_COPY);
    }

    // The active page as it is, whatever the viewport (which is reset).
    Snapshot page() {
        // get_image also takes viewport-relative coordinates, hence the reset; calling page()
        // leaves the viewport at the whole page, so a test that needs a viewport must set it again
        // afterwards.
        set_viewport(0, 0, page_width - 1, page_height - 1, 0);
        // The copy comes back as a new image and is handed to free_image once its colours are
        // read.
        graphics_image* copy = get_image(0, 0, page_width - 1, page_height - 1);
        Snapshot shot;
        EXPECT_NE(copy, nullptr);
        if (!copy) return shot;
        for (int y = 0; y < page_height; ++y)
            for (int x = 0; x < page_width; ++x) shot.colors.push_back(pixel_color(copy->pixels, x, y));
        free_image(copy);
        return shot;
    }

    int window_ = -1;
};

// Counts the page's pixels that differ from `want(x, y)`.
int pixels_unlike(const Snapshot& page, const std::function<std::uint32_t(int, int)>& want) {
    // Every page pixel is compared, not only those under the put, so a stray write anywhere
    // counts; 0 means the page matches want exactly.
    int wrong = 0;
    for (int y = 0; y < page_height; ++y)
        for (int x = 0; x < page_width; ++x) wrong += page.at(x, y) != want(x, y);
    return wrong;
}

// ---- Blending --------------------------------------------------------------------

// Every alpha, every source value and every page value, through the row
// function the puts use, against the exact rounded quotient.
TEST(AlphaBlend, EveryChannelIsTheCorrectlyRoundedQuotient) {
    // page is blended in place, while before keeps the same values so the expected result can be
    // computed after the call.
    std::vector<std::uint32_t> page(256), image(256), before(256);
    int wrong = 0;
    // All 256 alphas times 256 source values times 256 page values, about 16.7 million blends.
    for (std::uint32_t a = 0; a < 256; ++a)
        for (std::uint32_t s = 0; s < 256; ++s) {
            // The three channels take different values, so a mixed-up
            // channel shows.
            const std::uint32_t r = s, g = s ^ 0x5Au, b = 255 - s;
            for (std::uint32_t d = 0; d < 256; ++d) {
                // As d runs over 0 to 255, each page channel takes every value once: green is d,
                // red is d * 7 mod 256 (7 is odd), and blue is d xor 0xA5. The top byte stays 0.
                page[d] = before[d] = (((d * 7) & 0xFF) << 16) | (d << 8) | (d ^ 0xA5u);
                // Each entry of a row carries the same source pixel, with alpha a in the top byte.
                image[d] = (a << 24) | (r << 16) | (g << 8) | b;
            }
            // row_combiner returns the row function for the operation, and it is applied to all
            // 256 pixels at once; no key colour is given because blending does not use it.
            row_combiner(PutOperation::alpha_blend)(page.data(), image.data(), 256, no_key_color);
            for (std::uint32_t d = 0; d < 256; ++d) {
                std::uint32_t want = 0;
                for (int shift : {0, 8, 16}) {
                    const std::uint32_t sc = (image[d] >> shift) & 0xFF, dc = (before[d] >> shift) & 0xFF;
                    // Adding 127 before dividing by 255 rounds to nearest. For example, a = 128,
                    // sc = 255, dc = 0 gives (32640 + 127) / 255 = 128; a = 0 gives dc back and a
                    // = 255 gives sc.
                    want |= ((sc * a + dc * (255 - a) + 127) / 255) << shift;
                }
                // want has a zero top byte, so the whole-word compare also requires the combiner
                // to leave the page's top byte at 0.
                wrong += page[d] != want;
            }
        }
    EXPECT_EQ(wrong, 0);
}

TEST_F(ImagePuts, AlphaBlendsAndKeepsTheRestOfThePage) {
    // Pattern 0 from SetUp, taken before the put so it can serve as the expected page outside the
    // sprite and as the blend destination.
    const Snapshot background = page();
    // Alpha rising across the image, colours from another pattern.
    Image sprite(20, 10, [](int x, int y) {
        // Alpha x * 255 / 19 runs from 0 at x = 0 through 134 at x = 10 to 255 at x = 19; only the
        // low 24 bits of pattern 7 are kept.
        return (static_cast<std::uint32_t>(x * 255 / 19) << 24) | (pattern(x, y, 7) & 0xFFFFFF);
    });
    // The sprite covers page columns 30 to 49 and rows 20 to 29, the ranges the expectation tests.
    put_image(30, 20, sprite.handle, IMAGE_ALPHA);
    const Snapshot after = page();
    EXPECT_EQ(pixels_unlike(after,
                            [&](int x, int y) {
                                if (x < 30 || x >= 50 || y < 20 || y >= 30) return background.at(x, y);
                                // Alpha is read from the stored pixels, while sprite.color and
                                // background are both 0x00BBGGRR, so the same shifts select
                                // matching channels.
                                const std::uint32_t a = pixel_alpha(sprite.handle->pixels, x - 30, y - 20);
                                const std::uint32_t s = sprite.color(x - 30, y - 20), d = background.at(x, y);
                                std::uint32_t want = 0;
                                for (int shift : {0, 8, 16})
                                    want |= ((((s >> shift) & 0xFF) * a + ((d >> shift) & 0xFF) * (255 - a) +
                                              127) / 255) << shift;
                                return want;
                            }),
              0);
    // Alpha 0 at the left edge leaves the page; 255 at the right gives the image.
    EXPECT_EQ(after.at(30, 25), background.at(30, 25));
    EXPECT_EQ(after.at(49, 25), sprite.color(19, 5));
    EXPECT_EQ(get_error_code(), 0);
}

// ---- The transparent colour ---------------------------------------------------------

TEST_F(ImagePuts, TransparentLeavesOutOnlyTheKeyColour) {
    // Red and blue are both 0xFF, so this value is the same in either channel order.
    const std::uint32_t key_rgb = 0x00FF00FF;  // magenta, packed as the drawing calls take it
    // A ring of the key colour (with alpha values of every kind: alpha is
    // not part of the match) around a patterned middle.
    auto sprite_pixel = [&](int x, int y) -> std::uint32_t {
        // The ring is three pixels wide; the patterned middle spans columns and rows 3 to 12.
        const bool edge = x < 3 || y < 3 || x > 12 || y > 12;
        // x * 17 runs from 0 to 255 over the 16 columns, so the ring's key pixels carry every kind
        // of alpha from fully clear to opaque.
        const std::uint32_t key_argb = 0x00FF00FFu | (static_cast<std::uint32_t>(x * 17) << 24);
        return edge ? key_argb : pattern(x, y, 3);
    };
    Image sprite(16, 16, sprite_pixel);
    const Snapshot background = page();

    const struct {
        const char* name;
        std::function<void()> key;
        bool keyed;
    } cases[] = {
        {"packed colour", [&] { set_image_key_color(sprite.handle, static_cast<int>(key_rgb)); }, true},
        {"palette entry 13 (light magenta is not the key)",
         [&] { set_image_key_color(sprite.handle, 13); }, false},
        {"key cleared", [&] { clear_image_key_color(sprite.handle); }, false},
    };
    // The sprite is put with IMAGE_TRANSPARENT in every case; only whether the key matches magenta
    // decides if the ring is left out.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case repaints pattern 0, which is the same as background, because the previous case
        // drew on the page.
        paint(0);
        c.key();
        put_image(5, 6, sprite.handle, IMAGE_TRANSPARENT);
        EXPECT_EQ(pixels_unlike(page(),
                                [&](int x, int y) {
                                    if (x < 5 || x >= 21 || y < 6 || y >= 22) return background.at(x, y);
                                    const std::uint32_t i = sprite.color(x - 5, y - 6);
                                    // sprite.color drops alpha, so a ring pixel matches key_rgb
                                    // whatever its alpha; with no matching key the whole sprite,
                                    // ring included, is expected.
                                    return c.keyed && i == key_rgb ? background.at(x, y) : i;
                                }),
                  0);
    }
    EXPECT_EQ(get_error_code(), 0);
}

TEST_F(ImagePuts, KeyColourTakesAPaletteEntryAsItIsWhenSet) {
    Image sprite(2, 1, [](int, int) { return 0xFF000000u; });
    // -1 means no key is set.
    EXPECT_EQ(get_image_key_color(sprite.handle), -1);
    set_image_key_color(sprite.handle, 12);  // light red, 0x5555FF in the standard palette
    const int light_red = get_image_key_color(sprite.handle);
    EXPECT_NE(light_red, -1);
    // Index 12 is turned into a colour when it is set, so the stored key is neither 12 nor the
    // no-key value.
    EXPECT_NE(light_red, 12);
    set_image_key_color(sprite.handle, 0x123456);
    // A value beyond the palette indices is kept unchanged as a packed colour.
    EXPECT_EQ(get_image_key_color(sprite.handle), 0x123456);
    clear_image_key_color(sprite.handle);
    EXPECT_EQ(get_image_key_color(sprite.handle), -1);
    EXPECT_EQ(get_error_code(), 0);
}

// ---- Parts of an image ------------------------------------------------------------

TEST_F(ImagePuts, PartPutsTheRectangleClippedToTheImageAndThePage) {
    // A sheet of 4 x 2 frames of 8 x 6.
    Image sheet(32, 12, [](int x, int y) { return pattern(x, y, 5); });
    // image_x and image_y give the first image pixel drawn, page_x and page_y where it lands, and
    // cx and cy the size drawn.
    const struct {
        int x, y, left, top, right, bottom;
        bool viewport_clip;
        int image_x, image_y, page_x, page_y, cx, cy;  // what lands where
    } cases[] = {
        {10, 12, 16, 6, 23, 11, false, 16, 6, 10, 12, 8, 6},    // frame (2, 1)
        {10, 12, 23, 11, 16, 6, false, 16, 6, 10, 12, 8, 6},    // corners in either order
        {0, 0, -5, -5, 3, 2, false, 0, 0, 5, 5, 4, 3},           // clipped to the image, in place
        {-3, 44, 0, 0, 7, 5, false, 3, 0, 0, 44, 5, 4},          // clipped to the page
        {58, 2, 24, 0, 40, 5, false, 24, 0, 58, 2, 6, 6},        // both
        {4, 4, 0, 0, 7, 5, true, 0, 0, 24, 24, 5, 3},            // the viewport's clip (right, bottom out)
    };
    // For example, the 'both' case clips columns 24 to 40 to the image's 24 to 31, which would be
    // 8 wide, and then to page columns 58 to 63, which leaves 6.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "rectangle (" << c.left << ", " << c.top << ")-("
                                          << c.right << ", " << c.bottom << ") at (" << c.x << ", "
                                          << c.y << ")");
        paint(0);
        const Snapshot background = page();
        // The viewport is set after the background snapshot; the put at (4, 4) lands at page (24,
        // 24). The expected 5 by 3 shows the viewport's right column 29 and bottom row 27 are not
        // drawn.
        if (c.viewport_clip) set_viewport(20, 20, 29, 27, 1);
        // Corners are inclusive, so frame (2, 1), columns 16 to 23 and rows 6 to 11, is 8 by 6.
        put_image_part(c.x, c.y, sheet.handle, c.left, c.top, c.right, c.bottom, IMAGE_COPY);
        EXPECT_EQ(get_error_code(), 0);
        EXPECT_EQ(pixels_unlike(page(),
                                [&](int x, int y) {
                                    const bool inside = x >= c.page_x && x < c.page_x + c.cx &&
                                                        y >= c.page_y && y < c.page_y + c.cy;
                                    return inside ? sheet.color(c.image_x + x - c.page_x,
                                                                c.image_y + y - c.page_y)
                                                  : background.at(x, y);
                                }),
                  0);
    }
}

TEST_F(ImagePuts, PartTakesEveryOperation) {
    Image sheet(16, 16, [](int x, int y) { return pattern(x, y, 9); });
    // Sheet pixel (5, 5) lies inside the part (4, 4)-(11, 9), so the transparent case has at least
    // one keyed pixel to leave out.
    set_image_key_color(sheet.handle, static_cast<int>(sheet.color(5, 5)));
    const Snapshot background = page();
    const struct {
        int operation;
        std::uint32_t (*expected)(std::uint32_t page, std::uint32_t image, std::uint32_t key);
    } cases[] = {
        {IMAGE_COPY, [](std::uint32_t, std::uint32_t i, std::uint32_t) { return i; }},
        {IMAGE_XOR, [](std::uint32_t p, std::uint32_t i, std::uint32_t) { return p ^ i; }},
        {IMAGE_OR, [](std::uint32_t p, std::uint32_t i, std::uint32_t) { return p | i; }},
        {IMAGE_AND, [](std::uint32_t p, std::uint32_t i, std::uint32_t) { return p & i; }},
        {IMAGE_NOT, [](std::uint32_t, std::uint32_t i, std::uint32_t) { return ~i & 0xFFFFFFu; }},
        {IMAGE_ALPHA, [](std::uint32_t, std::uint32_t i, std::uint32_t) { return i; }},  // opaque
        {IMAGE_TRANSPARENT,
         [](std::uint32_t p, std::uint32_t i, std::uint32_t k) { return i == k ? p : i; }},
    };
    const std::uint32_t key = sheet.color(5, 5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        paint(0);
        // The 8 by 6 part lands on page columns 40 to 47 and rows 30 to 35, so page x maps to
        // image x - 36 (4 + x - 40) and page y to image y - 26.
        put_image_part(40, 30, sheet.handle, 4, 4, 11, 9, c.operation);
        EXPECT_EQ(pixels_unlike(page(),
                                [&](int x, int y) {
                                    if (x < 40 || x >= 48 || y < 30 || y >= 36) return background.at(x, y);
                                    return c.expected(background.at(x, y),
                                                      sheet.color(x - 36, y - 26), key);
                                }),
                  0);
    }
    EXPECT_EQ(get_error_code(), 0);
}

// ---- Scaled puts ------------------------------------------------------------------

TEST(Sampling, EachDestinationPixelShowsTheSourcePixelUnderItsCentre) {
    // sampled_pixel(i, destination, source, mirrored) gives the source index for destination index
    // i.
    const struct {
        int destination, source;
        bool mirrored;
        std::vector<int> shown;
    } cases[] = {
        {4, 4, false, {0, 1, 2, 3}},
        {6, 3, false, {0, 0, 1, 1, 2, 2}},
        {5, 2, false, {0, 0, 1, 1, 1}},       // centres 0.2, 0.6, 1.0, 1.4, 1.8
        {2, 5, false, {1, 3}},                // centres 1.25, 3.75
        {3, 7, false, {1, 3, 5}},
        {1, 9, false, {4}},
        {4, 4, true, {3, 2, 1, 0}},
        {6, 3, true, {2, 2, 1, 1, 0, 0}},
    };
    // For 7 over 3, the centres (i + 0.5) * 7 / 3 are about 1.17, 3.5 and 5.83, giving 1, 3 and 5.
    for (const auto& c : cases) {
        std::vector<int> shown;
        for (int i = 0; i < c.destination; ++i)
            shown.push_back(sampled_pixel(i, c.destination, c.source, c.mirrored));
        EXPECT_EQ(shown, c.shown) << c.source << " over " << c.destination
                                  << (c.mirrored ? " mirrored" : "");
    }
    // Far from the origin, the products neither overflow nor lose the rule.
    EXPECT_EQ(sampled_pixel(2147483646LL, 2147483647LL, 32767, false), 32766);
    EXPECT_EQ(sampled_pixel(0, 2147483647LL, 32767, false), 0);
}

TEST_F(ImagePuts, ScaledPutsFollowTheSamplingRuleAndMirror) {
    Image sprite(5, 3, [](int x, int y) { return pattern(x, y, 4); });
    const struct {
        int x, y, width, height;
        // The call below passes the part's corners as (3, 2) and (1, 0), reversed, giving 3
        // columns by the image's 3 rows.
        bool part;  // the part (1, 0)-(3, 2) instead of the whole image
    } cases[] = {
        {2, 3, 15, 9, false},   // 3x
        {2, 3, 7, 2, false},    // wider, shorter
        {2, 3, 3, 3, false},    // narrower
        {40, 3, -10, 6, false},  // mirrored across
        {2, 30, 10, -7, false},  // mirrored upside down
        {20, 20, -9, -9, true},  // a part, both mirrored
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height << (c.part ? " part" : ""));
        paint(0);
        const Snapshot background = page();
        if (c.part)
            put_image_part_scaled(c.x, c.y, c.width, c.height, sprite.handle, 3, 2, 1, 0, IMAGE_COPY);
        else
            put_image_scaled(c.x, c.y, c.width, c.height, sprite.handle, IMAGE_COPY);
        EXPECT_EQ(get_error_code(), 0);
        // A negative size still covers cx columns from c.x rightwards (and cy rows from c.y down);
        // the sign only mirrors the sampling.
        const int cx = c.width < 0 ? -c.width : c.width, cy = c.height < 0 ? -c.height : c.height;
        const int source_x = c.part ? 1 : 0, source_cx = c.part ? 3 : 5;
        EXPECT_EQ(pixels_unlike(page(),
                                [&](int x, int y) {
                                    const int i = x - c.x, j = y - c.y;
                                    if (i < 0 || i >= cx || j < 0 || j >= cy) return background.at(x, y);
                                    // The rule by hand, in floating point: the centre's
                                    // position, mirrored where the size is negative.
                                    double u = (i + 0.5) / cx, v = (j + 0.5) / cy;
                                    if (c.width < 0) u = 1 - u;
                                    if (c.height < 0) v = 1 - v;
                                    // Both the whole image and the part span rows 0 to 2, so the
                                    // row is always v * 3.
                                    return sprite.color(source_x + static_cast<int>(u * source_cx),
                                                        static_cast<int>(v * 3));
                                }),
                  0);
    }
}

TEST_F(ImagePuts, ClippingAScaledPutKeepsItsSampling) {
    Image sprite(7, 5, [](int x, int y) { return pattern(x, y, 6); });
    const struct {
        int x, y, width, height;
    } puts[] = {{-13, -9, 50, 37}, {30, 20, -41, 33}, {-5, 40, 90, -23}};
    for (const auto& p : puts) {
        SCOPED_TRACE(::testing::Message() << "at (" << p.x << ", " << p.y << ") " << p.width
                                          << " x " << p.height);
        // Unclipped but for the page edges, which the clipped puts cut further.
        paint(0);
        put_image_scaled(p.x, p.y, p.width, p.height, sprite.handle, IMAGE_COPY);
        const Snapshot whole = page();
        paint(0);
        const Snapshot background = page();
        // The clipped put is given the position minus (17, 11), so with viewport-relative
        // coordinates it lands where the unclipped one did.
        set_viewport(17, 11, 40, 30, 1);
        put_image_scaled(p.x - 17, p.y - 11, p.width, p.height, sprite.handle, IMAGE_COPY);
        EXPECT_EQ(pixels_unlike(page(),
                                [&](int x, int y) {
                                    // Only columns 17 to 39 and rows 11 to 29 change; the
                                    // viewport's right and bottom lines stay out, as in the part
                                    // test.
                                    const bool in_clip = x >= 17 && x < 40 && y >= 11 && y < 30;
                                    return in_clip ? whole.at(x, y) : background.at(x, y);
                                }),
                  0);
    }
    EXPECT_EQ(get_error_code(), 0);
}

// ---- Errors --------------------------------------------------------------------------

TEST_F(ImagePuts, InvalidArgumentsRecordTheCodeAndDrawNothing) {
    Image sprite(8, 8, [](int x, int y) { return pattern(x, y, 2); });
    const Snapshot before = page();
    const struct {
        const char* name;
        std::function<void()> call;
    } cases[] = {
        {"part of null", [] { put_image_part(0, 0, nullptr, 0, 0, 3, 3, IMAGE_COPY); }},
        {"part beyond the image", [&] { put_image_part(0, 0, sprite.handle, 8, 0, 12, 7, IMAGE_COPY); }},
        {"part above the image", [&] { put_image_part(0, 0, sprite.handle, 0, -9, 7, -1, IMAGE_COPY); }},
        {"part, unknown operation", [&] { put_image_part(0, 0, sprite.handle, 0, 0, 3, 3, 7); }},
        {"scaled null", [] { put_image_scaled(0, 0, 9, 9, nullptr, IMAGE_COPY); }},
        {"scaled, unknown operation", [&] { put_image_scaled(0, 0, 9, 9, sprite.handle, -1); }},
        {"scaled part beyond the image",
         [&] { put_image_part_scaled(0, 0, 9, 9, sprite.handle, 0, 8, 7, 20, IMAGE_COPY); }},
        {"put, unknown operation", [&] { put_image(0, 0, sprite.handle, IMAGE_TRANSPARENT + 1); }},
        {"key of null", [] { set_image_key_color(nullptr, 3); }},
        {"copy from page 4", [] { copy_page_area(4, 0, 0, 9, 9, 0, 0, 0); }},
        {"copy to page -1", [] { copy_page_area(0, 0, 0, 9, 9, -1, 0, 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.call();
        // The code is read after each call, so every case must record it by itself.
        EXPECT_EQ(get_error_code(), GRAPHICS_ERROR_GENERAL);
    }
    // None of the failed calls may touch the page.
    EXPECT_EQ(page().colors, before.colors);
    // Sizes of 0 are no error and draw nothing.
    put_image_scaled(3, 3, 0, 9, sprite.handle, IMAGE_COPY);
    put_image_scaled(3, 3, 9, 0, sprite.handle, IMAGE_COPY);
    // Clearing or reading the key of null records no error, and reading gives -1.
    clear_image_key_color(nullptr);
    EXPECT_EQ(get_image_key_color(nullptr), -1);
    EXPECT_EQ(get_error_code(), 0);
    EXPECT_EQ(page().colors, before.colors);
}

// ---- Page to page ---------------------------------------------------------------------

TEST_F(ImagePuts, PageCopiesAreClippedToBothPages) {
    // Page 2 holds pattern 2 as the copy source; page 1, repainted in each case, is the target.
    set_active_page(2);
    paint(2);
    const Snapshot source = page();
    const struct {
        int left, top, right, bottom, x, y;
        int from_x, from_y, to_x, to_y, cx, cy;  // what lands where
    } cases[] = {
        {0, 0, page_width - 1, page_height - 1, 0, 0, 0, 0, 0, 0, page_width, page_height},
        {10, 5, 19, 14, 30, 20, 10, 5, 30, 20, 10, 10},
        {19, 14, 10, 5, 30, 20, 10, 5, 30, 20, 10, 10},     // corners in either order
        {-4, -6, 9, 9, 20, 20, 0, 0, 24, 26, 10, 10},       // source clamped, target moves with it
        {10, 10, 29, 29, -5, -15, 15, 25, 0, 0, 15, 5},     // clipped at the target's top left
        {0, 0, 29, 29, 50, 40, 0, 0, 50, 40, 14, 8},        // and at its bottom right
        {60, 40, 200, 200, 0, 0, 60, 40, 0, 0, 4, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << c.left << ", " << c.top << ")-(" << c.right
                                          << ", " << c.bottom << ") to (" << c.x << ", " << c.y << ")");
        set_active_page(1);
        paint(1);
        const Snapshot target = page();
        // The viewport changes nothing: the call takes page pixels.
        set_viewport(7, 3, 40, 30, 1);
        copy_page_area(2, c.left, c.top, c.right, c.bottom, 1, c.x, c.y);
        EXPECT_EQ(get_error_code(), 0);
        EXPECT_EQ(pixels_unlike(page(),
                                [&](int x, int y) {
                                    const bool inside = x >= c.to_x && x < c.to_x + c.cx &&
                                                        y >= c.to_y && y < c.to_y + c.cy;
                                    return inside ? source.at(c.from_x + x - c.to_x, c.from_y + y - c.to_y)
                                                  : target.at(x, y);
                                }),
                  0);
    }
    set_active_page(2);
    // The source page must be unchanged after all the copies.
    EXPECT_EQ(page().colors, source.colors);  // the source page is left as it was
}

TEST_F(ImagePuts, OverlappingCopyOnOnePageReadsTheSourceWhole) {
    // Every direction of overlap, including along the row alone.
    const struct {
        int dx, dy;
    } moves[] = {{3, 2}, {-3, -2}, {5, 0}, {-5, 0}, {0, 4}, {0, -4}, {4, -3}, {-4, 3}};
    for (const auto& m : moves) {
        SCOPED_TRACE(::testing::Message() << "by (" << m.dx << ", " << m.dy << ")");
        paint(3);
        const Snapshot before = page();
        // Source and target are both page 0, the page read by page(), and the rectangle is 20 by
        // 16. If the copy read pixels it had already written, for example a left-to-right copy
        // moved right by 5, a row would repeat its first 5 pixels.
        copy_page_area(0, 10, 10, 29, 25, 0, 10 + m.dx, 10 + m.dy);
        EXPECT_EQ(pixels_unlike(page(),
                                [&](int x, int y) {
                                    const int sx = x - m.dx, sy = y - m.dy;
                                    const bool moved = sx >= 10 && sx <= 29 && sy >= 10 && sy <= 25;
                                    // Source pixels not covered by the moved rectangle keep their
                                    // old colours.
                                    return moved ? before.at(sx, sy) : before.at(x, y);
                                }),
                  0);
    }
    EXPECT_EQ(get_error_code(), 0);
}

}  // namespace
