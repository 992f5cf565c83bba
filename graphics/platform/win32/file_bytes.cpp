/*
 * Reads a whole file into a byte vector, refusing files larger than a caller's limit, and writes a
 * buffer to a file through a temporary file beside it. Both move data in pieces of at most
 * 16,777,216 bytes, since one ReadFile or WriteFile call takes a DWORD count. Every failure comes
 * back as an ImageError, and nothing partial is left in the vector or under the target's name.
 */
#include "platform/win32/file_bytes.h"

#include <windows.h>

#include <algorithm>
#include <new>
#include <string>

namespace {

// Largest piece handed to one ReadFile or WriteFile call.
constexpr DWORD piece_bytes = DWORD{1} << 24;

// Folder part of `name`, "." when it has none.
std::string folder_of(const std::string& name) {
    const std::size_t slash = name.find_last_of("\\/");
    if (slash == std::string::npos) {
        // "C:name" lies in the current folder of drive C.
        if (name.size() >= 2 && name[1] == ':') return name.substr(0, 2) + ".";
        return ".";
    }
    // A name whose only slash is its first character, such as "/x.png", gives "/", the root,
    // because substr(0, 0) would be empty.
    if (slash == 0) return name.substr(0, 1);
    return name.substr(0, slash);
}

// Closes the unfinished temporary file and removes it.
ImageError abandon(HANDLE file, const char* temporary) {
    // Callers pass INVALID_HANDLE_VALUE once the handle is already closed; the name is deleted
    // either way.
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    DeleteFileA(temporary);
    return ImageError::write_failed;
}

}  // namespace

ImageError read_file_bytes(const char* name, std::uint64_t limit, std::vector<unsigned char>& out) {
    out.clear();
    HANDLE file = CreateFileA(name, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD reason = GetLastError();
        // Only a missing file or folder counts as missing_file; a sharing or access failure is
        // read_failed.
        return reason == ERROR_FILE_NOT_FOUND || reason == ERROR_PATH_NOT_FOUND
                   ? ImageError::missing_file
                   : ImageError::read_failed;
    }
    ImageError result = ImageError::none;
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file, &size)) {
        result = ImageError::read_failed;
    } else if (static_cast<std::uint64_t>(size.QuadPart) > limit) {
        result = ImageError::too_large;
    } else {
        try {
            out.assign(static_cast<std::size_t>(size.QuadPart), 0);
        } catch (const std::bad_alloc&) {
            result = ImageError::too_large;
        }
    }
    std::size_t done = 0;
    while (result == ImageError::none && done < out.size()) {
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(piece_bytes, out.size() - done));
        DWORD got = 0;
        if (!ReadFile(file, out.data() + done, want, &got, nullptr)) result = ImageError::read_failed;
        // A failed ReadFile leaves got at 0, so the loop also stops here with result already set.
        if (got == 0) break;  // the file became shorter since its size was read
        done += got;
    }
    CloseHandle(file);
    // On any failure the vector is emptied, so the caller never sees a partly read file.
    if (result != ImageError::none) {
        out.clear();
        return result;
    }
    // If the file shrank while being read, the vector is cut to the bytes actually read.
    out.resize(done);
    return ImageError::none;
}

ImageError write_file_bytes(const char* name, const unsigned char* data, std::size_t size) {
    // The move below would replace a read-only file on some file systems.
    const DWORD attributes = GetFileAttributesA(name);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        return ImageError::write_failed;
    char temporary[MAX_PATH];
    // With 0 as the unique number the call makes the empty file itself, which CREATE_ALWAYS then
    // opens.
    if (!GetTempFileNameA(folder_of(name).c_str(), "img", 0, temporary)) return ImageError::write_failed;
    HANDLE file = CreateFileA(temporary, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    // The temporary file already exists here, so abandoning deletes it.
    if (file == INVALID_HANDLE_VALUE) return abandon(file, temporary);
    std::size_t done = 0;
    while (done < size) {
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(piece_bytes, size - done));
        DWORD written = 0;
        // A short write counts as a failure like an error.
        if (!WriteFile(file, data + done, want, &written, nullptr) || written != want)
            return abandon(file, temporary);
        done += written;
    }
    if (!CloseHandle(file)) return abandon(INVALID_HANDLE_VALUE, temporary);
    // On any failure up to here the target keeps its old contents and only the temporary is
    // removed.
    if (!MoveFileExA(temporary, name, MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED))
        return abandon(INVALID_HANDLE_VALUE, temporary);
    return ImageError::none;
}
