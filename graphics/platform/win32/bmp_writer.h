// Writing a packed DIB as a BMP file.
#ifndef GRAPHICS_PLATFORM_WIN32_BMP_WRITER_H
#define GRAPHICS_PLATFORM_WIN32_BMP_WRITER_H

#include <windows.h>

// Writes `dib` to `file_name` as a BMP file, replacing an existing file, and
// returns one of the bmp_* codes of core/bmp_format.h. The file appears under
// its name only once it is complete: it is written beside it under a
// temporary name and moved into place. The temporary file is marked for
// deletion from the moment it exists until it is whole, so a process ended
// while it writes leaves none behind (only the few instructions between the
// mark being taken back and the move are not covered). On failure the
// calling thread's last error holds the reason.
WORD write_packed_dib(HGLOBAL dib, const char* file_name);

#endif
