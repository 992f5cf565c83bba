#include "platform/win32/bmp_writer.h"

#include <cstring>
#include <string>

#include "core/bmp_format.h"
#include "platform/win32/file_commit.h"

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

// Marks the open temporary file for deletion when its handle closes, or
// takes the mark back. While marked, the file goes even when the process is
// ended in the middle of the write: the system closes the handle then.
bool set_delete_on_close(HANDLE file, bool remove) {
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = remove ? TRUE : FALSE;
    return SetFileInformationByHandle(file, FileDispositionInfo, &disposition,
                                      sizeof disposition) != 0;
}

// Makes a new, empty temporary file in `folder`, already marked for deletion
// on close; its name goes into `temporary`. INVALID_HANDLE_VALUE on failure.
HANDLE create_temporary(const std::string& folder, char (&temporary)[MAX_PATH]) {
    static LONG serial = 0;
    for (int attempt = 0; attempt < 64; ++attempt) {
        // A name of our own choosing, so that no empty file is left by the
        // name being made before the file is opened.
        const UINT unique = static_cast<UINT>(
            (GetCurrentProcessId() * 31u + static_cast<DWORD>(InterlockedIncrement(&serial)) +
             GetTickCount()) & 0xFFFF);
        if (!GetTempFileNameA(folder.c_str(), "bmp", unique ? unique : 1, temporary))
            return INVALID_HANDLE_VALUE;
        HANDLE file = CreateFileA(temporary, GENERIC_WRITE | DELETE, FILE_SHARE_DELETE, nullptr,
                                  CREATE_NEW, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN,
                                  nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            if (GetLastError() == ERROR_FILE_EXISTS) continue;
            return INVALID_HANDLE_VALUE;
        }
        if (set_delete_on_close(file, true)) return file;
        const DWORD reason = GetLastError();
        CloseHandle(file);
        DeleteFileA(temporary);
        SetLastError(reason);
        return INVALID_HANDLE_VALUE;
    }
    SetLastError(ERROR_FILE_EXISTS);
    return INVALID_HANDLE_VALUE;
}

// Gives up the temporary file (marked for deletion: closing removes it),
// keeping the reason of the failure.
WORD abandon(HANDLE file, WORD code) {
    const DWORD reason = GetLastError();
    set_delete_on_close(file, true);
    CloseHandle(file);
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
    HANDLE file = create_temporary(folder_of(file_name), temporary);
    if (file == INVALID_HANDLE_VALUE) return bmp_write_failed;

    auto* block = static_cast<unsigned char*>(GlobalLock(dib));
    if (!block) return abandon(file, bmp_lock_failed);
    BITMAPINFOHEADER header;
    std::memcpy(&header, block, sizeof header);
    if (header.biSize != sizeof header) {
        GlobalUnlock(dib);
        SetLastError(ERROR_INVALID_DATA);
        return abandon(file, bmp_unsupported_header);
    }
    header.biSizeImage = bmp_image_size(&header);
    std::memcpy(block, &header, sizeof header);
    const DWORD palette_bytes = dib_palette_bytes(block);
    const auto file_header = bmp_file_header(header.biSize, palette_bytes, header.biSizeImage);
    const bool written =
        write_all(file, file_header.data(), static_cast<DWORD>(file_header.size())) &&
        write_all(file, block, header.biSize + palette_bytes + header.biSizeImage);
    GlobalUnlock(dib);
    if (!written) return abandon(file, bmp_write_failed);
    // The file is whole: it is kept from here on and moved over the target
    // while still open (the handle lets others delete and rename it), so the
    // target is the old file or the new one, never a part.
    // The close control of a close_exits window waits for these two steps.
    {
        const FileCommit commit;
        if (!set_delete_on_close(file, false)) return abandon(file, bmp_write_failed);
        if (!MoveFileExA(temporary, file_name, MOVEFILE_REPLACE_EXISTING))
            return abandon(file, bmp_write_failed);
    }
    CloseHandle(file);
    return bmp_written;
}
