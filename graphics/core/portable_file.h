// Writing a file whole with the standard library alone, for backends on
// systems whose rename replaces its target (the Win32 backend has its own
// writer, since rename there does not).
#ifndef GRAPHICS_CORE_PORTABLE_FILE_H
#define GRAPHICS_CORE_PORTABLE_FILE_H

#include <cstddef>

// Writes `count` bytes beside `name` under a temporary name, then renames it
// over `name`, so the file under `name` is whole or as it was. False on
// failure, with the reason left in errno.
bool write_file_whole(const char* name, const void* bytes, std::size_t count);

#endif
