// Whole files as bytes: reading with a size limit, and writing so that the
// file appears under its name only once complete.
#ifndef GRAPHICS_BACKENDS_WIN32_FILE_BYTES_H
#define GRAPHICS_BACKENDS_WIN32_FILE_BYTES_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/image_error.h"

// Reads the file `name` (in the ANSI code page, like every file name the
// library takes) into `out`. missing_file when neither it nor its folder
// exists, read_failed when it cannot be opened or read (a folder, no
// access), too_large when it holds more than `limit` bytes: that is checked
// before anything is allocated.
ImageError read_file_bytes(const char* name, std::uint64_t limit, std::vector<unsigned char>& out);

// Writes data[0, size) as the file `name`, replacing an existing file, as a
// WholeFile (whole_file.h): it appears under its name only once complete; on
// any failure write_failed is returned, nothing is left behind and an
// existing file of that name is as it was. A read-only file is not replaced.
ImageError write_file_bytes(const char* name, const unsigned char* data, std::size_t size);

#endif
