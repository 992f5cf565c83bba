// A file that appears under its name only once it is complete: written
// beside its target under a temporary name, then moved over the target.
//
// The temporary file is marked for deletion on close from the moment it is
// made until it is whole, so a failure, or a process ended while it writes,
// leaves nothing behind. Keeping it (the mark taken back) and moving it over
// the target are done under FileCommit (file_commit.h), which the close
// control of a close_exits window waits for. A read-only target is refused.
#ifndef GRAPHICS_BACKENDS_WIN32_WHOLE_FILE_H
#define GRAPHICS_BACKENDS_WIN32_WHOLE_FILE_H

#include <windows.h>

#include <cstddef>

class WholeFile {
public:
    // Makes the temporary file beside `target`; see opened().
    explicit WholeFile(const char* target);
    // Removes the temporary file unless it was committed.
    ~WholeFile();
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    // False when the temporary file could not be made (the target is
    // read-only, the folder is missing or not writable, ...).
    bool opened() const { return file_ != INVALID_HANDLE_VALUE; }

    // Appends `count` bytes; false when not all were written.
    bool write(const void* bytes, std::size_t count);

    // Moves the complete file over the target; false when that failed, and
    // the target is then as it was.
    bool commit();

private:
    const char* target_;
    char temporary_[MAX_PATH] = {};
    HANDLE file_ = INVALID_HANDLE_VALUE;
};

// Every failure above leaves the reason in the calling thread's last error.

#endif
