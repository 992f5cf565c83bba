// Which file format a file name asks for, and the name a choice in the save
// dialog is written under. Pure string work.
#ifndef GRAPHICS_CORE_IMAGE_NAMES_H
#define GRAPHICS_CORE_IMAGE_NAMES_H

#include <string>

// True when `name` ends in ".png" in any mix of cases: such files are written
// as PNG, every other name as BMP.
bool names_png_file(const std::string& name);

// The name a file chosen in the save dialog is written under, `png_filter`
// telling whether the PNG entry of the type list was selected: like
// bmp_name_for_choice (core/bmp_format.h), with ".PNG" appended instead of
// ".BMP" for the PNG entry.
std::string name_for_save_choice(const std::string& chosen, bool png_filter);

#endif
