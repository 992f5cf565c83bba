/*
 * Reads and writes whole files as bytes. Reading checks the file's reported size against the
 * limit, allocates once for that size, then fills the buffer with ReadFile in pieces of at most 16
 * MiB, since ReadFile takes a DWORD count. Writing hands the bytes to a WholeFile, which is
 * opened, written and committed in that order.
 */
#include "backends/win32/file_bytes.h"

#include <windows.h>

#include <algorithm>
#include <new>

#include "backends/win32/whole_file.h"

namespace {

// Largest piece handed to one ReadFile call.
constexpr DWORD piece_bytes = DWORD{1} << 24;

}  // namespace

ImageError read_file_bytes(const char* name, std::uint64_t limit, std::vector<unsigned char>& out) {
    out.clear();
    HANDLE file = CreateFileA(name, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD reason = GetLastError();
        // Only a missing file or folder counts as missing_file; every other open failure is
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
            // A size that cannot be allocated is reported as too_large, like one over the limit.
            out.assign(static_cast<std::size_t>(size.QuadPart), 0);
        } catch (const std::bad_alloc&) {
            result = ImageError::too_large;
        }
    }
    std::size_t done = 0;
    // The loop does not run for an empty file or after an earlier failure.
    while (result == ImageError::none && done < out.size()) {
        // For example, a 40 MiB file is read as 16, 16 and then 8 MiB.
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(piece_bytes, out.size() - done));
        DWORD got = 0;
        if (!ReadFile(file, out.data() + done, want, &got, nullptr)) result = ImageError::read_failed;
        if (got == 0) break;  // the file became shorter since its size was read
        done += got;
    }
    CloseHandle(file);
    if (result != ImageError::none) {
        out.clear();
        return result;
    }
    // Trims the buffer when fewer bytes were read than the size reported.
    out.resize(done);
    return ImageError::none;
}

ImageError write_file_bytes(const char* name, const unsigned char* data, std::size_t size) {
    WholeFile file(name);
    // Short-circuit order: writing happens only once opened, and commit only once written.
    return file.opened() && file.write(data, size) && file.commit() ? ImageError::none
                                                                    : ImageError::write_failed;
}
