#pragma once
#include <cstdio>
#include <string>
#include <system_error>

namespace lumivane {

// A file that takes the place of `target` whole or not at all: it is written
// beside the target under a name of its own and renamed over it only once
// complete, so until then an earlier file stays as it was. Dropped without
// replace(), the written part is removed.
class ReplacingFile {
public:
    explicit ReplacingFile(std::string target);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Where to write; null when no file could be made beside the target.
    std::FILE* file() const { return file_; }
    // Flushes and closes the written file; false when its bytes did not all land.
    bool finish();
    // Renames the finished file over the target, which keeps its earlier
    // permissions (a new one gets the usual ones for new files); false when
    // the target cannot be replaced.
    bool replace();
    // Why the file could not be made, finished or renamed.
    const std::error_code& error() const { return error_; }

private:
    std::string target_;
    std::string tempPath_;
    std::FILE* file_ = nullptr;
    bool replaced_ = false;
    std::error_code error_;
};

}  // namespace lumivane
