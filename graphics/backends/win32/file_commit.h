// The moment a finished temporary file takes its target's name, and the end
// of the process through a window's close control, exclude each other: a
// process ended that way never stops between the two steps of that moment
// (the temporary file kept, then moved), so it leaves no temporary file.
#ifndef GRAPHICS_BACKENDS_WIN32_FILE_COMMIT_H
#define GRAPHICS_BACKENDS_WIN32_FILE_COMMIT_H

#include <windows.h>

// Held by a file writer for the two steps of putting its file in place.
class FileCommit {
public:
    FileCommit();
    ~FileCommit();
    FileCommit(const FileCommit&) = delete;
    FileCommit& operator=(const FileCommit&) = delete;
};

// Ends the process with `code` once no file is being put in place.
[[noreturn]] void exit_process_after_file_commits(UINT code);

#endif
