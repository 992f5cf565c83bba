#include "backends/sdl2/font_faces.h"

#include <fontconfig/fontconfig.h>

#include <cstring>
#include <mutex>

#include "core/fonts.h"

namespace {

// The family of each numbered font's face, indexed by font number; the
// weight is the font's own (core/fonts.h).
const char* const face_families[font_count] = {
    "Liberation Mono",        // 0: the small fixed-pitch console face
    "Liberation Serif",       // 1
    "Liberation Sans Narrow", // 2: the small face
    "Liberation Sans",        // 3
    "Liberation Sans",        // 4
    "Z003",                   // 5: script
    "Liberation Serif",       // 6
    "Z003",                   // 7: script
    "Liberation Mono",        // 8
    "Liberation Serif",       // 9
    "Liberation Mono",        // 10
};

// The file of the best face of `family` in `weight`, or empty when the best
// match fontconfig offers is of another family.
std::string find_face(const char* family_name, FontWeight weight) {
    std::string file;
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return file;
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family_name));
    FcPatternAddInteger(pattern, FC_WEIGHT,
                        weight == FontWeight::bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* family = nullptr;
    FcChar8* path = nullptr;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
        FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
        std::strcmp(reinterpret_cast<const char*>(family), family_name) == 0)
        file = reinterpret_cast<const char*>(path);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return file;
}

}  // namespace

const std::string& face_file_for(int font) {
    static std::string files[font_count];
    static std::once_flag looked_up;
    std::call_once(looked_up, [] {
        if (!FcInit()) return;
        for (int i = 0; i < font_count; ++i)
            files[i] = find_face(face_families[i], font_looks[i].weight);
    });
    return files[font];
}
