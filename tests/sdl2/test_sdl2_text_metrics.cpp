// The SDL2 build's text_width and text_height against the Windows build's
// for every font, size 1..10 and both directions (the reference table
// tests/sdl2/text_metrics_windows.txt, made by
// scripts/text-metrics-reference.sh). Both draw the same free faces with
// different rasterisers, so single pixels of hinting differ; the test holds
// each size to a tolerance and writes the agreement per font to
// text_metrics_agreement.md in the build tree (the table of
// docs/conformance.md, "Text metrics").
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/fonts.h"
#include "graphics.h"

namespace {

struct Measured {
    int font, size, direction, width, height;
    std::string text;
};

std::vector<Measured> reference_table() {
    std::vector<Measured> rows;
    std::ifstream file(TEXT_METRICS_REFERENCE);
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Measured row;
        fields >> row.font >> row.size >> row.direction >> row.width >> row.height;
        std::getline(fields >> std::ws, row.text);
        if (fields || !row.text.empty()) rows.push_back(row);
    }
    return rows;
}

// Along and across the writing: the width and height of horizontal text.
int along(const Measured& m) { return m.direction == 0 ? m.width : m.height; }
int across(const Measured& m) { return m.direction == 0 ? m.height : m.width; }

struct Agreement {
    int rows = 0;
    int along_equal = 0;
    int across_equal = 0;
    int along_worst = 0;       // pixels
    double along_worst_share = 0;  // of the Windows build's length
    int across_worst = 0;
};

TEST(Sdl2TextMetrics, AgreeWithTheWindowsBuildForEveryFontSizeAndDirection) {
    const std::vector<Measured> reference = reference_table();
    ASSERT_EQ(reference.size(), static_cast<std::size_t>(11 * 10 * 2 * 3))
        << "the reference table " << TEXT_METRICS_REFERENCE << " is incomplete";
    ASSERT_GE(open_window(320, 200, "text metrics", 0, 0, false, false), 0);
    Agreement fonts[font_count];
    for (const Measured& windows : reference) {
        SCOPED_TRACE(testing::Message() << "font " << windows.font << ", size " << windows.size
                                        << ", direction " << windows.direction << ": "
                                        << windows.text);
        set_text_style(windows.font, windows.direction, windows.size);
        const Measured native{windows.font, windows.size, windows.direction,
                              text_width(windows.text.c_str()),
                              text_height(windows.text.c_str()), windows.text};
        const int along_difference = std::abs(along(native) - along(windows));
        const int across_difference = std::abs(across(native) - across(windows));
        // The tolerances: a text's length within 2 pixels or 12 % of it
        // (each rasteriser hints and rounds every letter's advance its own
        // way, and the script face's average width differs between its
        // files), its height within 2 pixels (cells are rounded, and grown
        // here to hold hinted letters whole). A wrong face, scale or size
        // misses them by far.
        EXPECT_LE(along_difference, std::max(2, along(windows) * 12 / 100))
            << along(native) << " natively, " << along(windows) << " on Windows";
        EXPECT_LE(across_difference, 2)
            << across(native) << " natively, " << across(windows) << " on Windows";
        Agreement& font = fonts[windows.font];
        ++font.rows;
        font.along_equal += along_difference == 0;
        font.across_equal += across_difference == 0;
        font.along_worst = std::max(font.along_worst, along_difference);
        if (along(windows) > 0)
            font.along_worst_share = std::max(
                font.along_worst_share, static_cast<double>(along_difference) / along(windows));
        font.across_worst = std::max(font.across_worst, across_difference);
    }
    close_window(-2);

    std::FILE* table = std::fopen("text_metrics_agreement.md", "w");
    ASSERT_NE(table, nullptr);
    std::fprintf(table,
                 "| Font | Measures | Length equal | Length: largest difference | "
                 "Height equal | Height: largest difference |\n"
                 "|---|---|---|---|---|---|\n");
    for (int font = 0; font < font_count; ++font) {
        const Agreement& a = fonts[font];
        std::fprintf(table, "| %d | %d | %d (%.0f %%) | %d px (%.1f %%) | %d (%.0f %%) | %d px |\n",
                     font, a.rows, a.along_equal, 100.0 * a.along_equal / a.rows, a.along_worst,
                     100.0 * a.along_worst_share, a.across_equal,
                     100.0 * a.across_equal / a.rows, a.across_worst);
    }
    std::fclose(table);
}

}  // namespace
