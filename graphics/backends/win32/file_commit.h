// The moments when a temporary file exists unmarked for deletion (made, then
// marked; kept, then moved over its target), and the end of the process
// through a window's close control, exclude each other: a process ended that
// way never stops inside one of them, so it leaves no temporary file.
#ifndef GRAPHICS_BACKENDS_WIN32_FILE_COMMIT_H
#define GRAPHICS_BACKENDS_WIN32_FILE_COMMIT_H

#include <windows.h>

// Held by a file writer for the two steps of making its temporary file and
// of putting it in place.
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
