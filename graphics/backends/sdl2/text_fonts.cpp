#include "backends/sdl2/text_fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <list>
#include <memory>

#include "backends/sdl2/font_faces.h"
#include "core/fonts.h"

namespace {

// Pixels per em are held to this, whatever the multipliers ask: beyond it a
// glyph would not fit on any page.
constexpr double largest_em = 1024;
// The cell height of a request that asks for none (height 0).
constexpr int default_cell_height = 16;
// Sized fonts kept at once; the least recently used one goes first.
constexpr std::size_t kept_sizes = 24;

// Characters 0x80..0x9F of the Windows Western code page; the rest of the
// bytes are the same numbers in Unicode.
const unsigned short western_high[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

unsigned long character_of(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? western_high[byte - 0x80] : byte;
}

// A face's vertical extent for cells and its average character width, in
// font units: from the OS/2 table where the face has one.
struct FaceUnits {
    double em, ascent, descent, average_width;
};

FaceUnits units_of(FT_Face face) {
    FaceUnits units{static_cast<double>(face->units_per_EM), 0, 0, 0};
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
        units.ascent = os2->usWinAscent;
        units.descent = os2->usWinDescent;
        units.average_width = os2->xAvgCharWidth;
    } else {
        units.ascent = static_cast<double>(face->ascender);
        units.descent = -static_cast<double>(face->descender);
    }
    if (units.ascent + units.descent <= 0) {
        units.ascent = static_cast<double>(face->bbox.yMax);
        units.descent = -static_cast<double>(face->bbox.yMin);
    }
    if (units.average_width <= 0) units.average_width = face->max_advance_width / 2.0;
    if (units.average_width <= 0) units.average_width = units.em / 2;
    return units;
}

class FreeTypeFont : public SizedFont {
public:
    FreeTypeFont(FT_Face face, FT_Size size, bool crisp) : face_(face), size_(size), crisp_(crisp) {}
    ~FreeTypeFont() override { FT_Done_Size(size_); }

    const Glyph& glyph(unsigned char byte) override {
        Glyph& glyph = glyphs_[byte];
        if (!glyph.loaded) render(byte, glyph);
        return glyph;
    }

private:
    void render(unsigned char byte, Glyph& glyph) {
        glyph.loaded = true;
        FT_Activate_Size(size_);
        const FT_UInt index = FT_Get_Char_Index(face_, character_of(byte));
        const FT_Int32 load = crisp_ ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL;
        if (FT_Load_Glyph(face_, index, load) != 0) return;
        FT_GlyphSlot slot = face_->glyph;
        glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
        if (FT_Render_Glyph(slot, crisp_ ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) != 0)
            return;
        const FT_Bitmap& bitmap = slot->bitmap;
        glyph.left = slot->bitmap_left;
        glyph.top = slot->bitmap_top;
        glyph.width = static_cast<int>(bitmap.width);
        glyph.rows = static_cast<int>(bitmap.rows);
        glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.rows);
        for (int y = 0; y < glyph.rows; ++y) {
            const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
            unsigned char* out = glyph.coverage.data() + static_cast<std::size_t>(y) * glyph.width;
            for (int x = 0; x < glyph.width; ++x) {
                if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
                    out[x] = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
                else
                    out[x] = row[x];
            }
        }
    }

    FT_Face face_;
    FT_Size size_;
    bool crisp_;
    Glyph glyphs_[256];
};

struct Kept {
    FontKey key;
    std::unique_ptr<SizedFont> font;
};

bool same_key(const FontKey& a, const FontKey& b) {
    return a.font == b.font && a.height == b.height && a.width == b.width && a.crisp == b.crisp;
}

class FontEngine {
public:
    SizedFont* find(const FontKey& key) {
        for (auto kept = kept_.begin(); kept != kept_.end(); ++kept) {
            if (!same_key(kept->key, key)) continue;
            kept_.splice(kept_.begin(), kept_, kept);  // most recently used first
            return kept_.front().font.get();
        }
        std::unique_ptr<SizedFont> made = make(key);
        if (!made) return nullptr;
        if (kept_.size() >= kept_sizes) kept_.pop_back();
        kept_.push_front(Kept{key, std::move(made)});
        return kept_.front().font.get();
    }

private:
    FT_Face face(int font) {
        if (!library_ && FT_Init_FreeType(&library_) != 0) return nullptr;
        if (!faces_[font]) {
            const std::string& file = face_file_for(font);
            if (file.empty() || FT_New_Face(library_, file.c_str(), 0, &faces_[font]) != 0)
                faces_[font] = nullptr;
        }
        return faces_[font];
    }

    std::unique_ptr<SizedFont> make(const FontKey& key) {
        FT_Face made_face = face(key.font);
        if (!made_face) return nullptr;
        const FaceUnits units = units_of(made_face);
        // Pixels per em: a positive height is the cell's (ascent and descent
        // together), a negative one the em's; a width is the average
        // character's, which stretches the em across.
        const double cell = key.height != 0 ? std::fabs(static_cast<double>(key.height))
                                             : default_cell_height;
        const double em_y = key.height >= 0 ? cell * units.em / (units.ascent + units.descent)
                                            : cell;
        const double em_x = key.width != 0
                                ? std::fabs(static_cast<double>(key.width)) * units.em /
                                      units.average_width
                                : em_y;
        const auto fixed = [](double em) {
            return static_cast<FT_F26Dot6>(std::lround(std::clamp(em, 1.0, largest_em) * 64));
        };
        FT_Size size = nullptr;
        if (FT_New_Size(made_face, &size) != 0) return nullptr;
        FT_Activate_Size(size);
        if (FT_Set_Char_Size(made_face, fixed(em_x), fixed(em_y), 72, 72) != 0) {
            FT_Done_Size(size);
            return nullptr;
        }
        auto font = std::make_unique<FreeTypeFont>(made_face, size, key.crisp);
        // The cell from the scale the face was set to (hinted faces round
        // the em to whole pixels).
        const FT_Fixed y_scale = size->metrics.y_scale;
        font->ascent = static_cast<int>(
            (FT_MulFix(static_cast<FT_Long>(units.ascent), y_scale) + 32) >> 6);
        font->descent = static_cast<int>(
            (FT_MulFix(static_cast<FT_Long>(units.descent), y_scale) + 32) >> 6);
        // Hinting may push a letter's ink a row past the rounded cell: the
        // cell grows to hold the tall and the descending letters whole.
        for (const char* c = "bdfhklHgjpqy"; *c; ++c) {
            const Glyph& glyph = font->glyph(static_cast<unsigned char>(*c));
            if (glyph.rows == 0) continue;
            font->ascent = std::max(font->ascent, glyph.top);
            font->descent = std::max(font->descent, glyph.rows - glyph.top);
        }
        return font;
    }

    FT_Library library_ = nullptr;
    FT_Face faces_[font_count] = {};
    std::list<Kept> kept_;
};

}  // namespace

SizedFont* sized_font(const FontKey& key) {
    // Kept until the process ends: faces and glyphs serve every window.
    static FontEngine* const engine = new FontEngine;
    return engine->find(key);
}
