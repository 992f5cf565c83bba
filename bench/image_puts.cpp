// image_puts_bench: the image puts beyond a plain put, timed side by side
// with the platform calls that do the same work, in one run:
//   - a 64 x 64 sprite blended by its alpha (IMAGE_ALPHA) against a plain
//     loop over the same pixels, built with the same flags, and against
//     AlphaBlend of the same sprite (premultiplied, as it takes it);
//   - a 64 x 64 part of a 256 x 256 sheet against BitBlt from the sheet;
//   - a 32 x 32 piece stretched to 128 x 128 against StretchBlt;
//   - a 64 x 64 sprite with a transparent colour against TransparentBlt;
//   - a whole 1920 x 1080 page copied to another against one BitBlt;
//   - frames of 2000 transparent 32 x 32 sprites over a copied background,
//     each shown in a 640 x 480 window: frames per second, and the same
//     frame made with BitBlt and TransparentBlt into a memory page.
// The library draws on a hidden page, the platform into a memory DC of the
// same kind of bitmap. Library and platform batches alternate; each figure
// is the median of the repetitions, the ratio the median of the ratios of
// neighbouring batches.
//
// Usage: image_puts_bench [repetitions]   (default 21)
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench_clock.h"
#include "side_by_side.h"
#include "core/images.h"
#include "graphics.h"
#include "raw_page.h"

namespace {

int repetitions = 21;

template <typename Library, typename Raw>
void compare(const char* name, int batch, double goal, Library library, Raw raw) {
    const SideBySide times = side_by_side(repetitions, batch, library, raw);
    std::printf("  %-44s %10.2f %10.2f %8.2f   %s\n", name, times.library_us, times.raw_us, times.ratio,
                goal <= 0 ? "-" : times.ratio <= goal ? "yes" : "NO");
}

// A memory DC holding a 32-bit top-down DIB section.
struct RawPage {
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ kept;
    std::uint32_t* bits = nullptr;
    int width;
    RawPage(int cx, int cy) : width(cx) {
        HDC screen = GetDC(nullptr);
        dc = CreateCompatibleDC(screen);
        ReleaseDC(nullptr, screen);
        bitmap = make_raw_page_bitmap(cx, cy);
        kept = SelectObject(dc, bitmap);
        DIBSECTION section{};
        GetObject(bitmap, sizeof section, &section);
        bits = static_cast<std::uint32_t*>(section.dsBm.bmBits);
    }
    ~RawPage() {
        SelectObject(dc, kept);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    RawPage(const RawPage&) = delete;
    RawPage& operator=(const RawPage&) = delete;
};

// A cx x cy image whose pixels are argb(x, y) (0xAARRGGBB), and the same
// pixels in a raw page; premultiplied there when `premultiply`.
template <typename Pixel>
graphics_image* make_image(int cx, int cy, Pixel argb, RawPage& raw, bool premultiply) {
    graphics_image* image = new graphics_image;
    allocate_pixels(image->pixels, cx, cy);
    auto* pixels = reinterpret_cast<std::uint32_t*>(image->pixels.pixels.data());
    for (int y = 0; y < cy; ++y)
        for (int x = 0; x < cx; ++x) {
            const std::uint32_t p = argb(x, y);
            pixels[y * cx + x] = p;
            std::uint32_t q = p;
            if (premultiply) {
                const std::uint32_t a = p >> 24;
                q = (a << 24) | ((((p >> 16) & 0xFF) * a / 255) << 16) |
                    ((((p >> 8) & 0xFF) * a / 255) << 8) | ((p & 0xFF) * a / 255);
            }
            raw.bits[y * raw.width + x] = q;
        }
    return image;
}

std::uint32_t noise(int x, int y) {
    return static_cast<std::uint32_t>((x * 37 + y * 101) * 2654435761u) >> 8;
}

// The plain loop the alpha blend is measured against: the same rounded
// blend, one channel at a time, with a division.
void plain_blend(std::uint32_t* page, int page_width, const std::uint32_t* image, int cx, int cy) {
    for (int y = 0; y < cy; ++y) {
        std::uint32_t* out = page + y * page_width;
        const std::uint32_t* in = image + y * cx;
        for (int x = 0; x < cx; ++x) {
            const std::uint32_t s = in[x], d = out[x], a = s >> 24;
            std::uint32_t r = 0;
            for (int shift = 0; shift < 24; shift += 8)
                r |= ((((s >> shift) & 0xFF) * a + ((d >> shift) & 0xFF) * (255 - a) + 127) / 255)
                     << shift;
            out[x] = r;
        }
    }
}

void heading(const char* title) {
    std::printf("\n%s\n  %-44s %10s %10s %8s   %s\n", title, "operation", "library", "platform",
                "ratio", "goal met");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) repetitions = std::max(1, std::atoi(argv[1]));
    std::printf("Image puts (microseconds per call, median of %d batches)\n", repetitions);

    // ---- Sprites on a 640 x 480 page ----
    // double_buffer: drawing goes to page 1 while page 0 is shown, so the
    // puts are timed without the screen.
    if (open_window(640, 480, "Image puts", 0, 0, true, false) < 0) return 1;
    RawPage target(640, 480);
    {
        RawPage sprite_pixels(64, 64);
        graphics_image* sprite = make_image(
            64, 64, [](int x, int y) { return (static_cast<std::uint32_t>((x * 4 + y) & 0xFF) << 24) | noise(x, y); },
            sprite_pixels, true);
        std::vector<std::uint32_t> plain_page(640 * 480, 0x00336699u);
        const auto* sprite_words = reinterpret_cast<const std::uint32_t*>(sprite->pixels.pixels.data());
        heading("Alpha blending a 64 x 64 sprite");
        compare("IMAGE_ALPHA vs plain loop (goal 1.5x)", 400, 1.5,
                [&](int i) { put_image(i % 500, (i * 7) % 400, sprite, IMAGE_ALPHA); },
                [&](int i) {
                    plain_blend(plain_page.data() + ((i * 7) % 400) * 640 + i % 500, 640, sprite_words, 64, 64);
                });
        const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        compare("IMAGE_ALPHA vs AlphaBlend (goal: faster)", 400, 1.0,
                [&](int i) { put_image(i % 500, (i * 7) % 400, sprite, IMAGE_ALPHA); },
                [&](int i) {
                    AlphaBlend(target.dc, i % 500, (i * 7) % 400, 64, 64, sprite_pixels.dc, 0, 0, 64, 64, blend);
                });
        free_image(sprite);
    }
    {
        RawPage sheet_pixels(256, 256);
        graphics_image* sheet = make_image(256, 256, [](int x, int y) { return 0xFF000000u | noise(x, y); },
                                           sheet_pixels, false);
        heading("Pieces of images, stretching and a transparent colour (goal 1.3x)");
        compare("64 x 64 of a 256 x 256 sheet vs BitBlt", 1000, 1.3,
                [&](int i) {
                    const int sx = (i % 4) * 64, sy = (i / 4 % 4) * 64;
                    put_image_part(i % 500, (i * 7) % 400, sheet, sx, sy, sx + 63, sy + 63, IMAGE_COPY);
                },
                [&](int i) {
                    BitBlt(target.dc, i % 500, (i * 7) % 400, 64, 64, sheet_pixels.dc, (i % 4) * 64,
                           (i / 4 % 4) * 64, SRCCOPY);
                });
        // The same copy of a whole 64 x 64 image: what a put costs apart
        // from taking a part.
        RawPage block_pixels(64, 64);
        graphics_image* block =
            make_image(64, 64, [](int x, int y) { return 0xFF000000u | noise(x, y); }, block_pixels, false);
        compare("whole 64 x 64 image (put_image) vs BitBlt", 1000, 1.3,
                [&](int i) { put_image(i % 500, (i * 7) % 400, block, IMAGE_COPY); },
                [&](int i) { BitBlt(target.dc, i % 500, (i * 7) % 400, 64, 64, block_pixels.dc, 0, 0, SRCCOPY); });
        free_image(block);
        SetStretchBltMode(target.dc, COLORONCOLOR);
        compare("32 x 32 piece to 128 x 128 vs StretchBlt", 400, 1.3,
                [&](int i) {
                    const int sx = (i % 8) * 32;
                    put_image_part_scaled(i % 500, (i * 7) % 340, 128, 128, sheet, sx, 0, sx + 31, 31,
                                          IMAGE_COPY);
                },
                [&](int i) {
                    StretchBlt(target.dc, i % 500, (i * 7) % 340, 128, 128, sheet_pixels.dc, (i % 8) * 32,
                               0, 32, 32, SRCCOPY);
                });
        compare("whole 256 x 256 to 160 x 120 vs StretchBlt", 400, 1.3,
                [&](int i) { put_image_scaled(i % 480, (i * 7) % 360, 160, 120, sheet, IMAGE_COPY); },
                [&](int i) {
                    StretchBlt(target.dc, i % 480, (i * 7) % 360, 160, 120, sheet_pixels.dc, 0, 0, 256, 256,
                               SRCCOPY);
                });
        free_image(sheet);
        // A disc on a key colour: about a fifth of the pixels are left out.
        RawPage sprite_pixels(64, 64);
        const std::uint32_t key = 0x00FF00FF;
        graphics_image* sprite = make_image(
            64, 64,
            [&](int x, int y) {
                const int dx = x - 32, dy = y - 32;
                return dx * dx + dy * dy < 32 * 32 ? (0xFF000000u | noise(x, y)) : (0xFF000000u | key);
            },
            sprite_pixels, false);
        set_image_key_color(sprite, 0x00FF00FF);
        compare("transparent 64 x 64 vs TransparentBlt", 1000, 1.3,
                [&](int i) { put_image(i % 500, (i * 7) % 400, sprite, IMAGE_TRANSPARENT); },
                [&](int i) {
                    TransparentBlt(target.dc, i % 500, (i * 7) % 400, 64, 64, sprite_pixels.dc, 0, 0, 64, 64,
                                   RGB(255, 0, 255));
                });

        // ---- 2000 sprites a frame ----
        RawPage background(640, 480);
        graphics_image* small = make_image(
            32, 32,
            [&](int x, int y) {
                const int dx = x - 16, dy = y - 16;
                return dx * dx + dy * dy < 16 * 16 ? (0xFF000000u | noise(x, y)) : (0xFF000000u | key);
            },
            sprite_pixels, false);
        set_image_key_color(small, 0x00FF00FF);
        set_active_page(2);
        set_fill_style(9, 3);
        fill_bar(0, 0, 640, 480);
        auto frame = [&](int n) {
            const int hidden = 1 - get_visual_page();
            set_active_page(hidden);
            copy_page_area(2, 0, 0, 639, 479, hidden, 0, 0);
            for (int s = 0; s < 2000; ++s) put_image((s * 37 + n) % 608, (s * 53 + n) % 448, small, IMAGE_TRANSPARENT);
            set_visual_page(hidden);
        };
        HDC window_dc = GetDC(nullptr);
        auto raw_frame = [&](int n) {
            BitBlt(target.dc, 0, 0, 640, 480, background.dc, 0, 0, SRCCOPY);
            for (int s = 0; s < 2000; ++s)
                TransparentBlt(target.dc, (s * 37 + n) % 608, (s * 53 + n) % 448, 32, 32, sprite_pixels.dc, 0, 0,
                               32, 32, RGB(255, 0, 255));
            BitBlt(window_dc, 0, 0, 640, 480, target.dc, 0, 0, SRCCOPY);
        };
        std::printf("\nA frame: background copied, 2000 transparent 32 x 32 sprites, shown in 640 x 480\n");
        std::vector<double> fps, raw_fps;
        time_batch(frame, 2);
        for (int rep = 0; rep < repetitions; ++rep) fps.push_back(1e6 / time_batch(frame, 10));
        // The platform's frame is slow where its transparent copy is: three
        // frames, once each.
        for (int rep = 0; rep < 3; ++rep) raw_fps.push_back(1e6 / time_batch(raw_frame, 1));
        std::printf("  frames per second: library %.1f, BitBlt + TransparentBlt %.1f\n", median(fps),
                    median(raw_fps));
        ReleaseDC(nullptr, window_dc);
        free_image(small);
        free_image(sprite);
    }
    close_window(-2);

    // ---- A whole page to another ----
    if (open_window(1920, 1080, "Page copy", 0, 0, true, false) < 0) return 1;
    {
        RawPage from(1920, 1080), to(1920, 1080);
        heading("Page to page, 1920 x 1080 (goal 1.3x)");
        compare("copy_page_area vs BitBlt", 20, 1.3,
                [&](int) { copy_page_area(2, 0, 0, 1919, 1079, 3, 0, 0); },
                [&](int) { BitBlt(to.dc, 0, 0, 1920, 1080, from.dc, 0, 0, SRCCOPY); });
    }
    close_window(-2);
    return 0;
}
