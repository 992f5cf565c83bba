// Writing a packed DIB as a BMP file.
#ifndef GRAPHICS_BACKENDS_WIN32_BMP_WRITER_H
#define GRAPHICS_BACKENDS_WIN32_BMP_WRITER_H

#include <windows.h>

// Writes `dib` to `file_name` as a BMP file, replacing an existing file, and
// returns one of the bmp_* codes of core/bmp_format.h. The file is written
// as a WholeFile (whole_file.h): it appears under its name only once it is
// complete, and a failure or a process ended while it writes leaves nothing
// behind. On failure the calling thread's last error holds the reason.
WORD write_packed_dib(HGLOBAL dib, const char* file_name);

#endif
