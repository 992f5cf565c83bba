// Every size of every font: text_width and text_height never shrink as the
// size grows and grow where the size table does, and a descending letter's
// ink lies inside the measured box.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/fonts.h"
#include "graphics.h"
#include "support/page_access.h"

namespace {

class TextSizes : public pages::WindowTest {
protected:
    void SetUp() override { open(600, 200); }
};

TEST_F(TextSizes, EverySizeGrowsAndKeepsItsGlyphsWhole) {
    set_text_opaque(false);
    set_draw_color(15);
    for (int font = 0; font < font_count; ++font) {
        SCOPED_TRACE(testing::Message() << "font " << font);
        int width_before = 0, height_before = 0;
        for (int size = 1; size < char_size_count; ++size) {
            SCOPED_TRACE(testing::Message() << "size " << size);
            set_text_style(font, 0, size);
            const int width = text_width("Hamburg"), height = text_height("Hamburg");
            EXPECT_GE(width, width_before);
            EXPECT_GE(height, height_before);
            const CharCell cell = font_size_table[font * char_size_count + size];
            const CharCell before = font_size_table[font * char_size_count + size - 1];
            // Where the table grows (a width of 0 follows the height) both grow.
            if (size > 1 && (cell.height > before.height || cell.width > before.width)) {
                EXPECT_GT(height, height_before);
                EXPECT_GT(width, width_before);
            }
            width_before = width;
            height_before = height;
            if (height > 200 || text_width("gjy") > 600) continue;
            // The lowest lit row of the descenders lies inside the box.
            pages::paint_page(*state, 0, pages::rgb(0, 0, 0));
            draw_text_at(0, 0, "gjy");
            const pages::Snapshot shot = pages::page_snapshot(*state, 0);
            int lowest = -1;
            for (int y = 0; y < shot.height; ++y)
                for (int x = 0; x < shot.width; ++x)
                    if (shot.at(x, y) != pages::rgb(0, 0, 0)) lowest = std::max(lowest, y);
            EXPECT_LT(lowest, text_height("gjy"));
            EXPECT_GE(lowest, text_height("gjy") * 2 / 3) << "the descenders are drawn";
        }
    }
}

}  // namespace
