#include "platform/win32/bmp_writer.h"

#include <cstring>
#include <string>

#include "core/bmp_format.h"

namespace {

// Folder part of `file_name`, "." when it has none.
std::string folder_of(const std::string& file_name) {
    const std::size_t slash = file_name.find_last_of("\\/");
    if (slash == std::string::npos) {
        // "C:name" lies in the current folder of drive C.
        if (file_name.size() >= 2 && file_name[1] == ':') return file_name.substr(0, 2) + ".";
        return ".";
    }
    if (slash == 0) return file_name.substr(0, 1);
    return file_name.substr(0, slash);
}

bool write_all(HANDLE file, const void* bytes, DWORD count) {
    DWORD written = 0;
    return WriteFile(file, bytes, count, &written, nullptr) && written == count;
}

// Removes the unfinished temporary file, keeping the reason of the failure.
WORD abandon(HANDLE file, const char* temporary, WORD code) {
    const DWORD reason = GetLastError();
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    DeleteFileA(temporary);
    SetLastError(reason);
    return code;
}

}  // namespace

WORD write_packed_dib(HGLOBAL dib, const char* file_name) {
    if (!dib) {
        SetLastError(ERROR_INVALID_HANDLE);
        return bmp_no_dib;
    }
    // The move below would replace a read-only file on some file systems.
    const DWORD attributes = GetFileAttributesA(file_name);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return bmp_write_failed;
    }
    char temporary[MAX_PATH];
    if (!GetTempFileNameA(folder_of(file_name).c_str(), "bmp", 0, temporary))
        return bmp_write_failed;
    HANDLE file = CreateFileA(temporary, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) return abandon(file, temporary, bmp_write_failed);

    auto* block = static_cast<unsigned char*>(GlobalLock(dib));
    if (!block) return abandon(file, temporary, bmp_lock_failed);
    BITMAPINFOHEADER header;
    std::memcpy(&header, block, sizeof header);
    if (header.biSize != sizeof header) {
        GlobalUnlock(dib);
        SetLastError(ERROR_INVALID_DATA);
        return abandon(file, temporary, bmp_unsupported_header);
    }
    header.biSizeImage = bmp_image_size(&header);
    std::memcpy(block, &header, sizeof header);
    const DWORD palette_bytes = dib_palette_bytes(block);
    const auto file_header = bmp_file_header(header.biSize, palette_bytes, header.biSizeImage);
    const bool written =
        write_all(file, file_header.data(), static_cast<DWORD>(file_header.size())) &&
        write_all(file, block, header.biSize + palette_bytes + header.biSizeImage);
    GlobalUnlock(dib);
    if (!written) return abandon(file, temporary, bmp_write_failed);
    if (!CloseHandle(file)) return abandon(INVALID_HANDLE_VALUE, temporary, bmp_write_failed);
    if (!MoveFileExA(temporary, file_name, MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED))
        return abandon(INVALID_HANDLE_VALUE, temporary, bmp_write_failed);
    return bmp_written;
}
