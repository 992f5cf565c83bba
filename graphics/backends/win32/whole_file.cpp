#include "backends/win32/whole_file.h"

#include <algorithm>
#include <string>

#include "backends/win32/file_commit.h"

namespace {

// Largest piece handed to one WriteFile call.
constexpr std::size_t piece_bytes = std::size_t{1} << 24;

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

// Marks the open file for deletion when its handle closes, or takes the mark
// back. While marked, the file goes even when the process is ended in the
// middle of the write: the system closes the handle then.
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
        if (!GetTempFileNameA(folder.c_str(), "img", unique ? unique : 1, temporary))
            return INVALID_HANDLE_VALUE;
        // Made and marked under the commit lock: the close control never ends
        // the process between the two, when the file exists but is not marked.
        const FileCommit unmarked;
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

}  // namespace

WholeFile::WholeFile(const char* target) : target_(target) {
    // The move would replace a read-only file on some file systems.
    const DWORD attributes = GetFileAttributesA(target);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return;
    }
    file_ = create_temporary(folder_of(target), temporary_);
}

WholeFile::~WholeFile() {
    if (file_ == INVALID_HANDLE_VALUE) return;
    // Still marked for deletion (or marked again by a failed commit):
    // closing removes it. The reason of a failure is kept.
    const DWORD reason = GetLastError();
    CloseHandle(file_);
    SetLastError(reason);
}

bool WholeFile::write(const void* bytes, std::size_t count) {
    if (file_ == INVALID_HANDLE_VALUE) return false;
    const auto* from = static_cast<const unsigned char*>(bytes);
    while (count > 0) {
        const DWORD want = static_cast<DWORD>((std::min)(piece_bytes, count));
        DWORD written = 0;
        if (!WriteFile(file_, from, want, &written, nullptr) || written != want) return false;
        from += want;
        count -= want;
    }
    return true;
}

bool WholeFile::commit() {
    if (file_ == INVALID_HANDLE_VALUE) return false;
    // The file is whole: it is kept from here on and moved over the target
    // while still open (the handle lets others delete and rename it), so the
    // target is the old file or the new one, never a part.
    const FileCommit commit;
    if (!set_delete_on_close(file_, false)) return false;
    if (!MoveFileExA(temporary_, target_, MOVEFILE_REPLACE_EXISTING)) {
        const DWORD reason = GetLastError();
        set_delete_on_close(file_, true);
        SetLastError(reason);
        return false;
    }
    CloseHandle(file_);
    file_ = INVALID_HANDLE_VALUE;
    return true;
}
