/*
 * Turns a core font request into the values CreateFontA is given, and compares two such sets. The
 * font number picks a face name from a fixed table, direction and letter turns become escapement
 * and orientation in tenths of a degree, weight becomes bold or normal, and pitch and family are
 * ORed into one byte.
 */
#include "backends/win32/gdi_fonts.h"

#include <cstring>

namespace {

// Indexed by font number.
const char* const face_names[font_count] = {
    "Console",          // 0
    "Times New Roman",  // 1
    "Small Fonts",      // 2
    "MS Sans Serif",    // 3
    "Arial",            // 4
    "Script",           // 5
    "Times New Roman",  // 6
    "Script",           // 7
    "Courier New",      // 8
    "Times New Roman",  // 9
    "Courier New Bold", // 10
};

// A pitch other than fixed or variable gets DEFAULT_PITCH.
BYTE gdi_pitch(FontPitch pitch) {
    switch (pitch) {
    case FontPitch::fixed: return FIXED_PITCH;
    case FontPitch::variable: return VARIABLE_PITCH;
    }
    return DEFAULT_PITCH;
}

BYTE gdi_family(FontFamily family) {
    switch (family) {
    case FontFamily::any: return FF_DONTCARE;
    case FontFamily::roman: return FF_ROMAN;
    case FontFamily::swiss: return FF_SWISS;
    case FontFamily::modern: return FF_MODERN;
    case FontFamily::script: return FF_SCRIPT;
    }
    return FF_DONTCARE;
}

// Quarter turns in tenths of a degree; formed in 64 bits so that any number
// of turns is defined.
int tenths_of_degree(int quarter_turns) {
    // For example, 1 quarter turn gives 900 and -3 give -2700.
    return static_cast<int>(static_cast<long long>(quarter_turns) * 900);
}

}  // namespace

GdiFont gdi_font_for(const FontRequest& request) {
    GdiFont font{};
    font.height = request.height;
    font.width = request.width;
    font.escapement = tenths_of_degree(request.direction);
    font.orientation = tenths_of_degree(request.letter_turns);
    // Every weight other than bold maps to FW_NORMAL.
    font.weight = request.weight == FontWeight::bold ? FW_BOLD : FW_NORMAL;
    font.pitch_and_family =
        static_cast<BYTE>(gdi_pitch(request.pitch) | gdi_family(request.family));
    font.face_name = face_names[request.font];
    return font;
}

bool same_gdi_font(const GdiFont& a, const GdiFont& b) {
    // Face names are compared by their text, not their pointers, so fonts 1, 6 and 9, which share
    // a face name, compare equal when every other field matches.
    return a.height == b.height && a.width == b.width && a.escapement == b.escapement &&
           a.orientation == b.orientation && a.weight == b.weight &&
           a.pitch_and_family == b.pitch_and_family &&
           std::strcmp(a.face_name, b.face_name) == 0;
}
