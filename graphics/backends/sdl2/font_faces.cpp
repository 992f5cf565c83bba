#include "backends/sdl2/font_faces.h"

#include <fontconfig/fontconfig.h>

#include <cstring>
#include <mutex>

#include "core/fonts.h"

namespace {

struct FaceChoice {
    const char* family;
    bool bold;
};

// Indexed by font number.
const FaceChoice face_choices[font_count] = {
    {"Liberation Mono", true},         // 0: the small fixed-pitch console face
    {"Liberation Serif", false},       // 1
    {"Liberation Sans Narrow", false}, // 2: the small face
    {"Liberation Sans", false},        // 3
    {"Liberation Sans", false},        // 4
    {"Z003", false},                   // 5: script
    {"Liberation Serif", false},       // 6
    {"Z003", false},                   // 7: script
    {"Liberation Mono", false},        // 8
    {"Liberation Serif", false},       // 9
    {"Liberation Mono", true},         // 10
};

// The file of the best face of `choice`'s family, or empty when the best
// match fontconfig offers is of another family.
std::string find_face(const FaceChoice& choice) {
    std::string file;
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return file;
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(choice.family));
    FcPatternAddInteger(pattern, FC_WEIGHT, choice.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* family = nullptr;
    FcChar8* path = nullptr;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
        FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
        std::strcmp(reinterpret_cast<const char*>(family), choice.family) == 0)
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
        for (int i = 0; i < font_count; ++i) files[i] = find_face(face_choices[i]);
    });
    return files[font];
}
