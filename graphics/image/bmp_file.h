// Writing a packed DIB as a BMP file, and the naming of files chosen in the
// save dialog.
#ifndef GRAPHICS_IMAGE_BMP_FILE_H
#define GRAPHICS_IMAGE_BMP_FILE_H

#include <windows.h>

#include <array>
#include <string>

// Result codes of write_packed_dib.
constexpr WORD bmp_written = 0;
constexpr WORD bmp_lock_failed = 3;            // the block could not be locked
constexpr WORD bmp_write_failed = 4;           // the file could not be made or written
constexpr WORD bmp_unsupported_header = 13;    // the DIB's header is not 40 bytes long
constexpr WORD bmp_no_dib = 20;                // null block; no file touched

// Bytes of pixel rows that a BMP file holds for `header`: biSizeImage for the
// run-length encodings, else the rows' size computed from width, height and
// bit count.
DWORD bmp_image_size(const BITMAPINFOHEADER& header);

// The 14-byte file header ("BM", file size, two zero words, pixel offset) for
// a DIB with this header, colour table size and image size.
std::array<unsigned char, 14> bmp_file_header(DWORD header_size, DWORD palette_bytes,
                                              DWORD image_size);

// The name a file chosen in the save dialog is written under: ".BMP" is
// appended unless the fourth character from the end is a dot, or unless the
// name is 256 characters or longer (then it is used as chosen).
std::string bmp_name_for_choice(const std::string& chosen);

// Writes `dib` to `file_name` as a BMP file, replacing an existing file, and
// returns one of the codes above. The file appears under its name only once
// it is complete: it is written beside it under a temporary name and moved
// into place. On failure the calling thread's last error holds the reason.
WORD write_packed_dib(HGLOBAL dib, const char* file_name);

#endif
