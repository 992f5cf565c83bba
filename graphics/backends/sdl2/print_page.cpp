// Printing a page rectangle on one sheet of the default print queue, with a
// title line above it: the page is laid out as on Windows (core/print_layout)
// in printer pixels of print_dpi, written as a one-page PostScript document
// of the queue's default media size and handed to the print server.
#include <cups/cups.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "backends/sdl2/sdl2_backend.h"
#include "core/errors.h"
#include "core/page_area.h"
#include "core/page_guard.h"
#include "core/print_layout.h"
#include "core/window_state.h"

namespace {

// The layout's printer pixels per inch; the document itself is in points.
constexpr int print_dpi = 300;
constexpr double points_per_pixel = 72.0 / print_dpi;
// The title's size in points, and its baseline below the top of its line.
constexpr double title_points = 12.0;
constexpr double title_baseline = 10.0;

// The sheet and its printable part, in printer pixels.
struct Sheet {
    int width = 0;
    int height = 0;
    int left = 0;  // the printable area's top-left corner
    int top = 0;
    int printable_cx = 0;
    int printable_cy = 0;
};

int hundredths_mm_to_pixels(int hundredths) {
    return static_cast<int>(static_cast<double>(hundredths) * print_dpi / 2540.0);
}

// The default media of `dest`, or A4 with no margin when the queue does not say.
Sheet sheet_of(cups_dest_t* dest) {
    cups_size_t size{};
    size.width = 21000;
    size.length = 29700;
    if (cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
        cups_size_t found{};
        if (cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, dest, info, 0, &found) && found.width > 0 &&
            found.length > 0)
            size = found;
        cupsFreeDestInfo(info);
    }
    Sheet sheet;
    sheet.width = hundredths_mm_to_pixels(size.width);
    sheet.height = hundredths_mm_to_pixels(size.length);
    sheet.left = hundredths_mm_to_pixels(size.left);
    sheet.top = hundredths_mm_to_pixels(size.top);
    sheet.printable_cx = sheet.width - sheet.left - hundredths_mm_to_pixels(size.right);
    sheet.printable_cy = sheet.height - sheet.top - hundredths_mm_to_pixels(size.bottom);
    return sheet;
}

// The rectangle's pixels, 0x00RRGGBB, copied while the page lock is held.
struct PixelCopy {
    std::vector<std::uint32_t> pixels;
    int cx = 0;
    int cy = 0;
};

bool copy_area(WindowState& state, const Box& corners, bool use_active_page, PixelCopy& copy) {
    const PageArea area = clamp_to_page(state.width, state.height, corners.left, corners.top,
                                        corners.right, corners.bottom);
    const LockedPage page(state, use_active_page ? PageChoice::active : PageChoice::visual);
    if (!page.held() || !page.memory().pixels) return false;
    copy.cx = area.cx;
    copy.cy = area.cy;
    copy.pixels.reserve(static_cast<std::size_t>(area.cx) * static_cast<std::size_t>(area.cy));
    for (int y = 0; y < area.cy; ++y)
        for (int x = 0; x < area.cx; ++x) copy.pixels.push_back(*page.at(area.left + x, area.top + y));
    return true;
}

// A PostScript string literal's body: the characters that end or escape one
// are escaped, and bytes outside printable ASCII written in octal.
std::string postscript_string(const std::string& text) {
    std::string out;
    for (const unsigned char c : text) {
        if (c == '(' || c == ')' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 32 || c > 126) {
            char octal[5];
            std::snprintf(octal, sizeof octal, "\\%03o", c);
            out += octal;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string points(int pixels) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", pixels * points_per_pixel);
    return text;
}

// The one-page document: the sheet's size, the title at its place and the
// image drawn pixel for pixel (no smoothing) into its printed rectangle.
bool write_document(std::FILE* file, const Sheet& sheet, const PrintLayout& layout,
                    const std::string& title, const PixelCopy& copy) {
    const std::string width = points(sheet.width);
    const std::string height = points(sheet.height);
    std::fprintf(file,
                 "%%!PS-Adobe-3.0\n%%%%BoundingBox: 0 0 %d %d\n%%%%Pages: 1\n%%%%EndComments\n"
                 "%%%%Page: 1 1\n<< /PageSize [%s %s] >> setpagedevice\n",
                 static_cast<int>(sheet.width * points_per_pixel + 0.5),
                 static_cast<int>(sheet.height * points_per_pixel + 0.5), width.c_str(),
                 height.c_str());
    // PostScript's y axis runs up from the bottom of the sheet.
    const auto from_bottom = [&](int top_pixels) { return points(sheet.height - top_pixels); };
    if (layout.title_shown) {
        const double baseline =
            (sheet.height - sheet.top - layout.title.y) * points_per_pixel - title_baseline;
        std::fprintf(file, "/Helvetica findfont %.1f scalefont setfont\n%s %.3f moveto (%s) show\n",
                     title_points, points(sheet.left + layout.title.x).c_str(), baseline,
                     postscript_string(title).c_str());
    }
    std::fprintf(file,
                 "gsave\n%s %s translate\n%s %s scale\n"
                 "/row %d string def\n"
                 "%d %d 8 [%d 0 0 %d 0 0] {currentfile row readhexstring pop} false 3 colorimage\n",
                 points(sheet.left + layout.image.x).c_str(),
                 from_bottom(sheet.top + layout.image.y).c_str(),
                 points(layout.image_size.cx).c_str(),
                 ("-" + points(layout.image_size.cy)).c_str(), copy.cx * 3, copy.cx, copy.cy,
                 copy.cx, copy.cy);
    static const char digits[] = "0123456789abcdef";
    std::string line;
    for (int y = 0; y < copy.cy; ++y) {
        line.clear();
        for (int x = 0; x < copy.cx; ++x) {
            const std::uint32_t pixel = copy.pixels[static_cast<std::size_t>(y) * copy.cx + x];
            for (const int shift : {16, 8, 0}) {
                const unsigned byte = (pixel >> shift) & 0xFFu;
                line += digits[byte >> 4];
                line += digits[byte & 15];
            }
        }
        line += '\n';
        if (std::fwrite(line.data(), 1, line.size(), file) != line.size()) return false;
    }
    std::fprintf(file, "grestore\nshowpage\n%%%%EOF\n");
    return std::fflush(file) == 0 && !std::ferror(file);
}

}  // namespace

bool sdl2_print_page_area(WindowState& state, const PrintRequest& request, const Box& corners,
                          bool use_active_page) {
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    cups_dest_t* dest = cupsGetDest(nullptr, nullptr, count, dests);
    if (!dest) {
        cupsFreeDests(count, dests);
        record_error(state, error_code::no_printer);
        return false;
    }
    const Sheet sheet = sheet_of(dest);
    const std::string text = request.title ? request.title : state.title;
    PixelCopy copy;
    PrintLayout layout{};
    bool sent = false;
    if (!copy_area(state, corners, use_active_page, copy)) {
        record_error(state, error_code::page_lock_timed_out);
    } else if (!fit_print_layout(layout, print_dpi, print_dpi, request.width_inches,
                                 request.left_margin, request.top_margin, copy.cx, copy.cy,
                                 !text.empty(), sheet.printable_cx, sheet.printable_cy)) {
        record_error(state, error_code::bad_size);
    } else {
        char name[] = "/tmp/graphics-print-XXXXXX";
        const int descriptor = mkstemp(name);
        std::FILE* file = descriptor >= 0 ? fdopen(descriptor, "w") : nullptr;
        if (!file && descriptor >= 0) close(descriptor);
        const bool written = file && write_document(file, sheet, layout, text, copy);
        if (file) std::fclose(file);
        // The server takes its own copy of the document.
        if (written)
            sent = cupsPrintFile2(CUPS_HTTP_DEFAULT, dest->name, name,
                                  text.empty() ? "graphics" : text.c_str(), 0, nullptr) > 0;
        if (descriptor >= 0) unlink(name);
        if (!sent) record_error(state, error_code::io);
    }
    cupsFreeDests(count, dests);
    return sent;
}
