/*
 * Writes the bytes to the name plus ".partial", then renames that over the name; when a step
 * fails, a partial file already made is removed and false returned.
 */
#include "core/portable_file.h"

#include <cstdio>
#include <fstream>
#include <string>

bool write_file_whole(const char* name, const void* bytes, std::size_t count) {
    if (!name || !*name) return false;
    const std::string temporary = std::string(name) + ".partial";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file) return false;
        file.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(count));
        file.close();
        // Checked after close, so a write error that only surfaces when the stream flushes at
        // close also fails the call.
        if (!file) {
            std::remove(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), name) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}
