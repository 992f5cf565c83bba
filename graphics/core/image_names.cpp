/*
 * Tells from a case-insensitive suffix whether a name asks for PNG, and names save-dialog choices
 * by way of the BMP rule.
 */
#include "core/image_names.h"

#include <cctype>

#include "core/bmp_format.h"

bool names_png_file(const std::string& name) {
    static const char extension[] = ".png";
    const std::size_t length = sizeof extension - 1;
    if (name.size() < length) return false;
    for (std::size_t i = 0; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(name[name.size() - length + i]);
        if (std::tolower(c) != extension[i]) return false;
    }
    return true;
}

std::string name_for_save_choice(const std::string& chosen, bool png_filter) {
    const std::string bmp = bmp_name_for_choice(chosen);
    // A choice that the BMP rule leaves unchanged is kept even for the PNG entry; otherwise ".PNG"
    // goes on the original choice, not on the BMP name.
    if (!png_filter || bmp == chosen) return bmp;
    return chosen + ".PNG";
}
