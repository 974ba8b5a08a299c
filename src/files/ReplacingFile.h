#pragma once
#include <cstdio>
#include <string>
#include <system_error>

namespace lumivane {

// A file that takes the place of `target` whole or not at all: it is written
// beside the target and renamed over it only once complete, so until then an
// earlier file stays as it was. Where the file system allows, it is written
// unnamed and only linked into the folder by replace(), so that even a process
// killed while writing leaves nothing behind; elsewhere it has a short name of
// its own beside the target. Either way the name does not grow with the
// target's, so every name the folder takes can be written. Dropped without
// replace(), the written part is removed.
//
// Going over the process's file-size limit is a write error (EFBIG), not the
// end of the program.
class ReplacingFile {
public:
    // How the file is kept until it replaces the target; Unnamed falls back to
    // Named where the file system cannot make an unnamed file.
    enum class Temporary { Unnamed, Named };

    explicit ReplacingFile(std::string target, Temporary temporary = Temporary::Unnamed);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Where to write; null when no file could be made beside the target.
    std::FILE* file() const { return file_; }
    // Asks the system to begin writing to the disk what has been written so
    // far: a large file then reaches the disk while the rest of it is still
    // being made, and replace(), which on some file systems has everything
    // not yet placed on the disk pushed out before the rename, finds little
    // left. A hint only: whether it was taken does not matter.
    void startWritingOut();
    // Flushes and closes the written file; false when its bytes did not all land.
    bool finish();
    // Renames the finished file over the target, which keeps its earlier
    // permissions (a new one gets the usual ones for new files); false when
    // the target cannot be replaced.
    bool replace();
    // Why the file could not be made, finished or renamed.
    const std::error_code& error() const { return error_; }

private:
    bool linkBeside();

    std::string target_;
    std::string folder_;
    std::string tempPath_;
    // The unnamed file, kept open past finish() for linking it in.
    int unnamed_ = -1;
    std::FILE* file_ = nullptr;
    long long writingOutFrom_ = 0;  // the bytes before this are being written out
    bool replaced_ = false;
    std::error_code error_;
};

}  // namespace lumivane
